// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
// jpeglib.h needs the definitions of stdio.h before it.
#include <jpeglib.h>

namespace vk {

// A progressive decode keeps every coefficient of the whole picture (64 of 2 bytes a block)
// until its last scan is in. A component that libjpeg decodes at one pixel a block (its inverse
// DCT of size 1, at the 1/8 scale) reads the DC coefficient alone, so its blocks need only that:
// these arrays keep 2 bytes a block, and lend libjpeg full blocks for the rows it works on.
// Their AC coefficients are never cleared on the way, so only for a stream that holds no AC
// scan of those components (filterJpegDcScans), decoded without block smoothing.
//
// Plain data that lives beside the decode: libjpeg jumps out of it on errors, and everything
// these arrays take comes from libjpeg's own image pool.
struct DcCoefficientArrays {
    struct Array {
        JDIMENSION blocksPerRow = 0;
        JDIMENSION rows = 0;
        JDIMENSION maxAccess = 0;
        JCOEF* dc = nullptr;          // rows x blocksPerRow
        JBLOCKARRAY window = nullptr; // maxAccess rows of full blocks lent out
        JDIMENSION windowStart = 0;
        JDIMENSION windowRows = 0;
        bool written = false;
    };
    jvirt_barray_ptr (*request)(j_common_ptr, int, boolean, JDIMENSION, JDIMENSION, JDIMENSION) = nullptr;
    JBLOCKARRAY (*access)(j_common_ptr, jvirt_barray_ptr, JDIMENSION, JDIMENSION, boolean) = nullptr;
    bool dcOnly[MAX_COMPONENTS] = {};
    int requested = 0;
    Array arrays[MAX_COMPONENTS];
    int count = 0;
};

// Makes the decode in `info` use such arrays for every component whose inverse DCT has size 1
// at the scale set; call after jpeg_read_header and before jpeg_start_decompress. Takes over
// info.client_data.
void keepDcCoefficientsOnly(jpeg_decompress_struct& info, DcCoefficientArrays& arrays);

} // namespace vk
