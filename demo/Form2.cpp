// SPDX-License-Identifier: MIT
#include "demo/Form2.h"

#include "control/ctlThumbViewA.h"
#include "demo/FolderList.h"
#include "platform/AutomationError.h"
#include "platform/ColourValue.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "platform/PropertyBag.h"
#include "platform/QtServices.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QHBoxLayout>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>

namespace {

// Names the group that the constructor seeds and then reads through the property bag; both must
// use the same name, or the control would not see the seeded values.
const QString SettingsGroup = QStringLiteral("ctlThumbViewA1");
constexpr quint32 LightBlue = 0x00FF8080u; // blue, green, red from the high byte down
constexpr int StatusBarTwips = 375;
constexpr int PanelTwips = 1440;
// Where the left panel sits and the gap between it and the control.
constexpr int PanelLeftTwips = 120;
// The same gap the fixed positions give: the panel ends at 120 + 3015 = 3135 and the control
// starts at 3240.
constexpr int PanelGapTwips = 105;

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vk::moveTwips(label, left, top, width, height);
    return label;
}

QListWidget* makeList(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    vk::moveTwips(list, left, top, width, height);
    return list;
}

vk::PictureBox* makePictureBox(QWidget* parent, const char* name, quint32 colour, int left, int top, int width,
                               int height)
{
    auto* box = new vk::PictureBox(parent);
    box->setObjectName(QLatin1String(name));
    box->Move(left, top, width, height);
    box->setBackColor(colour);
    return box;
}

// Paints the picture over the whole box, stretched or with its shape kept as the control's
// settings say, decoded at the size it is drawn.
void paintFilling(vk::PictureBox* box, const vk::Picture& picture, vk::PictureFit fit)
{
    // With the shape kept, a picture need not cover the whole box, so the previous one is cleared
    // first.
    box->Cls();
    box->PaintWhole(picture, fit);
}

} // namespace

// The order matters: the control must exist before buildParts places it, the settings group must
// be seeded before ReadProperties reads it, and the events are connected last, so whatever the
// control raises while reading its settings does not reach the form's handlers. The folder is not
// set until Form_Load.
Form2::Form2(QSettings& settings, const vk::Services& controlServices, vk::MessageBoxService* messageBox,
             QWidget* parent)
    : QMainWindow(parent), m_messageBox(messageBox), m_pictureFit(vk::pictureFitFor(controlServices.thumbnails))
{
    if (!m_messageBox) {
        m_ownMessageBox = std::make_unique<vk::QtMessageBox>();
        m_messageBox = m_ownMessageBox.get();
    }
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Thumb Control"));
    setWindowIcon(ctlThumbViewA::toolboxPicture());
    // Made without a parent; buildParts hands it to the central widget, which then owns it.
    m_control = new ctlThumbViewA(controlServices);
    m_pictureKinds = controlServices.thumbnails.pictureKinds;
    buildParts(controlServices.thumbnails.scalingLayout);

    // The demo's saved settings: silent, no thumbnail menu, empty tab captions; every other
    // setting takes its read default. A settings file that holds the group is read as it is.
    if (!settings.childGroups().contains(SettingsGroup)) {
        settings.beginGroup(SettingsGroup);
        settings.setValue(QStringLiteral("sounds"), false);
        settings.setValue(QStringLiteral("menuthumbnail"), false);
        settings.setValue(QStringLiteral("tabthumbnailscaption"), QString());
        settings.setValue(QStringLiteral("tabfilescaption"), QString());
        settings.setValue(QStringLiteral("tabbasketcaption"), QString());
        settings.setValue(QStringLiteral("tabbookmarkscaption"), QString());
        settings.endGroup();
        // Writes the seeded values to permanent storage now, not at some later point.
        settings.sync();
    }
    vk::SettingsPropertyBag bag(settings, SettingsGroup);
    m_control->ReadProperties(bag);
    connectEvents();
}

Form2::~Form2() = default;

