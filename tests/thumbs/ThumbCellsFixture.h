// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/PageNavigator.h"
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "core/ConstituentParts.h"
#include "core/ControlState.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"
#include "tests/support/ScopedClass.h"
#include "tests/thumbs/RecordingViewer.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace vk::test {

// Read when first asked for: the library's resources are registered by a static initialiser of
// their own, which need not have run before those of this file.
inline const QByteArray& focusSound()
{
    static const QByteArray wave = [] {
        QFile file(QStringLiteral(":/vuekit07/wave/101.wav"));
        // A resource that cannot be opened gives an empty array, and the static keeps that result
        // for the rest of the run.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return wave;
}

// Everything is off by default, so a test names just the options it needs. Designated initialisers
// must follow the order of these fields, so moving one can stop the tests from compiling.
struct Settings {
    bool sounds = false;
    bool zoom = false;
    bool menuThumbnail = false;
    bool tabBookmarks = false;
    bool tabBasket = false;
    bool hoverSelection = false;
};

// A shown, active control on 60 pictures (three pages; page 3 fills cells 1 to 11) that
// records the thumbnail events by name with the selection they carried.
class ThumbCellsFixture : public ::testing::Test {
protected:
    ThumbCellsFixture() = default;
    // A control made with these thumbnail options on top of the fakes' own.
    explicit ThumbCellsFixture(void (*options)(ThumbnailSettings&)) : control(servicesWith(fakes, options)) {}
    // Works on a copy of the services, so the options reach this control alone. It is static
    // because it runs while the fixture is still being built; fakes is ready by then, being
    // declared before control. The options function is called without a check, so it must not be
    // null.
    static Services servicesWith(FakeServices& fakes, void (*options)(ThumbnailSettings&))
    {
        Services services = fakes.services();
        options(services.thumbnails);
        return services;
    }

    // Each test calls this itself, with its own settings, before it does anything else with the
    // control. Every setting is written to the bag, including those that are off, so no result
    // depends on the control's defaults.
    void open(const Settings& settings = {})
    {
        RecordingViewer::shown().clear();
        folder.addJpegs(60);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("Sounds"), settings.sounds);
        bag.set(QStringLiteral("Zoom"), settings.zoom);
        bag.set(QStringLiteral("MenuThumbnail"), settings.menuThumbnail);
        bag.set(QStringLiteral("TabBookmarks"), settings.tabBookmarks);
        bag.set(QStringLiteral("TabBasket"), settings.tabBasket);
        bag.set(QStringLiteral("HoverSelection"), settings.hoverSelection);
        control.ReadProperties(bag);
        control.show();
        control.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
        control.setPath(folder.path());
        // Connected after the scan, so events starts empty and holds only what the test itself
        // causes.
        record();
    }
    // Turns each signal into one line of text, so that a test can compare order and content
    // together. The lines are added as the signals are raised.
    void record()
    {
        auto name = [](const FilePtr& f) { return f ? f->Name() : QStringLiteral("none"); };
        auto* c = &control;
        QObject::connect(c, &ctlThumbViewA::OnThumbNailGotGocus, c, [this, name](FilePtr& f) {
            // The cell is read from the state during the signal, not from an argument. Going from
            // cell 3 to cell 5 gives "Got:pic0005.jpg:3", which shows that the selection is moved
            // after the event.
            events << QStringLiteral("Got:%1:%2").arg(name(f)).arg(state().SelectedCell);
        });
        QObject::connect(c, &ctlThumbViewA::OnThumbNailLostGocus, c,
                         [this, name](FilePtr& f) { events << QStringLiteral("Lost:%1").arg(name(f)); });
        QObject::connect(c, &ctlThumbViewA::SelectedThumbNailImage, c, [this](Picture& p) {
            events << QStringLiteral("Image:%1x%2").arg(p.size().width()).arg(p.size().height());
        });
        QObject::connect(c, &ctlThumbViewA::OnThumbNailClick, c, [this] { events << QStringLiteral("Click"); });
        QObject::connect(c, &ctlThumbViewA::OnThumbNailDoubleClick, c, [this] { events << QStringLiteral("DblClick"); });
        QObject::connect(c, &ctlThumbViewA::OnThumbNailMouseMove, c,
                         [this](short& index, short&, short&, float&, float&, FilePtr&, qint32& thumb, qint32& tag) {
                             // The first number is the cell under the pointer, the other two are
                             // the selected cell and its tag: "Move:4:2:2" is the pointer over
                             // cell 4 with cell 2 selected.
                             events << QStringLiteral("Move:%1:%2:%3").arg(index).arg(thumb).arg(tag);
                         });
        QObject::connect(c, &ctlThumbViewA::OnThumbNailKeyDown, c,
                         [this](short& index, short& code, short& shift, FilePtr&, qint32&, qint32&) {
                             events << QStringLiteral("KeyDown:%1:%2:%3").arg(index).arg(code).arg(shift);
                         });
    }
    ControlState& state() { return control.behaviours().state; }
    ConstituentParts& parts() { return control.behaviours().parts; }
    // The index is the cell number itself, and the tests count cells from 1 to 25.
    PictureBox* cell(int k) { return parts().picThumbNail[size_t(k)]; }
    void showPage(qint32 page) { control.behaviours().navigator().ShowPage(page); }
    void focus(int k)
    {
        cell(k)->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    // A key pressed and let go in a cell, with exactly these modifiers and no others.
    void pressKey(int k, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Sent directly to the cell, so the key arrives there even if the focus is elsewhere.
        // Posted events are not processed here; a test that needs them must do so itself.
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(cell(k), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(cell(k), &release);
    }
    // Sounds are told apart by their bytes, so any other sound played is not counted.
    int playedFocusSounds() const { return int(fakes.sound.played.count(focusSound())); }

    // The viewer is a recorder here.
    test::ScopedClass viewer{QStringLiteral("ZQV10.clsZQVViewerA"),
                             [](QWidget*) -> QObject* { return new RecordingViewer; }};
    FakeServices fakes;
    PictureFolder folder;
    // Must stay below fakes, which supplies its services and has to outlive it.
    ctlThumbViewA control{fakes.services()};
    QStringList events;
};

} // namespace vk::test
