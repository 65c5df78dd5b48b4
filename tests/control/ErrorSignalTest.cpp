// SPDX-License-Identifier: MIT
// errorOccurred for each error the control reports, with errors thrown (the default) and with
// errors reported by signal only.
#include "control/ctlThumbViewA.h"
#include "platform/AutomationError.h"
#include "platform/PropertyBag.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vk;
using vk::test::errorNumber;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// Checks how the control reports errors: through errorOccurred in both modes, and also by an
// exception when errors are thrown. A table of failing calls runs in each mode on a fresh control,
// where errorNumber gives the number thrown, or 0 for none, and a spy records the signal's number,
// text and source. The other tests switch the mode on a living control, read a bad setting, and
// set a bad path before the event loop has turned, when the error is held back.
enum class Mode { Thrown, SignalOnly };

struct FailingCall {
    const char* name;
    // The second argument is a path that does not exist; rows that fail for another reason ignore
    // it.
    std::function<void(ctlThumbViewA&, const QString& missing)> call;
    int number;
    // The name expected as the signal's third argument. It is the property's own name even when
    // the value came through setProperty.
    const char* source;
};

// The numbers tell two kinds of bad value apart: abc is no number and gives a type mismatch, while
// 3e10 is a number but too large and gives an overflow.
const FailingCall failingCalls[] = {
    {"setter", [](ctlThumbViewA& c, const QString& missing) { c.setPath(missing); }, AutomationError::PathNotFound,
     "Path"},
    {"setProperty", [](ctlThumbViewA& c, const QString& missing) { c.setProperty("Path", missing); },
     AutomationError::PathNotFound, "Path"},
    {"conversion", [](ctlThumbViewA& c, const QString&) { c.setCount(QStringLiteral("abc")); },
     AutomationError::TypeMismatch, "Count"},
    {"conversion through setProperty", [](ctlThumbViewA& c, const QString&) { c.setProperty("Pages", 3e10); },
     AutomationError::Overflow, "Pages"},
    {"method", [](ctlThumbViewA& c, const QString&) { c.GetFileFromPicArray(-1); },
     AutomationError::SubscriptOutOfRange, "GetFileFromPicArray"},
    {"invokeMethod",
     [](ctlThumbViewA& c, const QString& missing) {
         // Reading the path from a bag stores it without reporting an error, so the single error
         // expected comes from GetPathAndDisplay and carries that name, not Path.
         MemoryPropertyBag bag;
         bag.set(QStringLiteral("Path"), missing);
         c.ReadProperties(bag);
         QMetaObject::invokeMethod(&c, "GetPathAndDisplay");
     },
     AutomationError::PathNotFound, "GetPathAndDisplay"},
    {"invokeMethod with a reference",
     [](ctlThumbViewA& c, const QString&) {
         c.setPages(3);
         qint32 page = 1;
         QVariant result;
         // The types written in the macros must match the method's signature, reference included,
         // or the call is not made and no error would arise.
         QMetaObject::invokeMethod(&c, "GoToThumbNail", Q_RETURN_ARG(QVariant, result), Q_ARG(qint32&, page),
                                   Q_ARG(qint32, -1));
     },
     340, "GoToThumbNail"},
    {"a handler's call whose error passes out of the scan",
     [](ctlThumbViewA& c, const QString&) {
         PictureFolder folder;
         // One picture means the handler runs once. In signal-only mode setCount returns normally
         // and the scan goes on, so more pictures would signal more errors than the one expected.
         folder.addJpegs(1);
         // When thrown, the error leaves through the scan and setPath, yet it must not be
         // signalled again on the way: the source stays Count.
         QObject::connect(&c, &ctlThumbViewA::WhileProcessing, &c,
                          [&c](FilePtr&) { c.setCount(QStringLiteral("abc")); });
         c.setPath(folder.path());
     },
     AutomationError::TypeMismatch, "Count"},
};

