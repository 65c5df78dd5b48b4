// SPDX-License-Identifier: MIT
#include "control/PropertyPersistence.h"

#include "catalogue/PageLayout.h"
#include "common/basErrorHandlerA.h"
#include "control/ControlState.h"
#include "control/ctlThumbViewA.h"
#include "platform/Automation.h"
#include "platform/AutomationError.h"
#include "platform/PropertyBag.h"

#include <functional>

namespace vk {

namespace {

constexpr qint16 DefaultTabHeight = 300;

// One stored setting: its key, its default, how a stored value is read into the state and
// how the value to store is taken through the property's get.
struct Setting {
    const char* key;
    QVariant defaultValue;
    std::function<void(ControlState&, const QVariant&)> read;
    std::function<QVariant(const ctlThumbViewA&)> get;
};

template <auto Field> void readVariant(ControlState& s, const QVariant& v) { s.*Field = v; }
template <auto Field> void readText(ControlState& s, const QVariant& v) { s.*Field = toText(v); }
template <auto Field> void readBoolean(ControlState& s, const QVariant& v) { s.*Field = toBoolean(v); }

const std::vector<Setting>& settings()
{
    static const std::vector<Setting> table = {
        {"Value", QString(), readVariant<&ControlState::Value>, [](const ctlThumbViewA& c) { return c.Value(); }},
        {"Parameter1", QString(), readVariant<&ControlState::Parameter1>, [](const ctlThumbViewA& c) { return c.Parameter1(); }},
        {"Parameter2", QString(), readVariant<&ControlState::Parameter2>, [](const ctlThumbViewA& c) { return c.Parameter2(); }},
        {"Path", QString(), readText<&ControlState::Path>, [](const ctlThumbViewA& c) { return QVariant(c.Path()); }},
        {"Sounds", true, readBoolean<&ControlState::Sounds>, [](const ctlThumbViewA& c) { return QVariant(c.Sounds()); }},
        {"HoverSelection", false, readBoolean<&ControlState::HoverSelection>,
         [](const ctlThumbViewA& c) { return QVariant(c.HoverSelection()); }},
        {"TabFiles", false, readBoolean<&ControlState::TabFiles>, [](const ctlThumbViewA& c) { return QVariant(c.TabFiles()); }},
        {"TabBasket", false, readBoolean<&ControlState::TabBasket>, [](const ctlThumbViewA& c) { return QVariant(c.TabBasket()); }},
        {"TabBookmarks", false, readBoolean<&ControlState::TabBookmarks>,
         [](const ctlThumbViewA& c) { return QVariant(c.TabBookmarks()); }},
        {"MenuThumbnail", true, readBoolean<&ControlState::MenuThumbnail>,
         [](const ctlThumbViewA& c) { return QVariant(c.MenuThumbnail()); }},
        {"Zoom", false, readBoolean<&ControlState::Zoom>, [](const ctlThumbViewA& c) { return QVariant(c.Zoom()); }},
        {"TabThumbnailsCaption", QStringLiteral("Thumbnails"), readText<&ControlState::TabThumbnailsCaption>,
         [](const ctlThumbViewA& c) { return QVariant(c.TabThumbnailsCaption()); }},
        {"TabFilesCaption", QStringLiteral("Files"), readText<&ControlState::TabFilesCaption>,
         [](const ctlThumbViewA& c) { return QVariant(c.TabFilesCaption()); }},
        {"TabBasketCaption", QStringLiteral("Basket"), readText<&ControlState::TabBasketCaption>,
         [](const ctlThumbViewA& c) { return QVariant(c.TabBasketCaption()); }},
        {"TabBookmarksCaption", QStringLiteral("Bookmarks"), readText<&ControlState::TabBookmarksCaption>,
         [](const ctlThumbViewA& c) { return QVariant(c.TabBookmarksCaption()); }},
        {"TabHeight", QVariant::fromValue<qint16>(DefaultTabHeight),
         [](ControlState& s, const QVariant& v) { s.TabHeight = toInteger(v); },
         [](const ctlThumbViewA& c) { return QVariant::fromValue<qint16>(c.TabHeight()); }},
        {"SlideShowMode", false, readBoolean<&ControlState::SlideShowMode>,
         [](const ctlThumbViewA& c) { return QVariant(c.SlideShowMode()); }},
    };
    return table;
}

} // namespace

void InitProperties(ControlState& state)
{
    state.FirstThumb = 1;
    state.LastThumb = ThumbsPerPage;
    state.SlideShowOn = false;
    state.ProcessingOn = false;
    state.TabHeight = DefaultTabHeight;
}

void ReadProperties(ControlState& state, const PropertyBag& store)
{
    try {
        for (const Setting& setting : settings())
            setting.read(state, store.ReadProperty(QLatin1String(setting.key), setting.defaultValue));
    } catch (const AutomationError& error) {
        ReportError(error);
    }
}

void WriteProperties(const ctlThumbViewA& control, PropertyBag& store)
{
    try {
        for (const Setting& setting : settings())
            store.WriteProperty(QLatin1String(setting.key), setting.get(control), setting.defaultValue);
    } catch (const AutomationError& error) {
        ReportError(error);
    }
}

} // namespace vk
