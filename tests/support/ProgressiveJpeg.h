// SPDX-License-Identifier: MIT
// Progressive JPEGs of any layout, written with libjpeg itself: the chroma subsampling, grey,
// restart intervals and the number of DC refinement scans chosen. Header-only, so that the
// tests, the benchmarks and the fuzz seed maker write the same files.
#pragma once

#include <QByteArray>
#include <QImage>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>
// jpeglib.h needs the definitions of stdio.h before it.
#include <jpeglib.h>

namespace vk::test {

struct ProgressiveLayout {
    int lumaH = 2; // the first component's sampling factors; the others' are 1
    int lumaV = 2;
    bool grey = false;
    int restartRows = 0;   // a restart marker every this many MCU rows; 0: none
    int dcBitsDeferred = 1; // the first DC scan leaves this many low bits to as many refinements
    bool dcScanPerComponent = false; // one first DC scan for each component instead of one for all
    int quality = 85;
};

namespace progressive_detail {

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] inline void fail(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); }

inline jpeg_scan_info scan(int components, int first, int last, int high, int low)
{
    jpeg_scan_info s{};
    s.comps_in_scan = components;
    for (int i = 0; i < components; ++i)
        s.component_index[i] = i;
    s.Ss = first;
    s.Se = last;
    s.Ah = high;
    s.Al = low;
    return s;
}

// DC first (all components, or each alone), every component's AC in two passes, and the DC
// refinements spread between them.
inline std::vector<jpeg_scan_info> script(int components, const ProgressiveLayout& layout)
{
    std::vector<jpeg_scan_info> scans;
    const int deferred = layout.dcBitsDeferred;
    if (layout.dcScanPerComponent) {
        for (int c = 0; c < components; ++c) {
            jpeg_scan_info s = scan(1, 0, 0, 0, deferred);
            s.component_index[0] = c;
            scans.push_back(s);
        }
    } else {
        scans.push_back(scan(components, 0, 0, 0, deferred));
    }
    int refined = deferred;
    for (int pass = 0; pass < 2; ++pass) {
        for (int c = 0; c < components; ++c) {
            jpeg_scan_info s = pass == 0 ? scan(1, 1, 5, 0, 1) : scan(1, 1, 5, 1, 0);
            s.component_index[0] = c;
            scans.push_back(s);
            jpeg_scan_info rest = pass == 0 ? scan(1, 6, 63, 0, 1) : scan(1, 6, 63, 1, 0);
            rest.component_index[0] = c;
            scans.push_back(rest);
        }
        // Half the refinements after the first AC pass, the rest after the second.
        const int until = pass == 0 ? deferred / 2 : 0;
        for (; refined > until; --refined)
            scans.push_back(scan(components, 0, 0, refined, refined - 1));
    }
    return scans;
}

} // namespace progressive_detail

// `image` (any format; grey layouts take its grey) as a progressive JPEG; empty when libjpeg fails.
inline QByteArray progressiveJpeg(const QImage& image, const ProgressiveLayout& layout = {})
{
    using namespace progressive_detail;
    const QImage pixels = image.convertToFormat(layout.grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    jpeg_compress_struct info{};
    Errors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = fail;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    std::vector<jpeg_scan_info> scans;
    jpeg_create_compress(&info);
    QByteArray bytes;
    if (setjmp(errors.jump) == 0) {
        jpeg_mem_dest(&info, &out, &outSize);
        info.image_width = JDIMENSION(pixels.width());
        info.image_height = JDIMENSION(pixels.height());
        info.input_components = layout.grey ? 1 : 3;
        info.in_color_space = layout.grey ? JCS_GRAYSCALE : JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, layout.quality, TRUE);
        info.comp_info[0].h_samp_factor = layout.lumaH;
        info.comp_info[0].v_samp_factor = layout.lumaV;
        info.restart_in_rows = layout.restartRows;
        scans = script(info.num_components, layout);
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            auto* row = const_cast<JSAMPLE*>(pixels.constScanLine(int(info.next_scanline)));
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        bytes = QByteArray(reinterpret_cast<const char*>(out), qsizetype(outSize));
    }
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

} // namespace vk::test