TEST(ErrorSignal, EveryErrorIsSignalledOnceAndThrownOnlyByDefault)
{
    PictureFolder folder;
    const QString missing = folder.filePath(QStringLiteral("gone"));
    for (const Mode mode : {Mode::Thrown, Mode::SignalOnly}) {
        for (const FailingCall& row : failingCalls) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(mode == Mode::Thrown ? "thrown" : "signal only");
            // Declared before the control, so the fakes outlive it.
            FakeServices fakes;
            Services services = fakes.services();
            services.thumbnails.errorsBySignalOnly = mode == Mode::SignalOnly;
            ctlThumbViewA c{services};
            c.InitProperties();
            // Attached after InitProperties, so only the row's call is counted.
            QSignalSpy errors(&c, &ctlThumbViewA::errorOccurred);
            EXPECT_EQ(errorNumber([&] { row.call(c, missing); }), mode == Mode::Thrown ? row.number : 0);
            // Fatal, because the lines below index the first entry.
            ASSERT_EQ(errors.count(), 1);
            EXPECT_EQ(errors[0][0].toInt(), row.number);
            EXPECT_FALSE(errors[0][1].toString().isEmpty());
            EXPECT_EQ(errors[0][2].toString(), QLatin1String(row.source));
        }
    }
}

TEST(ErrorSignal, TheModeCanBeChosenOnAControlMadeAlready)
{
    ctlThumbViewA c;
    c.InitProperties();
    EXPECT_FALSE(c.errorsBySignalOnly()) << "the default: errors are thrown";
    QSignalSpy errors(&c, &ctlThumbViewA::errorOccurred);
    EXPECT_EQ(errorNumber([&] { c.setCount(QStringLiteral("abc")); }), AutomationError::TypeMismatch);
    c.setErrorsBySignalOnly(true);
    EXPECT_EQ(errorNumber([&] { c.setCount(QStringLiteral("abc")); }), 0);
    // The spy saw both calls: one error that was also thrown and one that was only signalled.
    EXPECT_EQ(errors.count(), 2);
}

// Reading a value that does not convert: a message box by default, the signal alone when errors
// go by signal only; either way reading stops there.
TEST(ErrorSignal, ASettingsErrorShowsAMessageBoxOnlyByDefault)
{
    for (const Mode mode : {Mode::Thrown, Mode::SignalOnly}) {
        SCOPED_TRACE(mode == Mode::Thrown ? "thrown" : "signal only");
        FakeServices fakes;
        Services services = fakes.services();
        services.thumbnails.errorsBySignalOnly = mode == Mode::SignalOnly;
        ctlThumbViewA c{services};
        QSignalSpy errors(&c, &ctlThumbViewA::errorOccurred);
        MemoryPropertyBag bag;
        // 40000 is above 32767, the largest signed 16-bit value, and reading it is expected to
        // overflow.
        bag.set(QStringLiteral("TabHeight"), 40000);
        // Neither mode throws here; the modes differ only in the message box.
        EXPECT_EQ(errorNumber([&] { c.ReadProperties(bag); }), 0);
        EXPECT_EQ(fakes.messageBox.calls.size(), mode == Mode::Thrown ? 1 : 0);
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors[0][0].toInt(), AutomationError::Overflow);
        EXPECT_EQ(errors[0][2].toString(), QStringLiteral("ReadProperties"));
        // The value that failed is not stored, even in part.
        EXPECT_EQ(c.TabHeight(), 0);
    }
}

// A form's setup (uic's code) makes the control with the parent-only constructor and sets the
// form's Path before the event loop turns: a bad folder must not throw out of it.
TEST(ErrorSignal, APathThatFailsWhileAFormIsSetUpIsReportedWhenTheEventLoopTurns)
{
    PictureFolder folder;
    QWidget form;
    // The form owns the control and deletes it, so there is no delete here.
    auto* c = new ctlThumbViewA(&form);
    QSignalSpy errors(c, &ctlThumbViewA::errorOccurred);
    EXPECT_EQ(errorNumber([&] { c->setPath(folder.filePath(QStringLiteral("gone"))); }), 0);
    // The bad path is kept as the property's value even though its error is still to come.
    EXPECT_EQ(c->Path(), folder.filePath(QStringLiteral("gone")));
    EXPECT_EQ(errors.count(), 0) << "raised late enough for a host that connects after the setup";
    // This turn of the loop raises the held error and also ends the holding back, so the same call
    // throws directly afterwards.
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors[0][0].toInt(), AutomationError::PathNotFound);
    EXPECT_EQ(errors[0][2].toString(), QStringLiteral("Path"));
    EXPECT_EQ(errorNumber([&] { c->setPath(folder.filePath(QStringLiteral("gone"))); }),
              AutomationError::PathNotFound)
        << "once the loop has turned, the error goes back to the caller";
}

} // namespace
