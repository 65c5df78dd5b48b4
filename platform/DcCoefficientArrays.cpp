// SPDX-License-Identifier: MIT
#include "platform/DcCoefficientArrays.h"

#include "platform/RecycledPages.h"

#include <QtGlobal>

#include <jerror.h>

#include <array>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vk {

namespace {

constexpr int BlockCoefficients = DCTSIZE2;
// What is kept of a picture, and the rows lent, past this come from recycled pages mapped from
// the system; less, from libjpeg's pool, as the rest of a small decode does.
constexpr size_t MappedFromBytes = size_t(128) << 10;
// Whole arrays smaller than this stay libjpeg's: the C library's heap serves them faster than
// fresh mappings, and they fault in few pages.
constexpr size_t WholeMappedFromBytes = size_t(4) << 20;

// The rows and columns of a block the inverse DCT of size 2 reads (libjpeg's 2 x 2 reduced
// transform skips the even ones but the first).
constexpr bool readByTwoPoint(int line) { return line == 0 || line % 2 == 1; }

struct Layout {
    std::array<std::uint8_t, BlockCoefficients> slot{};
    std::array<int, BlockCoefficients> positions{}; // the positions kept, in slot order
    std::uint64_t keptBits = 0;
    int kept = 0;
};

constexpr Layout layoutFor(int scaledSize)
{
    Layout layout;
    for (int position = 0; position < BlockCoefficients; ++position) {
        const bool kept = scaledSize == 1 ? position == 0
                                          : readByTwoPoint(position / DCTSIZE) && readByTwoPoint(position % DCTSIZE);
        layout.slot[size_t(position)] = kept ? std::uint8_t(layout.kept) : DcCoefficientArrays::NotKept;
        if (kept) {
            layout.positions[size_t(layout.kept++)] = position;
            layout.keptBits |= std::uint64_t(1) << position;
        }
    }
    return layout;
}

constexpr Layout DcLayout = layoutFor(1);
constexpr Layout TwoPointLayout = layoutFor(2);

const Layout* layoutOf(int scaledSize)
{
    if (scaledSize == 1)
        return &DcLayout;
    return scaledSize == 2 ? &TwoPointLayout : nullptr;
}

DcCoefficientArrays& arraysOf(j_common_ptr info) { return *static_cast<DcCoefficientArrays*>(info->client_data); }

// Recycled pages of `bytes`, zeroed when asked, noted in `pages` and `pagesBytes` to be given
// back; libjpeg's out-of-memory error when the system has none.
void* recycledBlock(j_common_ptr info, size_t bytes, bool zeroed, void*& pages, size_t& pagesBytes)
{
    pages = RecycledPages::take(bytes, zeroed);
    if (!pages)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 1);
    pagesBytes = bytes;
    return pages;
}

// A zeroed block of `bytes`: recycled pages where it is large; otherwise from libjpeg's pool.
void* zeroedBlock(j_common_ptr info, size_t bytes, void*& pages, size_t& pagesBytes)
{
    if (bytes >= MappedFromBytes)
        return recycledBlock(info, bytes, true, pages, pagesBytes);
    void* block = info->mem->alloc_large(info, JPOOL_IMAGE, bytes);
    std::memset(block, 0, bytes);
    return block;
}

// Row pointers, from libjpeg's pool, to `rows` rows of full blocks of `rowBytes` each in `block`.
JBLOCKARRAY blockRows(j_common_ptr info, void* block, size_t rowBytes, JDIMENSION rows)
{
    auto* rowPointers = static_cast<JBLOCKARRAY>(info->mem->alloc_small(info, JPOOL_IMAGE, sizeof(JBLOCKROW) * rows));
    for (JDIMENSION row = 0; row < rows; ++row)
        rowPointers[row] = reinterpret_cast<JBLOCKROW>(static_cast<char*>(block) + rowBytes * row);
    return rowPointers;
}