// Places every part at its fixed twips position first. When the control follows the window size,
// layOutFollowing then takes over the placing of the panel and the control, so it has to run after
// both exist.
void Form2::buildParts(bool controlFollowsSize)
{
    auto* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form2Client"));
    setCentralWidget(central);

    m_control->setParent(central);
    m_control->setObjectName(QStringLiteral("ctlThumbViewA1"));
    // The control ends at 10335 twips and the panel beside it at 10575, which is why the window
    // height at the end is worked out from the panel.
    vk::moveTwips(m_control, 3240, 0, 12255, 10335);

    m_picture1 = makePictureBox(central, "Picture1", LightBlue, 120, 0, 3015, 10575);
    // The panel's parts are sized for an 8-point font: the captions fit their buttons.
    QFont panelFont = m_picture1->font();
    // Set on the panel before its children are made; they inherit it through Qt's font
    // propagation.
    panelFont.setPointSize(8);
    m_picture1->setFont(panelFont);
    m_dir1 = new FolderList(m_picture1);
    m_dir1->Move(120, 120, 2775, 1890);
    m_picture2 = makePictureBox(m_picture1, "Picture2", vk::SystemWindowColour, 120, 2400, 2775, 2055);
    m_label2 = makeLabel(m_picture1, "Label2", QStringLiteral("Label2"), 120, 4560, 2775, 375);
    m_picture3 = makePictureBox(m_picture1, "Picture3", vk::SystemWindowColour, 120, 5040, 2775, 975);
    m_label1 = makeLabel(m_picture1, "Label1", QStringLiteral("Basket Add Remove"), 120, 6120, 2295, 255);
    m_list1 = makeList(m_picture1, "List1", 120, 6360, 2775, 645);
    m_list2 = makeList(m_picture1, "List2", 120, 7080, 2775, 450);
    m_list3 = makeList(m_picture1, "List3", 120, 7680, 2775, 1230);

    struct Button {
        const char* caption;
        int left, top, width, height;
    };
    // The row order fixes the numbering: row 0 becomes Command1, row 4 Command5. A row moved here
    // also changes which handler its button gets, since the connections below go by index.
    static constexpr Button buttons[5] = {{"goto thumb", 120, 9120, 975, 255},
                                          {"BASKET LV", 1200, 9120, 1095, 255},
                                          {"pic a", 2400, 9120, 495, 255},
                                          {"get file a", 120, 9480, 855, 255},
                                          {"bookmarks lv", 1320, 9480, 1335, 255}};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[i].caption), m_picture1);
        button->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        vk::moveTwips(button, buttons[i].left, buttons[i].top, buttons[i].width, buttons[i].height);
        m_commands[i] = button;
    }
    connect(m_commands[0], &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(m_commands[1], &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(m_commands[3], &QPushButton::clicked, this, &Form2::Command4_Click);
    connect(m_commands[4], &QPushButton::clicked, this, &Form2::Command5_Click);

    // Three panels of 1440 twips; the third holds a fixed date.
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(vk::twipsToPixels(StatusBarTwips));
    const QString panelTexts[3] = {QString(), QString(), QStringLiteral("26-Nov-2010")};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(panelTexts[i], bar);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFixedWidth(vk::twipsToPixels(PanelTwips));
        bar->addWidget(panel);
    }

    // The only route from the folder list to the control. Both the user's choice and Form_Load's
    // setPath come through here, so errors from either are handled in setControlPath.
    connect(m_dir1, &FolderList::Change, this, [this] { setControlPath(m_dir1->Path()); });
    if (controlFollowsSize)
        layOutFollowing(central);

    // Unmaximised, the window just holds its parts: the control's right edge and the panel's bottom.
    resize(vk::twipsToPixels(3240 + 12255 + 120),
           vk::twipsToPixels(10575) + menuBar()->sizeHint().height() + vk::twipsToPixels(StatusBarTwips));
}

void Form2::layOutFollowing(QWidget* central)
{
    // The panel keeps its size and scrolls where the window is too low for it; the control takes
    // the rest of the window and scales its layout to it.
    auto* panel = new QScrollArea(central);
    panel->setObjectName(QStringLiteral("Picture1Scroller"));
    panel->setFrameShape(QFrame::NoFrame);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area becomes the panel's parent and owner. As widgetResizable is left off, the
    // panel keeps its own size and the area scrolls over it.
    panel->setWidget(m_picture1);
    // Room for the vertical scroll bar is added to the panel's width. Without it the bar would
    // cover the panel's right edge, which could not be reached because horizontal scrolling is
    // off.
    panel->setFixedWidth(m_picture1->width() + panel->verticalScrollBar()->sizeHint().width());
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(vk::twipsToPixels(PanelLeftTwips), 0, 0, 0);
    layout->setSpacing(vk::twipsToPixels(PanelGapTwips));
    layout->addWidget(panel);
    // The panel's width is fixed, so all extra width goes to the control.
    layout->addWidget(m_control, 1);
}

// Takes the number in the button's object name, 1 to 5, and returns null for others; Command(4) is
// m_commands[3].
QPushButton* Form2::Command(int number) const
{
    return number >= 1 && number <= 5 ? m_commands[number - 1] : nullptr;
}

