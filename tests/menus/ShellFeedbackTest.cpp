// SPDX-License-Identifier: MIT
#include "control/ControlBehaviours.h"
#include "control/ctlThumbViewA.h"
#include "core/ConstituentParts.h"
#include "core/ControlState.h"
#include "platform/PropertyBag.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PictureFolder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>

using namespace vk;
using vk::test::FakeServices;
using vk::test::PictureFolder;

namespace {

// Checks what the user is told when the desktop cannot open a file or show its properties. Each
// row of feedbackCases prepares a condition on the fake shell or on disk, names the action that
// meets it and gives the expected text. The test runs every row twice, with shellFailureMessages
// off and then on, and each time goes through open(), the row's arrange and run() in that order.
// For the opening actions it also checks whether the shell was asked first and whether the path
// was handed over.
enum class Action { MenuOpen, MenuProperties, FilesListDoubleClick, StatusPanelDoubleClick };

struct FeedbackCase {
    const char* name;
    Action action;
    // Called after open() and before the action, so a file it deletes was there when the folder
    // was scanned.
    std::function<void(FakeServices&, const QString& path)> arrange;
    const char* message; // the text the user is shown with the option on, or none
};

const QString NoApplication = QStringLiteral("no application is set to open files of the type JPEG image");
const QString Refused = QStringLiteral("the desktop did not accept the request to open it");

// With the option on, the conditions take hold at different points: a missing file is noticed
// before the shell is asked anything, cannotOpen is the shell's answer when asked, and failure
// comes back from the request itself. %1 becomes the file's path.
const FeedbackCase feedbackCases[] = {
    {"no application for the type", Action::MenuOpen, [](FakeServices& f, const QString&) { f.shell.cannotOpen = NoApplication; },
     "Cannot open \"%1\": no application is set to open files of the type JPEG image."},
    {"the desktop refuses", Action::FilesListDoubleClick, [](FakeServices& f, const QString&) { f.shell.failure = Refused; },
     "Cannot open \"%1\": the desktop did not accept the request to open it."},
    {"the file is gone", Action::MenuOpen, [](FakeServices&, const QString& path) { QFile::remove(path); },
     "Cannot open \"%1\": the file does not exist any more."},
    {"properties refused", Action::MenuProperties,
     [](FakeServices& f, const QString&) { f.shell.failure = QStringLiteral("no file manager answered"); },
     "Cannot show the properties of \"%1\": no file manager answered."},
    {"properties of a gone file", Action::StatusPanelDoubleClick, [](FakeServices&, const QString& path) { QFile::remove(path); },
     "Cannot show the properties of \"%1\": the file does not exist any more."},
    {"properties with no reason given", Action::MenuProperties,
     [](FakeServices& f, const QString&) { f.shell.fails = true; },
     "Cannot show the properties of \"%1\": the desktop did not carry it out."},
    {"open carried out", Action::MenuOpen, [](FakeServices&, const QString&) {}, nullptr},
    {"properties shown", Action::MenuProperties, [](FakeServices&, const QString&) {}, nullptr},
};

class ShellFeedback : public ::testing::TestWithParam<FeedbackCase> {
protected:
    void open(bool feedback)
    {
        fakes = std::make_unique<FakeServices>();
        folder = std::make_unique<PictureFolder>();
        folder->addJpegs(2);
        Services services = fakes->services();
        // The option is part of the services the control is built from, so it is set first, and
        // each setting gets its own control.
        services.thumbnails.shellFailureMessages = feedback;
        control = std::make_unique<ctlThumbViewA>(services);
        MemoryPropertyBag bag;
        bag.set(QStringLiteral("TabFiles"), true);
        bag.set(QStringLiteral("MenuThumbnail"), true);
        control->ReadProperties(bag);
        control->show();
        control->setPath(folder->path());
        ControlState& state = control->behaviours().state;
        // Both name the same picture: the menu reads one and the Files list the other, so each
        // action can expect the same path.
        state.CurrentFile = control->GetFileFromPicArray(1);
        state.FilesListFile = control->GetFileFromPicArray(1);
    }
    void run(Action action)
    {
        ConstituentParts& p = control->behaviours().parts;
        switch (action) {
        case Action::MenuOpen: p.mnuThumbNailOpen->trigger(); break;
        case Action::MenuProperties: p.mnuThumbNailProperties->trigger(); break;
        case Action::FilesListDoubleClick: emit p.lvFileListView->DblClick(); break;
        case Action::StatusPanelDoubleClick: emit p.StatusBar1->PanelDblClick(1); break;
        }
    }

    std::unique_ptr<FakeServices> fakes;
    std::unique_ptr<PictureFolder> folder;
    std::unique_ptr<ctlThumbViewA> control;
};

TEST_P(ShellFeedback, WhatTheDesktopCannotDoIsToldOnlyWithTheOption)
{
    const FeedbackCase& c = GetParam();
    for (const bool feedback : {false, true}) {
        SCOPED_TRACE(feedback ? "messages on" : "messages off");
        open(feedback);
        const QString path = folder->filePath(QStringLiteral("pic0001.jpg"));
        c.arrange(*fakes, path);
        run(c.action);
        const bool opening = c.action == Action::MenuOpen || c.action == Action::FilesListDoubleClick;
        if (!feedback || !c.message) {
            EXPECT_TRUE(fakes->messageBox.calls.isEmpty());
        } else {
            ASSERT_EQ(fakes->messageBox.calls.size(), 1);
            EXPECT_EQ(fakes->messageBox.calls.front().prompt, QString::fromUtf8(c.message).arg(path));
            EXPECT_EQ(fakes->messageBox.calls.front().style, OKOnly | Exclamation);
        }
        if (!opening)
            continue;
        // Off, the file goes to the desktop as it always did, nothing asked first; on, only
        // when the desktop can open it.
        const bool handedOver = !feedback || (c.message == nullptr || fakes->shell.failure == Refused);
        // A refused request still counts as handed over: the path is in opened although a message
        // is shown.
        EXPECT_EQ(fakes->shell.opened, handedOver ? QStringList{path} : QStringList{});
        // With messages on, a file that is gone is reported without asking the shell, so asked
        // stays empty; in the other opening rows it is asked.
        EXPECT_EQ(fakes->shell.asked.isEmpty(), !feedback || !QFile::exists(path));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShellFeedback, ::testing::ValuesIn(feedbackCases),
                         [](const ::testing::TestParamInfo<FeedbackCase>& info) {
                             // Google Test takes only letters, digits and underscores in these
                             // names, so the spaces go: "the file is gone" becomes
                             // "thefileisgone". Names must still differ once stripped.
                             std::string name;
                             for (const char* ch = info.param.name; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch)))
                                     name += *ch;
                             return name;
                         });

} // namespace
