// SPDX-License-Identifier: MIT
#include "demo/Form2.h"

#include "control/ctlThumbViewA.h"
#include "platform/AutomationError.h"
#include "platform/PropertyBag.h"

#include <QCloseEvent>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const QString SettingsGroup = QStringLiteral("ctlThumbViewA1");
}

Form2::Form2(QSettings& settings, QWidget* parent) : QMainWindow(parent), m_settings(settings)
{
    setWindowTitle(QStringLiteral("Thumb Control"));
    setWindowIcon(ctlThumbViewA::toolboxPicture());
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    m_control = new ctlThumbViewA(central);
    layout->addWidget(m_control, 1);
    setCentralWidget(central);
    m_report = new QLabel(this);
    statusBar()->addWidget(m_report, 1);

    // The demo's first settings: silent, only the Thumbnails tab, no thumbnail menu; the
    // magnifier and slide-show switches on, so the toolbar shows.
    if (!m_settings.childGroups().contains(SettingsGroup)) {
        m_settings.beginGroup(SettingsGroup);
        m_settings.setValue(QStringLiteral("sounds"), false);
        m_settings.setValue(QStringLiteral("zoom"), true);
        m_settings.setValue(QStringLiteral("slideshowmode"), true);
        m_settings.setValue(QStringLiteral("menuthumbnail"), false);
        m_settings.setValue(QStringLiteral("tabthumbnailscaption"), QString());
        m_settings.setValue(QStringLiteral("tabfilescaption"), QString());
        m_settings.setValue(QStringLiteral("tabbasketcaption"), QString());
        m_settings.setValue(QStringLiteral("tabbookmarkscaption"), QString());
        m_settings.endGroup();
    }
    vk::SettingsPropertyBag bag(m_settings, SettingsGroup);
    m_control->ReadProperties(bag);

    connect(m_control, &ctlThumbViewA::WhileProcessing, this, [this](vk::FilePtr& file) {
        if (file)
            m_report->setText(file->Name());
    });
    connect(m_control, &ctlThumbViewA::OnPageSelection, this,
            [this](qint32& page) { m_report->setText(QStringLiteral("Page %1").arg(page)); });
}

void Form2::showFolder(const QString& folder)
{
    try {
        m_control->setPath(folder);
    } catch (const vk::AutomationError& error) {
        m_report->setText(QStringLiteral("Cannot show %1: %2").arg(folder, error.description()));
    }
}

void Form2::closeEvent(QCloseEvent* event)
{
    vk::SettingsPropertyBag bag(m_settings, SettingsGroup);
    m_control->WriteProperties(bag);
    QMainWindow::closeEvent(event);
}
