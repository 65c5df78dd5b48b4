// SPDX-License-Identifier: MIT
// libFuzzer target: an arbitrary settings file read into a control's state as a host's store
// of it is read when the control starts, then written back to a store held in memory.
#include "FuzzEnvironment.h"

#include "core/ControlState.h"
#include "control/PropertyPersistence.h"
#include "platform/PropertyBag.h"
#include "platform/Services.h"

#include <QSettings>
#include <cstdint>

namespace {

// A reported error is what a bad setting is meant to give; nothing is shown.
class SilentMessageBox : public vk::MessageBoxService {
public:
    int show(const QString&, int, const QString&) override { return 1; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString& file = vk::fuzz::writeInputFile(data, size);
    QSettings settings(file, QSettings::IniFormat);
    SilentMessageBox messageBox;
    // The group a host names, and every group the file has, so that the fuzzer needs no name.
    QStringList groups = settings.childGroups();
    groups.prepend(QStringLiteral("ctlThumbViewA1"));
    for (const QString& group : groups) {
        vk::ControlState state;
        vk::InitProperties(state);
        const vk::SettingsPropertyBag store(settings, group);
        vk::ReadProperties(state, store, messageBox);
        vk::MemoryPropertyBag written;
        vk::WriteProperties(state, written, messageBox);
    }
    return 0;
}
