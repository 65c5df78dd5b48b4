// SPDX-License-Identifier: MIT
#include "demo/Form1.h"

#include "demo/Module1.h"
#include "platform/AutomationError.h"
#include "platform/FileSystemObject.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "platform/QtServices.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <limits>

namespace {

// Left edges of the thumbnail columns, the same for both rows (twips).
constexpr std::array<int, Form1::ThumbsPerRow> ThumbLefts = {120, 2280, 4440, 6600, 8760, 10920, 13080};
// Both rows share the column lefts, so a box's row decides its top edge: boxes 0 to 6 sit at this
// top, 7 to 13 at BottomRowTop. The large picture and the column of controls lie between them.
constexpr int TopRowTop = 120;
constexpr quint32 WindowColour = 0x80000005; // the system window colour
constexpr int BottomRowTop = 9120;
constexpr int ThumbWidth = 2055;
// Used by box 0 alone. It ends at 120 + 1935 = 2055, which leaves 225 twips to the second column
// at 2280; box 7, below it in the same column, ends at 2175 and leaves 105.
constexpr int FirstThumbWidth = 1935;
constexpr int ThumbHeight = 1815;

// The window is large enough for every part with the same margin as on the left and top.
constexpr int FormWidth = 13080 + ThumbWidth + 120;
constexpr int FormHeight = BottomRowTop + ThumbHeight + 120;

QPushButton* makeButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    return button;
}

} // namespace

