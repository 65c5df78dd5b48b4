// SPDX-License-Identifier: MIT
// A form whose control names a folder that is not there: neither uic's code nor a form loader
// may see an exception come out of the form's setup; the error comes by signal afterwards.
#include "control/ctlThumbViewA.h"
#include "platform/AutomationError.h"
#include "ui_BadPathForm.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QUiLoader>
#include <gtest/gtest.h>

namespace {

const QString FormFolder = QStringLiteral("/nonexistent/vuekit07-form-folder");

// The error of the form's folder, raised once the event loop has turned.
void expectFolderErrorLater(ctlThumbViewA& control)
{
    QSignalSpy errors(&control, &ctlThumbViewA::errorOccurred);
    EXPECT_EQ(control.Path(), FormFolder);
    EXPECT_EQ(errors.count(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors[0][0].toInt(), vk::AutomationError::PathNotFound);
    EXPECT_EQ(errors[0][2].toString(), QStringLiteral("Path"));
}

TEST(FormSetup, UicsCodeSetsABadPathWithoutAnException)
{
    QWidget form;
    Ui::BadPathForm ui;
    bool thrown = false;
    try {
        ui.setupUi(&form);
    } catch (const vk::AutomationError&) {
        thrown = true;
    }
    EXPECT_FALSE(thrown);
    ASSERT_NE(ui.ctlThumbViewA1, nullptr);
    expectFolderErrorLater(*ui.ctlThumbViewA1);
}

TEST(FormSetup, AFormLoaderSetsABadPathWithoutAnException)
{
    QFile file(QStringLiteral(VUEKIT07_BAD_PATH_FORM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(QStringLiteral(VUEKIT07_DESIGNER_PLUGIN)).absolutePath());
    ASSERT_TRUE(loader.availableWidgets().contains(QStringLiteral("ctlThumbViewA")));
    std::unique_ptr<QWidget> form;
    bool thrown = false;
    try {
        form.reset(loader.load(&file));
    } catch (const vk::AutomationError&) {
        thrown = true;
    }
    EXPECT_FALSE(thrown);
    ASSERT_NE(form, nullptr) << qPrintable(loader.errorString());
    auto* control = form->findChild<ctlThumbViewA*>(QStringLiteral("ctlThumbViewA1"));
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->designMode()) << "a control of a form loaded at run time";
    expectFolderErrorLater(*control);
}

// The guide's example: a window whose form names a missing folder, showing the error it reports.
class MyWindow : public QWidget {
public:
    MyWindow()
    {
        ui.setupUi(this);   // a bad Path in the form throws nothing
        connect(ui.ctlThumbViewA1, &ctlThumbViewA::errorOccurred, this, &MyWindow::showError);  // it comes here
    }
    void showError(int number, const QString&, const QString& source) { shown = source + QString::number(number); }
    Ui::BadPathForm ui;
    QString shown;
};

TEST(FormSetup, TheGuidesWindowShowsTheErrorOfItsForm)
{
    MyWindow window;
    EXPECT_TRUE(window.shown.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.shown, QStringLiteral("Path76"));
}

} // namespace
