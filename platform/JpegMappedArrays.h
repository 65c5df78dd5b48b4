// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
// jpeglib.h needs the definitions of stdio.h before it.
#include <jpeglib.h>

namespace vk {

// Gives libjpeg's whole-picture coefficient arrays (what a progressive JPEG is decoded through,
// tens of megabytes) pages mapped straight from the system (RecycledPages), given back as the
// decode ends. Through
// the C library's heap they would stay with the thread that freed them, and once the heap saw
// blocks of that size come back it would serve every later one from its pools too.
class JpegMappedArrays {
public:
    JpegMappedArrays() = default;
    // Gives back what a decode that did not end left mapped.
    ~JpegMappedArrays();
    JpegMappedArrays(const JpegMappedArrays&) = delete;
    JpegMappedArrays& operator=(const JpegMappedArrays&) = delete;

    // Takes over the coefficient arrays of `info`, which was just created and is destroyed
    // before this object; uses its client_data.
    void install(jpeg_decompress_struct& info);

private:
    struct Array {
        JDIMENSION blocksPerRow = 0;
        JDIMENSION rows = 0;
        bool zeroed = false;
        JBLOCKARRAY rowPointers = nullptr;
        void* pages = nullptr;
        size_t bytes = 0;
    };
    static JpegMappedArrays& of(j_common_ptr info);
    static jvirt_barray_ptr request(j_common_ptr info, int pool, boolean preZero, JDIMENSION blocksPerRow,
                                    JDIMENSION rows, JDIMENSION maxAccess);
    static void realize(j_common_ptr info);
    static JBLOCKARRAY access(j_common_ptr info, jvirt_barray_ptr array, JDIMENSION startRow, JDIMENSION rowCount,
                              boolean writable);
    static void freePool(j_common_ptr info, int pool);
    static void selfDestruct(j_common_ptr info);
    void unmapAll();

    // One a colour component at most.
    std::array<Array, MAX_COMPONENTS> m_arrays {};
    int m_count = 0;
    void (*m_realize)(j_common_ptr) = nullptr;
    void (*m_freePool)(j_common_ptr, int) = nullptr;
    void (*m_selfDestruct)(j_common_ptr) = nullptr;
};

} // namespace vk
