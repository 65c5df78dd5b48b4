// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary file contents read into a list view of four columns.
//
// After a load that stops at no line, the list is saved and the saved bytes read again: what
// was saved once must come back and save to the very same bytes.
#include "FuzzEnvironment.h"

#include "lists/basListViewA.h"
#include "platform/ListView.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Made once and never destroyed, like the application they live in.
vk::ListView* list = nullptr;
vk::ListView* again = nullptr;

vk::ListView* fourColumnList()
{
    auto* view = new vk::ListView;
    for (const char* header : {"Name", "Page", "Thumbnail", "Tag"})
        view->addColumnHeader(QLatin1String(header));
    return view;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vk::fuzz::startApplication(argc, argv);
    list = fourColumnList();
    again = fourColumnList();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        vk::ListViewLoadBytes(bytes, *list, true, QStringLiteral("input"));
    } catch (const vk::AutomationError&) {
        return 0;
    }
    const QByteArray saved = vk::ListViewFileBytes(*list);
    try {
        vk::ListViewLoadBytes(saved, *again, true, QStringLiteral("saved"));
    } catch (const vk::AutomationError& error) {
        fprintf(stderr, "saved bytes do not read back: %s\n", error.what());
        abort();
    }
    if (again->listItems().Count() != list->listItems().Count() || vk::ListViewFileBytes(*again) != saved) {
        fprintf(stderr, "saved bytes read back differently\n");
        abort();
    }
    return 0;
}
