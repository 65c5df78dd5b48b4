// SPDX-License-Identifier: MIT
// The change signal of each property, whatever route changes its value.
#include "control/ctlThumbViewA.h"
#include "control/ControlBehaviours.h"
#include "core/ConstituentParts.h"
#include "platform/MenuEntry.h"
#include "platform/PropertyBag.h"
#include "tests/support/EventLog.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <map>

using namespace vk;
using vk::test::EventLog;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// Counts the change signals of every property of the control, by property name.
class ChangeCounter {
public:
    // Starting at propertyOffset leaves out what the control inherits from its base classes. Each
    // spy counts from the moment it is made, so build the counter after any set-up whose signals
    // should not be counted.
    explicit ChangeCounter(ctlThumbViewA& control)
    {
        const QMetaObject* meta = control.metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.hasNotifySignal())
                spies.emplace(property.name(), std::make_unique<QSignalSpy>(&control, property.notifySignal()));
        }
    }
    // The properties whose signal came, with how often.
    std::map<QString, int> counts() const
    {
        // Properties without a signal are left out instead of being listed with 0. Comparing the
        // whole map with an expected one therefore also proves that no other property raised its
        // signal.
        std::map<QString, int> result;
        for (const auto& [name, spy] : spies)
            if (spy->count())
                result[name] = int(spy->count());
        return result;
    }
    void clear()
    {
        for (auto& entry : spies)
            entry.second->clear();
    }
    // The spies are held by pointer because a QSignalSpy is a QObject and can be neither copied
    // nor moved.
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
};

// A value for each property that differs from a new control's and from the stored defaults.
QVariant otherValue(const QMetaProperty& property)
{
    // The value is chosen by the declared type of the property, so a new property of one of these
    // types is covered without a change here. The integer 450 is neither the 0 of a new control
    // nor the default tab height of 300.
    switch (property.metaType().id()) {
    case QMetaType::Bool: return true;
    case QMetaType::Int: return 450;
    case QMetaType::QString: return QStringLiteral("Other");
    // Types without a case of their own get a 32-bit integer. Count and Pages report that type, so
    // a second store of the same 7 compares equal and raises nothing.
    default: return QVariant::fromValue<qint32>(7);
    }
}

TEST(PropertyChangeSignals, EveryPropertyButTheListsHasAChangeSignalOfItsOwn)
{
    const QMetaObject& meta = ctlThumbViewA::staticMetaObject;
    QSet<QByteArray> signalNames;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        SCOPED_TRACE(property.name());
        if (QByteArray(property.name()).endsWith("ListviewObject")) {
            EXPECT_TRUE(property.isConstant()) << "the same list for the control's whole life";
            continue;
        }
        ASSERT_TRUE(property.hasNotifySignal());
        QByteArray expected = property.name();
        // The signal name is the property name with its first letter in lower case and "Changed"
        // at the end, so TabHeight must have tabHeightChanged.
        expected[0] = char(QChar::toLower(uint(expected[0])));
        EXPECT_EQ(property.notifySignal().name(), expected + "Changed");
        signalNames.insert(property.notifySignal().name());
    }
    // The set drops duplicates, so two properties sharing one signal would bring the number below
    // 19. That is the 22 properties of the control less the three lists, which are constant and
    // skipped above.
    EXPECT_EQ(signalNames.size(), 19) << "one signal each";
}

// Each property through its setter (here setProperty, which calls it): one signal when the value
// changes, none when the same value is set again, while PropertyChanged still comes each time.
TEST(PropertyChangeSignals, ASetterRaisesTheSignalOnlyWhenTheValueChanges)
{
    FakeServices fakes;
    PictureFolder folder;
    folder.addJpegs(2);
    ctlThumbViewA c{fakes.services()};
    c.InitProperties();
    const QMetaObject* meta = c.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal())
            continue;
        SCOPED_TRACE(property.name());
        // Path needs a folder that exists, because setting it scans the folder. The other
        // properties take a value by type.
        const QVariant value = QByteArray(property.name()) == "Path" ? QVariant(folder.path()) : otherValue(property);
        // One control serves the whole loop, so the counter and the log are made anew for each
        // property. What earlier turns raised is then not counted.
        ChangeCounter counter(c);
        EventLog log(c);
        ASSERT_TRUE(c.setProperty(property.name(), value));
        // The same value goes in again. The signal must not come a second time, so the expected
        // count below stays at 1 after two calls.
        ASSERT_TRUE(c.setProperty(property.name(), value));
        const std::map<QString, int> expected = {{property.name(), 1}};
        // Setting the path also scans the folder. Two pictures give a Count of 2 and a single
        // page, so those two signals come along. The second call finds the same folder and moves
        // neither number.
        if (QByteArray(property.name()) == "Path")
            EXPECT_EQ(counter.counts(), (std::map<QString, int>{{"Path", 1}, {"Count", 1}, {"Pages", 1}}));
        else
            EXPECT_EQ(counter.counts(), expected);
        // The setters of Count and Pages raise no PropertyChanged, while the others raise it on
        // both calls, even on the second one that changes nothing.
        const bool announced = property.name() != QByteArray("Count") && property.name() != QByteArray("Pages");
        EXPECT_EQ(log.count(QStringLiteral("PropertyChanged:") + property.name()), announced ? 2 : 0);
    }
}