// Builds every part as a child of the window, so Qt deletes them with it and the member pointers
// own nothing. No folder is read here: m_files stays empty until Command1_Click runs.
Form1::Form1(QString startFolder, vk::MessageBoxService* messages, QWidget* parent)
    : QWidget(parent), m_startFolder(std::move(startFolder)), m_messages(messages)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Thumb Nail View"));
    // m_messages is the pointer showMessage uses in either case; m_ownMessages is filled only when
    // the caller brought no service, and then keeps the fallback alive as long as the window.
    if (!m_messages) {
        m_ownMessages = std::make_unique<vk::QtMessageBox>();
        m_messages = m_ownMessages.get();
    }
    resize(vk::twipsToPixels(FormWidth), vk::twipsToPixels(FormHeight));

    for (int k = 0; k < ThumbCount; ++k) {
        auto* box = new vk::PictureBox(this);
        box->setObjectName(QStringLiteral("thumb"));
        // All fourteen boxes carry the same object name, so this property is what tells them apart
        // from outside.
        box->setProperty("Index", k);
        const int column = k % ThumbsPerRow;
        box->Move(ThumbLefts[size_t(column)], k < ThumbsPerRow ? TopRowTop : BottomRowTop,
                  k == 0 ? FirstThumbWidth : ThumbWidth, ThumbHeight);
        // In the window colour, so an empty box still shows where a picture will go.
        box->setBackColor(WindowColour);
        m_thumbs[size_t(k)] = box;
    }
    m_picture1 = new vk::PictureBox(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->Move(3240, 2160, 6495, 6015);
    m_picture1->setBackColor(WindowColour);

    // The controls stand in a column on the right, between the two rows of thumbnails.
    m_text1 = new vk::TextBox(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    // Text1 holds the current position and is the only place it is kept. From 7, the first ">"
    // shows file 8 large, files 1 to 7 above it and 9 to 15 below.
    m_text1->setText(QStringLiteral("7"));
    m_text1->Move(13080, 2160, 2055, 315);

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    vk::moveTwips(m_label1, 13080, 2595, 2055, 315);

    m_command2[0] = makeButton(QStringLiteral("Command2"), QStringLiteral("<"), this);
    m_command2[1] = makeButton(QStringLiteral("Command2"), QStringLiteral(">"), this);
    for (int index = 0; index < 2; ++index) {
        m_command2[size_t(index)]->setProperty("Index", index);
        vk::moveTwips(m_command2[size_t(index)], index == 0 ? 13080 : 14160, 3030, 975, 375);
        // The clicked signal does not say which button sent it, so each connection captures its
        // own index by value.
        connect(m_command2[size_t(index)], &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
    }
    m_command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("INIT"), this);
    vk::moveTwips(m_command1, 13080, 3525, 2055, 375);
    connect(m_command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    m_command3 = makeButton(QStringLiteral("Command3"), QStringLiteral("sorted files"), this);
    vk::moveTwips(m_command3, 13080, 4020, 2055, 375);
    connect(m_command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    vk::moveTwips(m_list1, 13080, 4515, 2055, 4380);
}

// Defined here because m_ownMessages points to a class the header only forward-declares, and
// deleting it needs the complete type.
Form1::~Form1() = default;

int Form1::showMessage(const QString& prompt) { return m_messages->show(prompt, vk::OKOnly, QString()); }

// Fills m_files in the folder's own order, which is the order Command2_Click pages through. A
// folder that cannot be opened is reported, and the earlier array and list stay as they were.
void Form1::Command1_Click()
{
    vk::FolderPtr folder;
    try {
        folder = vk::FileSystemObject().GetFolder(m_startFolder);
    } catch (const vk::AutomationError& error) {
        showMessage(error.description());
        return;
    }
    showMessage(QString::number(folder->Count()));
    const QList<vk::FilePtr>& listed = folder->Files();
    // Sized before the loop, so positions not reached yet hold null pointers, which fileAt passes
    // on and showFile draws as cleared boxes.
    m_files = QList<vk::FilePtr>(listed.size());
    m_list1->clear();
    m_counter = 1;
    for (const vk::FilePtr& file : listed) {
        QCoreApplication::processEvents();
        const QString line = QStringLiteral("%1 ; %2").arg(m_counter).arg(file->Name());
        setWindowTitle(line);
        m_list1->addItem(line);
        m_files[m_counter - 1] = file;
        ++m_counter;
    }
    setWindowTitle(QString::number(m_counter));
}

void Form1::Command2_Click(int index)
{
    // Text that is not a number converts to 0, so ">" then goes to position 1 and "<" to -1.
    const qint64 current = m_text1->Text().trimmed().toLongLong();
    const qint64 next = current + (index == 0 ? -1 : 1);
    // Keeps the position within 16 bits: 40000 typed in and ">" give 32767. Positions below 1 or
    // past the last file are allowed and show cleared boxes.
    const int n = int(qBound(qint64(std::numeric_limits<qint16>::min()), next, qint64(std::numeric_limits<qint16>::max())));
    showFile(m_picture1, n);
    for (int k = 0; k < ThumbsPerRow; ++k)
        showFile(m_thumbs[size_t(k)], n - ThumbsPerRow + k);
    // The lower row continues after the large picture: with n = 8, k = 7 gives position 9 and k =
    // 13 gives 15. Position 8 itself is skipped, as Picture1 shows it.
    for (int k = ThumbsPerRow; k < ThumbCount; ++k)
        showFile(m_thumbs[size_t(k)], n + k - (ThumbsPerRow - 1));
    m_text1->setText(QString::number(n));
    const vk::FilePtr file = fileAt(n);
    m_label1->setText(file ? file->Name() : QString());
}

void Form1::Command3_Click()
{
    StringArray paths;
    try {
        paths = fileList(m_startFolder, FileListMode::Paths);
    } catch (const vk::AutomationError& error) {
        showMessage(error.description());
        return;
    }
    const int count = paths.UBound();
    showMessage(QString::number(count));
    // Replaces the listed files with null entries, so paging shows cleared boxes and an empty
    // label until Command1_Click fills the array again. List1 keeps its old lines.
    m_files = QList<vk::FilePtr>(count);
    // The sorted list is not kept: the loop only counts through it.
    for (m_counter = 1; m_counter <= count; ++m_counter)
        QCoreApplication::processEvents();
}

vk::FilePtr Form1::fileAt(int position) const
{
    // Callers pass positions without checking them. With 15 files and n = 15, the lower row asks
    // for 16 to 22 and gets null for each.
    if (position < 1 || position > m_files.size())
        return {};
    return m_files[position - 1];
}

void Form1::showFile(vk::PictureBox* box, int position) const
{
    // Cleared before anything can return early, so no earlier picture stays behind when the
    // position is empty or the file cannot be decoded.
    box->Cls();
    const vk::FilePtr file = fileAt(position);
    if (!file)
        return;
    const vk::Picture picture = vk::Picture::tryLoad(*file, nullptr, m_pictureKinds);
    if (picture.isNull())
        return;
    box->PaintWhole(picture, m_pictureFit);
}

// A part that lets its clicks through (the label) is not the background.
bool Form1::isBackground(const QMouseEvent& event) const
{
    const QPoint pos = event.position().toPoint();
    // The rectangle test matters on release: while a button is held, Qt keeps sending mouse events
    // to the pressed widget even when the pointer has left the window.
    return event.button() == Qt::LeftButton && rect().contains(pos) && !childAt(pos);
}

void Form1::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that the release of the same button comes here too.
    if (isBackground(*event))
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    // The handler is optional, and calling an empty std::function would throw.
    if (isBackground(*event) && m_backgroundClick)
        m_backgroundClick();
    QWidget::mouseReleaseEvent(event);
}