// An array of every coefficient of a component, on pages mapped from the system where it is
// large, so that its pages are recycled from picture to picture instead of faulted in afresh
// from the C library's heap; small ones stay libjpeg's own.
jvirt_barray_ptr requestWholeArray(j_common_ptr info, DcCoefficientArrays& arrays, int pool, boolean preZero,
                                   JDIMENSION blocksPerRow, JDIMENSION rows, JDIMENSION maxAccess)
{
    const size_t rowBytes = size_t(blocksPerRow) * sizeof(JBLOCK);
    const size_t bytes = rowBytes * rows;
    if (bytes < WholeMappedFromBytes)
        return arrays.request(info, pool, preZero, blocksPerRow, rows, maxAccess);
    DcCoefficientArrays::Array& array = arrays.arrays[arrays.count++];
    array.blocksPerRow = blocksPerRow;
    array.rows = rows;
    array.maxAccess = maxAccess;
    array.kept = BlockCoefficients;
    void* block = recycledBlock(info, bytes, preZero != FALSE, array.pages, array.bytes);
    array.values = static_cast<JCOEF*>(block);
    array.window = blockRows(info, block, rowBytes, rows);
    return reinterpret_cast<jvirt_barray_ptr>(&array);
}

// libjpeg asks for one array a component, in component order, as it sets up its coefficient
// buffer; the ones of components whose inverse DCT reads every coefficient hold every one.
jvirt_barray_ptr requestArray(j_common_ptr info, int pool, boolean preZero, JDIMENSION blocksPerRow,
                              JDIMENSION rows, JDIMENSION maxAccess)
{
    DcCoefficientArrays& arrays = arraysOf(info);
    const int component = arrays.requested++;
    const Layout* layout = component < MAX_COMPONENTS ? layoutOf(arrays.scaledSize[component]) : nullptr;
    if (arrays.count >= MAX_COMPONENTS)
        return arrays.request(info, pool, preZero, blocksPerRow, rows, maxAccess);
    if (!layout)
        return requestWholeArray(info, arrays, pool, preZero, blocksPerRow, rows, maxAccess);
    DcCoefficientArrays::Array& array = arrays.arrays[arrays.count++];
    array.blocksPerRow = blocksPerRow;
    array.rows = rows;
    array.maxAccess = maxAccess;
    array.kept = layout->kept;
    array.slot = layout->slot.data();
    const size_t blocks = size_t(blocksPerRow) * rows;
    // The bits after the values, on a boundary of their own size.
    const size_t bitsAt = (blocks * size_t(layout->kept) * sizeof(JCOEF) + sizeof(std::uint64_t) - 1)
        / sizeof(std::uint64_t) * sizeof(std::uint64_t);
    const size_t bytes = layout == &DcLayout ? bitsAt : bitsAt + blocks * sizeof(std::uint64_t);
    void* kept = zeroedBlock(info, bytes, array.pages, array.bytes);
    array.values = static_cast<JCOEF*>(kept);
    if (layout != &DcLayout)
        array.nonZero = reinterpret_cast<std::uint64_t*>(static_cast<char*>(kept) + bitsAt);
    if (array.nonZero) {
        const size_t windowBlocks = size_t(blocksPerRow) * maxAccess;
        array.windowBits = static_cast<std::uint64_t*>(
            info->mem->alloc_large(info, JPOOL_IMAGE, windowBlocks * sizeof(std::uint64_t)));
        std::memset(array.windowBits, 0, windowBlocks * sizeof(std::uint64_t));
    }
    const size_t rowBytes = size_t(blocksPerRow) * sizeof(JBLOCK);
    void* window = zeroedBlock(info, rowBytes * maxAccess, array.windowPages, array.windowBytes);
    array.window = blockRows(info, window, rowBytes, maxAccess);
    return reinterpret_cast<jvirt_barray_ptr>(&array);
}