// Connects the control's events to the form's display parts. The arguments come by reference and
// an assignment would go back to the control; these handlers only read them. Label2 is shared by
// the focus, page and scan events, so it shows whichever came last.
void Form2::connectEvents()
{
    ctlThumbViewA* c = m_control;
    connect(c, &ctlThumbViewA::OnThumbNailGotGocus, this, [this](vk::FilePtr& file) {
        // Without a file the preview and its caption keep what they showed before.
        if (!file)
            return;
        paintFilling(m_picture2, vk::Picture::tryLoad(*file, nullptr, m_pictureKinds), m_pictureFit);
        m_label2->setText(file->Name());
    });
    connect(c, &ctlThumbViewA::OnThumbNailMouseDown, this,
            [this](short&, short&, short&, float&, float&, vk::FilePtr& file, qint32& thumb, qint32& tag) {
                if (!file)
                    return;
                // List3 is emptied first by each handler that writes to it, so it describes the
                // latest event only. This one returns before clearing when there is no file, which
                // leaves the earlier event on show.
                m_list3->clear();
                m_list3->addItem(QStringLiteral("OnThumbNailMouseDown"));
                m_list3->addItem(QStringLiteral("Pages : ") + m_control->Pages().toString());
                m_list3->addItem(QStringLiteral("Files : ") + m_control->Count().toString());
                m_list3->addItem(file->Path());
                m_list3->addItem(QString::number(thumb));
                m_list3->addItem(QString::number(tag));
            });
    connect(c, &ctlThumbViewA::OnThumbNailKeyDown, this,
            [this](short&, short& keyCode, short&, vk::FilePtr&, qint32&, qint32&) {
                m_list3->clear();
                m_list3->addItem(QStringLiteral("OnThumbNailKeyDown"));
                m_list3->addItem(QString::number(keyCode));
            });
    connect(c, &ctlThumbViewA::SelectedThumbNailImage, this,
            [this](vk::Picture& image) { paintFilling(m_picture3, image, m_pictureFit); });
    connect(c, &ctlThumbViewA::OnPageSelection, this,
            [this](qint32& page) { m_label2->setText(QString::number(page)); });
    // The folder list is locked while a scan runs, so the user cannot choose another folder in the
    // middle of one. AfterProcessing unlocks it; the two error paths do so too, because a failed
    // scan may never raise that event.
    connect(c, &ctlThumbViewA::BeforProcessing, this, [this] { m_dir1->setEnabled(false); });
    connect(c, &ctlThumbViewA::WhileProcessing, this, [this](vk::FilePtr& file) {
        if (file)
            m_label2->setText(file->Name());
    });
    connect(c, &ctlThumbViewA::AfterProcessing, this, [this] { m_dir1->setEnabled(true); });
    connect(c, &ctlThumbViewA::AddToBasket, this, [this](vk::FilePtr& file) {
        if (file)
            m_list1->addItem(file->Name());
    });
    connect(c, &ctlThumbViewA::RemoveFromBasket, this, [](vk::FilePtr&) {});
    connect(c, &ctlThumbViewA::AddToBookmarks, this, [this](vk::FilePtr& file) {
        m_list3->clear();
        m_list3->addItem(QStringLiteral("Bookmark add ") + (file ? file->Path() : QString()));
    });
    connect(c, &ctlThumbViewA::RemoveFromBookmarks, this, [this](vk::FilePtr& file) {
        m_list3->clear();
        m_list3->addItem(QStringLiteral("Bookmark remove ") + (file ? file->Path() : QString()));
    });
    // Shows caption and key joined by a comma, such as "Menu1,Key1", with the file's name as the
    // box title, or an empty title without a file.
    connect(c, &ctlThumbViewA::UserMenuItemClick, this, [this](QString& caption, QString& key, vk::FilePtr& file) {
        m_messageBox->show(caption + QLatin1Char(',') + key, vk::OKOnly, file ? file->Name() : QString());
    });
    connect(c, &ctlThumbViewA::MouseDown, this, [this](short& button, short&, float&, float&) {
        if (button == 1)
            beginDrag();
    });
    // With errors reported by signal only no call throws: the signal shows them instead.
    connect(c, &ctlThumbViewA::errorOccurred, this, [this](int, const QString& description, const QString& source) {
        // In the throwing mode the catch blocks around the calls report the error, so showing it
        // here as well would give the user two messages.
        if (!m_control->errorsBySignalOnly())
            return;
        m_dir1->setEnabled(true);
        showError(QStringLiteral("The control reported an error in %1.").arg(source), description);
    });
}

// The menu entries are added before the folder is set, because setPath raises Change and so starts
// the control's scan before it returns. If the folder equals the list's current one, Change is not
// raised and no scan starts.
void Form2::Form_Load(const QString& startFolder)
{
    m_control->UserMenuItems(QStringLiteral("Menu1"), QStringLiteral("Key1"));
    m_control->UserMenuItems(QStringLiteral("Menu2"), QStringLiteral("Key2"));
    // The folder list names the start folder, and its change sets the control's Path.
    m_dir1->setPath(startFolder);
    try {
        // A tool tip that cannot be made is only reported; the folder set above stays shown.
        m_control->ToolTipCreate(QStringLiteral("This is my Ballon Tool Tip"), QStringLiteral("Hi Title"));
    } catch (const vk::AutomationError& error) {
        showError(QStringLiteral("The tool tip cannot be made."), error.description());
    }
}