// Reading the settings stores them straight into the control, and announces each that moved.
TEST(PropertyChangeSignals, ReadingAndInitialisingTheSettingsRaiseTheSignalsOfWhatMoved)
{
    // Each map lists what differs afterwards from a freshly built control. InitProperties moves
    // only TabHeight, from 0 to 300. Reading an empty store also turns on Sounds and MenuThumbnail
    // and fills the captions, but TabFiles stays false and so is not in the map.
    const struct {
        const char* route;
        std::function<void(ctlThumbViewA&)> act;
        std::map<QString, int> expected;
    } rows[] = {
        {"InitProperties", [](ctlThumbViewA& c) { c.InitProperties(); }, {{"TabHeight", 1}}},
        {"ReadProperties of an empty store: the defaults",
         [](ctlThumbViewA& c) { c.ReadProperties(MemoryPropertyBag{}); },
         {{"Value", 1}, {"Parameter1", 1}, {"Parameter2", 1}, {"Sounds", 1}, {"MenuThumbnail", 1},
          {"TabThumbnailsCaption", 1}, {"TabFilesCaption", 1}, {"TabBasketCaption", 1},
          {"TabBookmarksCaption", 1}, {"TabHeight", 1}}},
        {"ReadProperties of stored values",
         [](ctlThumbViewA& c) {
             MemoryPropertyBag bag;
             bag.set(QStringLiteral("Path"), QStringLiteral("/somewhere"));
             bag.set(QStringLiteral("Zoom"), true);
             // A stored false equals the value the control starts with, so Sounds is missing from
             // this row's map, although it appears in the row for the empty store.
             bag.set(QStringLiteral("Sounds"), false);
             c.ReadProperties(bag);
         },
         {{"Value", 1}, {"Parameter1", 1}, {"Parameter2", 1}, {"Path", 1}, {"MenuThumbnail", 1}, {"Zoom", 1},
          {"TabThumbnailsCaption", 1}, {"TabFilesCaption", 1}, {"TabBasketCaption", 1},
          {"TabBookmarksCaption", 1}, {"TabHeight", 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.route);
        FakeServices fakes;
        ctlThumbViewA c{fakes.services()};
        // The counter is connected before the route runs and after the control is built, so it
        // sees the changes of that one call.
        ChangeCounter counter(c);
        EventLog log(c);
        row.act(c);
        EXPECT_EQ(counter.counts(), row.expected);
        EXPECT_EQ(log.count(QStringLiteral("PropertyChanged:Path")), 0) << "reading still announces nothing";
    }
}

// The control's own changes: a scan sets Count and Pages, the thumbnail menu switches Sounds.
// Each change signal comes before the next event or announcement, so a handler reads the values
// announced.
TEST(PropertyChangeSignals, TheControlsOwnChangesAreAnnouncedBeforeTheNextEvent)
{
    FakeServices fakes;
    PictureFolder folder;
    // A page holds 25 pictures, so 30 need a second one. That gives the countChanged:30 and
    // pagesChanged:2 expected below.
    folder.addJpegs(30);
    ctlThumbViewA c{fakes.services()};
    c.InitProperties();
    c.show();
    EventLog log(c);
    // These handlers add to the same list as the event log, which puts signals and events into one
    // sequence. Each handler reads the property back from the control, so an entry also proves
    // that the new value was stored before the signal came.
    QObject::connect(&c, &ctlThumbViewA::pathChanged,
                     [&] { log.entries << QStringLiteral("pathChanged:") + c.Path(); });
    QObject::connect(&c, &ctlThumbViewA::countChanged,
                     [&] { log.entries << QStringLiteral("countChanged:") + c.Count().toString(); });
    QObject::connect(&c, &ctlThumbViewA::pagesChanged,
                     [&] { log.entries << QStringLiteral("pagesChanged:") + c.Pages().toString(); });
    QObject::connect(&c, &ctlThumbViewA::soundsChanged,
                     [&] { log.entries << QStringLiteral("soundsChanged:%1").arg(c.Sounds()); });
    c.setPath(folder.path());
    // The progress events are removed so that the comparison covers the fixed steps around the
    // scan.
    log.entries.removeIf([](const QString& e) { return e.startsWith(QLatin1String("WhileProcessing")); });
    EXPECT_EQ(log.entries, (QStringList{"pathChanged:" + folder.path(), "BeforProcessing", "AfterProcessing",
                                        "countChanged:30", "pagesChanged:2", "OnPageSelection:1",
                                        "PropertyChanged:Path"}));

    log.entries.clear();
    // InitProperties left Sounds off, so the menu entry turns it on and the flag is logged as 1.
    // The change signal must come before the general announcement here as well.
    c.behaviours().parts.mnuThumbNailPreviewSounds->trigger();
    EXPECT_EQ(log.entries, (QStringList{"soundsChanged:1", "PropertyChanged:Sounds"}));

    log.entries.clear();
    // This pair scans the folder again without going through setPath. Had Count been set to 0 and
    // counted up again on the way, countChanged:30 would come back.
    c.Clear();
    c.GetPathAndDisplay();
    EXPECT_FALSE(log.entries.contains(QStringLiteral("countChanged:30")))
        << "a rescan of the same folder moves nothing";
}

} // namespace
