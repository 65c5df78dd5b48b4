// SPDX-License-Identifier: MIT
#include "platform/JpegMappedArrays.h"

#include "platform/RecycledPages.h"

#include <jerror.h>

namespace vk {

// Takes over libjpeg's virtual coefficient arrays and keeps them in memory from RecycledPages.
// Once install has replaced the memory manager's entries, requests are only recorded, realize
// obtains the pages, and access hands out row pointers. Freeing the image pool, destroying the
// manager or destroying this object gives the pages back. The callbacks find the object through
// client_data, so it must stay at its address, and client_data untouched, while libjpeg uses them.
JpegMappedArrays::~JpegMappedArrays() { unmapAll(); }

void JpegMappedArrays::install(jpeg_decompress_struct& info)
{
    info.client_data = this;
    jpeg_memory_mgr& memory = *info.mem;
    // The replacements call these saved entries. Installing twice on one struct would save the
    // replacements themselves, and freePool would then call itself without end.
    m_realize = memory.realize_virt_arrays;
    m_freePool = memory.free_pool;
    m_selfDestruct = memory.self_destruct;
    memory.request_virt_barray = request;
    memory.realize_virt_arrays = realize;
    memory.access_virt_barray = access;
    memory.free_pool = freePool;
    memory.self_destruct = selfDestruct;
}

JpegMappedArrays& JpegMappedArrays::of(j_common_ptr info) { return *static_cast<JpegMappedArrays*>(info->client_data); }

// The arrays are requested before the decode starts and mapped all at once after, as libjpeg's
// own manager does, zeroed where asked (a progressive decode needs them so).
jvirt_barray_ptr JpegMappedArrays::request(j_common_ptr info, int, boolean preZero, JDIMENSION blocksPerRow,
                                           JDIMENSION rows, JDIMENSION)
{
    JpegMappedArrays& self = of(info);
    if (self.m_count >= int(self.m_arrays.size()))
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    Array& array = self.m_arrays[size_t(self.m_count++)];
    array = {blocksPerRow, rows, preZero != FALSE, nullptr, nullptr, 0};
    // The handle is the slot's own address, which access casts back, so slots must not move while
    // libjpeg holds handles.
    return reinterpret_cast<jvirt_barray_ptr>(&array);
}

void JpegMappedArrays::realize(j_common_ptr info)
{
    JpegMappedArrays& self = of(info);
    // libjpeg's own realize still has to run for the sample arrays, whose requests are not taken
    // over.
    self.m_realize(info);
    for (int i = 0; i < self.m_count; ++i) {
        Array& array = self.m_arrays[size_t(i)];
        // A repeated call leaves arrays that already have pages as they are.
        if (array.pages)
            continue;
        const size_t rowBytes = size_t(array.blocksPerRow) * sizeof(JBLOCK);
        array.bytes = rowBytes * array.rows;
        if (array.bytes == 0)
            ERREXIT(info, JERR_BAD_VIRTUAL_ACCESS);
        void* pages = RecycledPages::take(array.bytes, array.zeroed);
        if (!pages)
            ERREXIT1(info, JERR_OUT_OF_MEMORY, 1);
        // Recorded before the allocation below, which can leave through libjpeg's error exit;
        // unmapAll then still finds the pages.
        array.pages = pages;
        array.rowPointers = static_cast<JBLOCKARRAY>(
            info->mem->alloc_small(info, JPOOL_IMAGE, sizeof(JBLOCKROW) * array.rows));
        for (JDIMENSION row = 0; row < array.rows; ++row)
            array.rowPointers[row] = reinterpret_cast<JBLOCKROW>(static_cast<char*>(pages) + rowBytes * row);
    }
}

JBLOCKARRAY JpegMappedArrays::access(j_common_ptr info, jvirt_barray_ptr handle, JDIMENSION startRow,
                                     JDIMENSION rowCount, boolean)
{
    const Array& array = *reinterpret_cast<const Array*>(handle);
    // Row pointers are null until realize has run, so an early access ends here as well.
    if (!array.rowPointers || startRow + rowCount > array.rows)
        ERREXIT(info, JERR_BAD_VIRTUAL_ACCESS);
    return array.rowPointers + startRow;
}

void JpegMappedArrays::freePool(j_common_ptr info, int pool)
{
    JpegMappedArrays& self = of(info);
    const auto freeLibjpegPool = self.m_freePool;
    if (pool == JPOOL_IMAGE)
        self.unmapAll();
    freeLibjpegPool(info, pool);
}

void JpegMappedArrays::selfDestruct(j_common_ptr info)
{
    JpegMappedArrays& self = of(info);
    const auto destroyLibjpegManager = self.m_selfDestruct;
    // Needed here too, as a struct can be destroyed without its image pool having been freed
    // first.
    self.unmapAll();
    destroyLibjpegManager(info);
}

void JpegMappedArrays::unmapAll()
{
    for (int i = 0; i < m_count; ++i) {
        Array& array = m_arrays[size_t(i)];
        if (array.pages)
            RecycledPages::give(array.pages, array.bytes);
        // Clearing the slots and the count lets this run again, as from the destructor, without
        // giving pages back twice.
        array = Array();
    }
    m_count = 0;
}

} // namespace vk
