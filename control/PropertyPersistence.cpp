// SPDX-License-Identifier: MIT
#include "control/PropertyPersistence.h"

#include "common/basErrorHandlerA.h"
#include "core/ControlState.h"
#include "core/PartGeometry.h"
#include "core/ThumbGrid.h"
#include "platform/Automation.h"
#include "platform/AutomationError.h"
#include "platform/PropertyBag.h"

#include <functional>

namespace vk {

namespace {

// One stored setting: its key, its default, how a stored value is read into the state and
// how the value to store is taken from the property's backing field.
struct Setting {
    // Used for both reading and writing; after a change of key, values stored under the old one
    // are no longer found.
    const char* key;
    // Handed to the store on reading and on writing alike. As values equal to it are not kept, a
    // new default also changes what older stores read back for that setting.
    QVariant defaultValue;
    std::function<void(ControlState&, const QVariant&)> read;
    std::function<QVariant(const ControlState&)> get;
};

// The member pointer is a template argument, so each field gets its own plain function that fits
// in the table. This one takes the stored value as it is; the next two convert it first, and a
// failed conversion leaves the field untouched.
template <auto Field> void readVariant(ControlState& s, const QVariant& v) { s.*Field = v; }
template <auto Field> void readText(ControlState& s, const QVariant& v) { s.*Field = toText(v); }
template <auto Field> void readBoolean(ControlState& s, const QVariant& v) { s.*Field = toBoolean(v); }
// Wraps the field in its own type, without converting it to the type of the default.
template <auto Field> QVariant field(const ControlState& s) { return QVariant::fromValue(s.*Field); }

const std::vector<Setting>& settings()
{
    // Built once, on the first call. The order matters, because reading and writing stop at the
    // first error: if "Sounds" does not convert, Value, Parameter1, Parameter2 and Path have been
    // read, and everything from "Sounds" on keeps what the state held before.
    static const std::vector<Setting> table = {
        {"Value", QString(), readVariant<&ControlState::Value>, field<&ControlState::Value>},
        {"Parameter1", QString(), readVariant<&ControlState::Parameter1>, field<&ControlState::Parameter1>},
        {"Parameter2", QString(), readVariant<&ControlState::Parameter2>, field<&ControlState::Parameter2>},
        {"Path", QString(), readText<&ControlState::Path>, field<&ControlState::Path>},
        {"Sounds", true, readBoolean<&ControlState::Sounds>, field<&ControlState::Sounds>},
        {"HoverSelection", false, readBoolean<&ControlState::HoverSelection>,
         field<&ControlState::HoverSelection>},
        {"TabFiles", false, readBoolean<&ControlState::TabFiles>, field<&ControlState::TabFiles>},
        {"TabBasket", false, readBoolean<&ControlState::TabBasket>, field<&ControlState::TabBasket>},
        {"TabBookmarks", false, readBoolean<&ControlState::TabBookmarks>,
         field<&ControlState::TabBookmarks>},
        {"MenuThumbnail", true, readBoolean<&ControlState::MenuThumbnail>,
         field<&ControlState::MenuThumbnail>},
        {"Zoom", false, readBoolean<&ControlState::Zoom>, field<&ControlState::Zoom>},
        {"TabThumbnailsCaption", QStringLiteral("Thumbnails"), readText<&ControlState::TabThumbnailsCaption>,
         field<&ControlState::TabThumbnailsCaption>},
        {"TabFilesCaption", QStringLiteral("Files"), readText<&ControlState::TabFilesCaption>,
         field<&ControlState::TabFilesCaption>},
        {"TabBasketCaption", QStringLiteral("Basket"), readText<&ControlState::TabBasketCaption>,
         field<&ControlState::TabBasketCaption>},
        {"TabBookmarksCaption", QStringLiteral("Bookmarks"), readText<&ControlState::TabBookmarksCaption>,
         field<&ControlState::TabBookmarksCaption>},
        {"TabHeight", QVariant::fromValue<qint16>(DefaultTabHeight),
         [](ControlState& s, const QVariant& v) { s.TabHeight = toInteger(v); },
         field<&ControlState::TabHeight>},
        {"SlideShowMode", false, readBoolean<&ControlState::SlideShowMode>,
         field<&ControlState::SlideShowMode>},
    };
    return table;
}

} // namespace

// Sets only these five fields. The thumb range covers the first page, 1 to ThumbsPerPage, and
// TabHeight starts at the same default the settings table uses.
void InitProperties(ControlState& state)
{
    state.FirstThumb = 1;
    state.LastThumb = ThumbsPerPage;
    state.SlideShowOn = false;
    state.ProcessingOn = false;
    state.TabHeight = DefaultTabHeight;
}

void ReadProperties(ControlState& state, const PropertyBag& store, const SettingsErrorReport& report)
{
    // The try encloses the whole loop, so one error ends the reading and is reported once.
    // Settings read before it stay in the state, and the caller gets no exception for it.
    try {
        for (const Setting& setting : settings())
            setting.read(state, store.ReadProperty(QLatin1String(setting.key), setting.defaultValue));
    } catch (const AutomationError& error) {
        report(error);
    }
}

void WriteProperties(const ControlState& state, PropertyBag& store, const SettingsErrorReport& report)
{
    // Nothing is rolled back on an error: settings before the failing one have already been handed
    // to the store.
    try {
        for (const Setting& setting : settings())
            store.WriteProperty(QLatin1String(setting.key), setting.get(state), setting.defaultValue);
    } catch (const AutomationError& error) {
        report(error);
    }
}

void ReadProperties(ControlState& state, const PropertyBag& store, MessageBoxService& messageBox)
{
    // The lambda converts to SettingsErrorReport, which selects the other overload and not this
    // one again. Capturing the message box by reference is enough, as the report is only called
    // during this call.
    ReadProperties(state, store, [&messageBox](const AutomationError& error) { ReportError(messageBox, error); });
}

void WriteProperties(const ControlState& state, PropertyBag& store, MessageBoxService& messageBox)
{
    WriteProperties(state, store, [&messageBox](const AutomationError& error) { ReportError(messageBox, error); });
}

} // namespace vk