// Loads while the window is still hidden, so an error message can appear before the window does.
// The state is set before show, so that the window opens in it directly.
void Form2::loadAndShow(const QString& startFolder, Qt::WindowState state)
{
    Form_Load(startFolder);
    setWindowState(state);
    show();
}

void Form2::setControlPath(const QString& folder)
{
    try {
        m_control->setPath(folder);
    } catch (const vk::AutomationError& error) {
        // A scan that failed part-way leaves no AfterProcessing behind.
        m_dir1->setEnabled(true);
        showError(QStringLiteral("Cannot show the folder %1.").arg(folder), error.description());
    }
}

void Form2::showError(const QString& what, const QString& description)
{
    m_messageBox->show(what + QLatin1Char('\n') + description, vk::OKOnly | vk::Exclamation, windowTitle());
}

// Asks for cell 6 of page 3, the first cell of the second row with five cells to a row. When the
// control refuses with an AutomationError, for instance because it has too few pages, the user
// gets a message instead.
void Form2::Command1_Click()
{
    try {
        m_control->GoToThumbNail(3, 6);
    } catch (const vk::AutomationError& error) {
        showError(QStringLiteral("Cannot go to page 3, thumbnail 6."), error.description());
    }
}

// Shows each item's text in its own message box, counting from 1 as the list does. A missing view
// shows nothing.
void Form2::showListItems(const vk::ListView* view)
{
    if (!view)
        return;
    const vk::ListItems& items = view->listItems();
    // Counted afresh each time round: a message box lets the user change the list meanwhile.
    for (int i = 1; i <= items.Count(); ++i) {
        if (const vk::ListItem* item = items.Item(i))
            m_messageBox->show(item->Text(), vk::OKOnly, QString());
    }
}

void Form2::Command2_Click() { showListItems(m_control->BasketListviewObject()); }
void Form2::Command5_Click() { showListItems(m_control->BookmarksListviewObject()); }

// Index 1 is the first picture, as index 0 of the catalogue is never used. A thrown error leaves
// file null, so it ends in the same message as an entry that is null or has no path.
void Form2::Command4_Click()
{
    vk::FilePtr file;
    try {
        file = m_control->GetFileFromPicArray(1);
    } catch (const vk::AutomationError&) {
        // No catalogue yet, or one without a first entry.
    }
    // The null test has to come first, since Path is read through the pointer.
    if (!file || file->Path().isEmpty()) {
        m_messageBox->show(QStringLiteral("There is no picture: the folder shown holds none, or none was scanned yet."),
                           vk::OKOnly | vk::Information, QString());
        return;
    }
    m_messageBox->show(file->Path(), vk::OKOnly, QString());
}

// A manual drag of the whole control: its outline follows the pointer until the button is
// released. Nothing in the form takes a drop, so the control stays where it is.
void Form2::beginDrag()
{
    // Made on the first drag and reused after that. Its parent is the central widget, which is
    // also the control's parent, so the control's geometry can be copied to it without converting
    // coordinates.
    if (!m_dragOutline) {
        m_dragOutline = new QRubberBand(QRubberBand::Rectangle, centralWidget());
        m_dragOutline->setObjectName(QStringLiteral("DragOutline"));
    }
    m_dragOutline->setGeometry(m_control->geometry());
    m_dragOutline->show();
    m_dragOutline->raise();
    // The pointer's start is kept in screen coordinates and the outline's in the parent's;
    // eventFilter needs only the pointer's difference, so the two are never mixed.
    m_dragStart = QCursor::pos();
    m_dragOutlineStart = m_control->pos();
    // The filter sits on the application because the mouse events of a drag go to the control or
    // its child widgets, not to this form. A press during a running drag restarts the outline with
    // the filter already in place.
    if (!m_dragging)
        qApp->installEventFilter(this);
    m_dragging = true;
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (m_dragging) {
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            // Worked out from the start each time, not from the last move, so a move seen twice on
            // its way through parent widgets does not shift the outline twice. With the control at
            // (200, 0), a pointer going from (500, 300) to (530, 280) puts the outline at (230,
            // -20).
            m_dragOutline->move(m_dragOutlineStart + (move->globalPosition().toPoint() - m_dragStart));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The release of any button ends the drag. Removing the filter here stops the form
            // from seeing every event of the application until the next drag.
            m_dragOutline->hide();
            m_dragging = false;
            qApp->removeEventFilter(this);
        }
    }
    // The event is passed on, not consumed, so the control still receives the moves and the
    // release that the outline follows.
    return QMainWindow::eventFilter(watched, event);
}