// The coefficients of `block` that are not zero, a bit each by position.
std::uint64_t nonZeroBits(const JCOEF* block)
{
    std::uint64_t bits = 0;
#ifdef __SSE2__
    static_assert(sizeof(JCOEF) == 2);
    const __m128i zero = _mm_setzero_si128();
    for (std::ptrdiff_t part = 0; part < 4; ++part) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part + 8));
        const __m128i isZero = _mm_packs_epi16(_mm_cmpeq_epi16(low, zero), _mm_cmpeq_epi16(high, zero));
        bits |= std::uint64_t(~unsigned(_mm_movemask_epi8(isZero)) & 0xFFFFu) << (16 * part);
    }
#else
    for (int position = 0; position < BlockCoefficients; ++position)
        bits |= std::uint64_t(block[position] != 0) << position;
#endif
    return bits;
}

int lowestBit(std::uint64_t bits) { return __builtin_ctzll(bits); }

// Keeps what the scan the window was lent for changed in its band: which coefficients are not
// zero, and the values of those kept, touching those that are not zero alone.
void keepWindow(DcCoefficientArrays::Array& array)
{
    if (!array.written)
        return;
    const size_t width = array.blocksPerRow;
    const std::uint64_t band = array.band;
    for (JDIMENSION row = 0; row < array.windowRows; ++row) {
        const size_t first = size_t(array.windowStart + row) * width;
        const JBLOCKROW blocks = array.window[row];
        for (size_t b = 0; b < width; ++b) {
            JCOEF* values = array.values + (first + b) * size_t(array.kept);
            if (!array.nonZero) {
                values[0] = blocks[b][0];
                continue;
            }
            const std::uint64_t bits = nonZeroBits(blocks[b]);
            array.nonZero[first + b] = (array.nonZero[first + b] & ~band) | (bits & band);
            array.windowBits[size_t(row) * width + b] = bits;
            for (std::uint64_t kept = bits & band & TwoPointLayout.keptBits; kept != 0; kept &= kept - 1) {
                const int position = lowestBit(kept);
                values[array.slot[position]] = blocks[b][position];
            }
        }
    }
}

// Lends `rowCount` rows from `startRow` as full blocks. For reading: the coefficients kept, the
// others 0. For writing by a scan of the coefficients in `band`, which reads and writes no
// others: those of the band, the ones not kept as 1 where they are not zero; the rest of each
// block is what it was. Blocks of DC alone hold nothing else ever.
void lendWindow(DcCoefficientArrays::Array& array, JDIMENSION startRow, JDIMENSION rowCount, bool writable,
                std::uint64_t band)
{
    const size_t width = array.blocksPerRow;
    const std::uint64_t cleared = writable ? band : ~std::uint64_t(0);
    const std::uint64_t lent = writable ? band : TwoPointLayout.keptBits;
    for (JDIMENSION row = 0; row < rowCount; ++row) {
        const size_t first = size_t(startRow + row) * width;
        const JBLOCKROW blocks = array.window[row];
        for (size_t b = 0; b < width; ++b) {
            const JCOEF* values = array.values + (first + b) * size_t(array.kept);
            if (!array.nonZero) {
                blocks[b][0] = values[0];
                continue;
            }
            // The window holds what it was lent with of another row, or what a scan made of it.
            std::uint64_t& held = array.windowBits[size_t(row) * width + b];
            for (std::uint64_t bits = held & cleared; bits != 0; bits &= bits - 1)
                blocks[b][lowestBit(bits)] = 0;
            const std::uint64_t given = array.nonZero[first + b] & lent;
            held = (held & ~cleared) | given;
            for (std::uint64_t bits = given; bits != 0; bits &= bits - 1) {
                const int position = lowestBit(bits);
                const std::uint8_t slot = array.slot[position];
                blocks[b][position] = slot != DcCoefficientArrays::NotKept ? values[slot] : JCOEF(1);
            }
        }
    }
}

// The positions in the block of the coefficients `first` to `last` in the zigzag order scans
// send them in.
std::uint64_t bandBits(int first, int last)
{
    static constexpr std::array<int, BlockCoefficients> NaturalOrder = {
        0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
        41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
        30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
    };
    std::uint64_t bits = 0;
    for (int k = qBound(0, first, BlockCoefficients - 1); k <= qBound(0, last, BlockCoefficients - 1); ++k)
        bits |= std::uint64_t(1) << NaturalOrder[size_t(k)];
    return bits;
}

