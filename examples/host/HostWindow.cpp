// SPDX-License-Identifier: MIT
#include "HostWindow.h"

#include "control/ctlThumbViewA.h"
#include "platform/PropertyBag.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Puts the thumbnail control between a folder box and a status label, and turns the control's
// events into the label's text. A folder typed or chosen goes through showFolder to the control;
// the events set m_page, m_selected and m_clicked, and updateStatus rebuilds the label from them.
// The connections are made after ReadProperties, so events raised while the settings are read do
// not reach the window.
HostWindow::HostWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Pictures"));

    m_folder = new QLineEdit(this);
    m_folder->setPlaceholderText(QStringLiteral("Folder of pictures"));
    m_choose = new QPushButton(QStringLiteral("&Choose..."), this);
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(m_folder, 1);
    chooser->addWidget(m_choose);

    m_thumbs = new ctlThumbViewA(this);
    // The settings a host would keep for the control: the Files tab beside the thumbnails, and
    // no sounds.
    vk::MemoryPropertyBag settings;
    settings.set(QStringLiteral("TabFiles"), true);
    settings.set(QStringLiteral("Sounds"), false);
    m_thumbs->ReadProperties(settings);
    // The control is drawn for its design size; the window keeps it at least that large.
    m_thumbs->setMinimumSize(m_thumbs->size());

    m_status = new QLabel(QStringLiteral("Choose a folder."), this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(m_thumbs, 1);
    layout->addWidget(m_status);

    connect(m_choose, &QPushButton::clicked, this, &HostWindow::chooseFolder);
    connect(m_folder, &QLineEdit::returnPressed, this, [this] { showFolder(m_folder->text()); });

    // The control's events are synchronous calls with their arguments by reference.
    connect(m_thumbs, &ctlThumbViewA::BeforProcessing, this, [this] { m_choose->setEnabled(false); });
    connect(m_thumbs, &ctlThumbViewA::AfterProcessing, this, [this] { m_choose->setEnabled(true); });
    connect(m_thumbs, &ctlThumbViewA::OnPageSelection, this, [this](qint32& page) {
        m_page = page;
        updateStatus();
    });
    // Without a file the selection becomes empty. A new focus also drops the last click, so the
    // label goes back to "selected".
    connect(m_thumbs, &ctlThumbViewA::OnThumbNailGotGocus, this, [this](vk::FilePtr& file) {
        m_selected = file ? file->Name() : QString();
        m_clicked.clear();
        updateStatus();
    });
    // The name comes from the last focus event, so the label depends on focus being reported
    // before the click.
    connect(m_thumbs, &ctlThumbViewA::OnThumbNailClick, this, [this] {
        m_clicked = m_selected;
        updateStatus();
    });
}

void HostWindow::showFolder(const QString& folder)
{
    m_folder->setText(folder);
    // Cleared before setPath, since events raised during that call may already fill them for the
    // new folder.
    m_selected.clear();
    m_clicked.clear();
    try {
        m_thumbs->setPath(folder);
    } catch (const vk::AutomationError& error) {
        m_status->setText(QStringLiteral("Error %1: %2").arg(error.number()).arg(error.description()));
        // An error may end the load after BeforProcessing without AfterProcessing, which would
        // leave the button disabled.
        m_choose->setEnabled(true);
    }
}

QString HostWindow::statusText() const { return m_status->text(); }

void HostWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Folder of pictures"), m_folder->text());
    // A cancelled dialog gives an empty string; the current folder then stays.
    if (!folder.isEmpty())
        showFolder(folder);
}

void HostWindow::updateStatus()
{
    QString text = QStringLiteral("%1 pictures, page %2 of %3")
                       .arg(m_thumbs->Count().toInt())
                       .arg(m_page)
                       .arg(m_thumbs->Pages().toInt());
    // A click outranks the selection: focus on a.jpg ends the text with ", selected a.jpg", a
    // click on it with ", clicked a.jpg".
    if (!m_clicked.isEmpty())
        text += QStringLiteral(", clicked ") + m_clicked;
    else if (!m_selected.isEmpty())
        text += QStringLiteral(", selected ") + m_selected;
    m_status->setText(text);
}
