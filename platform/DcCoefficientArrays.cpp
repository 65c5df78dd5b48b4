// SPDX-License-Identifier: MIT
#include "platform/DcCoefficientArrays.h"

#include <jerror.h>

#include <cstring>

namespace vk {

namespace {

DcCoefficientArrays& arraysOf(j_common_ptr info) { return *static_cast<DcCoefficientArrays*>(info->client_data); }

// libjpeg asks for one array a component, in component order, as it sets up its coefficient
// buffer; the ones of components that need their AC coefficients are its own.
jvirt_barray_ptr requestArray(j_common_ptr info, int pool, boolean preZero, JDIMENSION blocksPerRow,
                              JDIMENSION rows, JDIMENSION maxAccess)
{
    DcCoefficientArrays& arrays = arraysOf(info);
    const int component = arrays.requested++;
    if (component >= MAX_COMPONENTS || !arrays.dcOnly[component] || arrays.count >= MAX_COMPONENTS)
        return arrays.request(info, pool, preZero, blocksPerRow, rows, maxAccess);
    DcCoefficientArrays::Array& array = arrays.arrays[arrays.count++];
    array.blocksPerRow = blocksPerRow;
    array.rows = rows;
    array.maxAccess = maxAccess;
    const size_t dcBytes = size_t(blocksPerRow) * rows * sizeof(JCOEF);
    array.dc = static_cast<JCOEF*>(info->mem->alloc_large(info, JPOOL_IMAGE, dcBytes));
    std::memset(array.dc, 0, dcBytes);
    array.window = info->mem->alloc_barray(info, JPOOL_IMAGE, blocksPerRow, maxAccess);
    for (JDIMENSION row = 0; row < maxAccess; ++row)
        std::memset(array.window[row], 0, size_t(blocksPerRow) * sizeof(JBLOCK));
    return reinterpret_cast<jvirt_barray_ptr>(&array);
}

// Lends the rows asked for as full blocks holding their DC coefficients, after keeping the DC
// coefficients of the rows lent before when they were lent for writing.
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
    const JDIMENSION width = array->blocksPerRow;
    if (array->written) {
        for (JDIMENSION row = 0; row < array->windowRows; ++row) {
            JCOEF* dc = array->dc + size_t(array->windowStart + row) * width;
            const JBLOCKROW blocks = array->window[row];
            for (JDIMENSION b = 0; b < width; ++b)
                dc[b] = blocks[b][0];
        }
    }
    for (JDIMENSION row = 0; row < rowCount; ++row) {
        const JCOEF* dc = array->dc + size_t(startRow + row) * width;
        const JBLOCKROW blocks = array->window[row];
        for (JDIMENSION b = 0; b < width; ++b)
            blocks[b][0] = dc[b];
    }
    array->windowStart = startRow;
    array->windowRows = rowCount;
    array->written = writable != FALSE;
    return array->window;
}

} // namespace

void keepDcCoefficientsOnly(jpeg_decompress_struct& info, DcCoefficientArrays& arrays)
{
    jpeg_calc_output_dimensions(&info);
    for (int c = 0; c < info.num_components && c < MAX_COMPONENTS; ++c)
        arrays.dcOnly[c] = info.comp_info[c].DCT_scaled_size == 1;
    arrays.request = info.mem->request_virt_barray;
    arrays.access = info.mem->access_virt_barray;
    info.mem->request_virt_barray = requestArray;
    info.mem->access_virt_barray = accessArray;
    info.client_data = &arrays;
}

} // namespace vk
