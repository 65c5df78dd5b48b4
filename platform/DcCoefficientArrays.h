// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
// jpeglib.h needs the definitions of stdio.h before it.
#include <jpeglib.h>

namespace vk {

// The components of size 2 keep their 25 coefficients only when libjpeg's whole arrays of them
// (`twoPointBytes`, 128 bytes a block) would take this much: lending and keeping them costs
// more time than libjpeg's own arrays, which is worth it only where the memory counts.
constexpr long long KeptTwoPointFromBytes = 32LL << 20;

// A progressive decode keeps every coefficient of the whole picture (64 of 2 bytes a block)
// until its last scan is in. At the 1/8 scale a component's inverse DCT reads fewer of them:
// one of size 1 (a pixel a block) reads the DC coefficient alone, one of size 2 (the chroma of
// 4:2:0, scaled up 2 x 2) the 25 of rows and columns 0, 1, 3, 5 and 7. These arrays keep just
// those a block, and lend libjpeg full blocks for the rows it works on. For a size-2 component
// they keep besides a bit for each of the 64, whether it is not zero: that is all the
// refinement scans of AC coefficients read of the others, so the file decodes to the same
// coefficients where they are read. A size-1 component keeps no such bits, so only for a stream
// that holds no AC scan of it (filterJpegDcScans), decoded without block smoothing.
//
// The other components (size 2 where the arrays are small enough, larger sizes) keep every
// coefficient, in whole arrays of full blocks lent in place.
//
// Plain data that lives beside the decode: libjpeg jumps out of it on errors. The coefficients
// kept and the rows lent, from 128 KB, and whole arrays of 4 MB or more are pages mapped from the
// system (RecycledPages), which the next decode of the same size takes again instead of
// faulting in fresh pages from the C library's heap, and given back by giveBackDcCoefficients;
// the rest comes from libjpeg's image pool.
struct DcCoefficientArrays {
    // The slot of a coefficient that is not kept.
    static constexpr std::uint8_t NotKept = 0xFF;

    struct Array {
        JDIMENSION blocksPerRow = 0;
        JDIMENSION rows = 0;
        JDIMENSION maxAccess = 0;
        int kept = 0;                    // coefficients kept a block
        const std::uint8_t* slot = nullptr; // by position in the block: its index among those kept, or NotKept
        JCOEF* values = nullptr;         // rows x blocksPerRow x kept
        std::uint64_t* nonZero = nullptr; // rows x blocksPerRow: which are not zero; null for DC alone
        void* pages = nullptr;           // where the values and bits live when recycled (RecycledPages)
        size_t bytes = 0;
        JBLOCKARRAY window = nullptr;    // maxAccess rows of full blocks lent out; every row when whole
        void* windowPages = nullptr;     // where the rows lent live when recycled (RecycledPages)
        size_t windowBytes = 0;
        std::uint64_t* windowBits = nullptr; // which of each block lent are not zero (with nonZero)
        JDIMENSION windowStart = 0;
        JDIMENSION windowRows = 0;
        bool written = false;            // lent for writing: what it holds is kept on the next access
        std::uint64_t band = 0;          // the positions the scan it was lent for writing may change

        // Every coefficient kept, in full blocks lent in place.
        bool whole() const { return kept == DCTSIZE2; }
    };
    jvirt_barray_ptr (*request)(j_common_ptr, int, boolean, JDIMENSION, JDIMENSION, JDIMENSION) = nullptr;
    JBLOCKARRAY (*access)(j_common_ptr, jvirt_barray_ptr, JDIMENSION, JDIMENSION, boolean) = nullptr;
    int scaledSize[MAX_COMPONENTS] = {}; // each component's inverse DCT size; 0 when its array is libjpeg's
    long long twoPointFromBytes = KeptTwoPointFromBytes; // other than this for tests alone
    int requested = 0;
    Array arrays[MAX_COMPONENTS];
    int count = 0;
};

// The size of the inverse DCT libjpeg gives a component sampled `h` x `v` in a frame whose
// largest factors are `hMax` x `vMax`, at the 1/8 scale: 1, or larger for a component
// subsampled in both directions, which it scales up so rather than upsampling it.
int eighthScaledDctSize(int h, int v, int hMax, int vMax);

// The coefficients such an array keeps a block of a component whose inverse DCT has
// `scaledSize`, 0 where its array stays libjpeg's own (other sizes, and size 2 where libjpeg's
// arrays of those components, `twoPointBytes`, take less than `keptTwoPointFrom`).
int keptCoefficients(int scaledSize, long long twoPointBytes, long long keptTwoPointFrom = KeptTwoPointFromBytes);

// Makes the decode in `info` use such arrays for every component whose inverse DCT has size 1
// at the scale set, and size 2 as keptCoefficients says; call after jpeg_read_header and before
// jpeg_start_decompress. Takes over info.client_data.
void keepDcCoefficientsOnly(jpeg_decompress_struct& info, DcCoefficientArrays& arrays);

// Gives back the pages of the coefficients kept; call once the decode is destroyed.
void giveBackDcCoefficients(DcCoefficientArrays& arrays);

} // namespace vk