// Lends the rows asked for as full blocks, after keeping what the scan changed of the rows lent
// before when they were lent for writing.
JBLOCKARRAY accessArray(j_common_ptr info, jvirt_barray_ptr handle, JDIMENSION startRow, JDIMENSION rowCount,
                        boolean writable)
{
    DcCoefficientArrays& arrays = arraysOf(info);
    DcCoefficientArrays::Array* array = nullptr;
    for (int i = 0; i < arrays.count; ++i) {
        if (reinterpret_cast<jvirt_barray_ptr>(&arrays.arrays[i]) == handle)
            array = &arrays.arrays[i];
    }
    if (!array)
        return arrays.access(info, handle, startRow, rowCount, writable);
    if (rowCount > array->maxAccess || startRow > array->rows || rowCount > array->rows - startRow)
        ERREXIT(info, JERR_BAD_VIRTUAL_ACCESS);
    if (array->whole())
        return array->window + startRow;
    keepWindow(*array);
    // Arrays are lent for writing only as a scan is read, which changes the coefficients of its
    // spectral band alone.
    const auto* decode = reinterpret_cast<const jpeg_decompress_struct*>(info);
    const std::uint64_t band = writable ? bandBits(decode->Ss, decode->Se) : 0;
    lendWindow(*array, startRow, rowCount, writable != FALSE, band);
    array->windowStart = startRow;
    array->windowRows = rowCount;
    array->written = writable != FALSE;
    array->band = band;
    return array->window;
}

} // namespace

int eighthScaledDctSize(int h, int v, int hMax, int vMax)
{
    int size = 1;
    while (size < DCTSIZE && hMax % (h * size * 2) == 0 && vMax % (v * size * 2) == 0)
        size *= 2;
    return size;
}

int keptCoefficients(int scaledSize, long long twoPointBytes, long long keptTwoPointFrom)
{
    if (scaledSize == 2 && twoPointBytes < keptTwoPointFrom)
        return 0;
    const Layout* layout = layoutOf(scaledSize);
    return layout ? layout->kept : 0;
}

void giveBackDcCoefficients(DcCoefficientArrays& arrays)
{
    for (int i = 0; i < arrays.count; ++i) {
        DcCoefficientArrays::Array& array = arrays.arrays[i];
        if (array.pages)
            RecycledPages::give(array.pages, array.bytes);
        if (array.windowPages)
            RecycledPages::give(array.windowPages, array.windowBytes);
        array = DcCoefficientArrays::Array();
    }
    arrays.count = 0;
}

void keepDcCoefficientsOnly(jpeg_decompress_struct& info, DcCoefficientArrays& arrays)
{
    jpeg_calc_output_dimensions(&info);
    const int components = qMin(info.num_components, MAX_COMPONENTS);
    // libjpeg's arrays are padded to whole MCUs.
    long long twoPointBytes = 0;
    for (int c = 0; c < components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        if (component.DCT_scaled_size != 2)
            continue;
        const long long h = component.h_samp_factor;
        const long long v = component.v_samp_factor;
        twoPointBytes += (component.width_in_blocks + h - 1) / h * h * ((component.height_in_blocks + v - 1) / v * v)
            * static_cast<long long>(sizeof(JBLOCK));
    }
    for (int c = 0; c < components; ++c) {
        const int size = info.comp_info[c].DCT_scaled_size;
        arrays.scaledSize[c] = keptCoefficients(size, twoPointBytes, arrays.twoPointFromBytes) > 0 ? size : 0;
    }
    arrays.request = info.mem->request_virt_barray;
    arrays.access = info.mem->access_virt_barray;
    info.mem->request_virt_barray = requestArray;
    info.mem->access_virt_barray = accessArray;
    info.client_data = &arrays;
}

} // namespace vk
