// SPDX-License-Identifier: MIT
#include "core/ConstituentParts.h"

#include "core/PartGeometry.h"
#include "platform/Visibility.h"
#include "platform/ColourValue.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QTreeView>

namespace vk {

namespace {

// Builds the child widgets, image lists, timer and pop-up menus of the control in one pass, at
// fixed design positions, and leaves plain pointers to them in the struct's fields. Small helpers
// each create one part, give it its object name and set its starting state. The constructor calls
// them container first, because a part needs its parent to exist, and ends with createMenus, which
// needs only the owner. Several arrays and lists get just their element 0 here, and no signal is
// connected, so behaviour has to be attached afterwards.
constexpr quint32 DarkGrey = 0x00404040;
constexpr quint32 LightGrey = 0x00C0C0C0;
constexpr quint32 WindowColour = 0x80000005;

// Hands back the pointer it was given, with its exact type, so that creating, naming and storing a
// part fit in one expression.
template <typename Part> Part* named(Part* part, const QString& name)
{
    part->setObjectName(name);
    return part;
}

// What a screen reader calls the part.
template <typename Part> Part* spoken(Part* part, const QString& name)
{
    part->setAccessibleName(name);
    return part;
}

// A picture box that shows a picture to look at, as a screen reader should present it.
PictureBox* graphic(PictureBox* box, const QString& name)
{
    box->setAccessibleRole(QAccessible::Graphic);
    return spoken(box, name);
}

// The one place where picture boxes are made, so each of them has a position, a back colour and an
// explicit visibility before the constructor goes on.
PictureBox* pictureBox(QWidget* parent, const QString& name, int l, int t, int w, int h, quint32 back,
                       Visibility visibility)
{
    auto* box = named(new PictureBox(parent), name);
    box->Move(l, t, w, h);
    box->setBackColor(back);
    box->Cls();
    // Set explicitly even when hidden: Qt shows a child along with its parent unless the child was
    // itself hidden, so without this call a hidden box would appear with its tab container.
    box->setVisible(visibility == Visibility::Shown);
    return box;
}

// Shapes start hidden, with a solid fill and a border width of 2; callers choose just the place
// and the two colours.
Shape* shape(QWidget* parent, const QString& name, int l, int t, int w, int h, quint32 border, quint32 fill)
{
    auto* s = named(new Shape(parent), name);
    s->Move(l, t, w, h);
    s->setBorderColor(border);
    s->setBorderWidth(2);
    s->setFillColor(fill);
    s->setFillSolid(true);
    s->setVisible(false);
    return s;
}

// Adds the headers in the order of columns, so a name's place in that list decides its column. The
// list starts hidden and needs an explicit show later.
ListView* listView(QWidget* parent, const QString& name, int l, int t, int w, int h, const QStringList& columns)
{
    auto* list = named(new ListView(parent), name);
    list->Move(l, t, w, h);
    for (const QString& column : columns)
        list->addColumnHeader(column);
    list->setVisible(false);
    return list;
}

ImageList* imageList(QObject* owner, const QString& name) { return named(new ImageList(owner), name); }

// Turns "toolbar/sounds.gif" into ":/vuekit07/toolbar/sounds.gif", a path into Qt's compiled-in
// resources. A file that is absent or unreadable gives a null QImage and no error, so a wrong name
// goes unnoticed here.
QImage resourceImage(const QString& name) { return QImage(QStringLiteral(":/vuekit07/") + name); }

} // namespace

// The control is the parent of the tab container and the owner of the image lists, the timer and
// the menus; the other parts hang below the tab container. Keep the order when adding parts: a
// container before its contents, and ImageList1 before the toolbar that takes its pictures.
ConstituentParts::ConstituentParts(QWidget* control)
{
    tabContainer = named(new TabContainer(control), QStringLiteral("tabContainer"));
    tabContainer->Move(0, 0, 12555, 10575);
    // Comes before the loop, which addresses pages 0 to 3.
    tabContainer->setTabCount(TabPage::Count);
    // The position in this array is the page number, so the order must follow TabPage: 2 is
    // Basket. A page added to the enum but not here still compiles and leaves a null caption.
    const char* tabCaptions[TabPage::Count] = {"Thumbnails", "Files", "Basket", "Bookmarks"};
    for (int i = 0; i < TabPage::Count; ++i) {
        tabContainer->setTabCaption(i, QLatin1String(tabCaptions[i]));
        tabContainer->setTabAccessibleName(i, QLatin1String(tabCaptions[i]));
    }
    tabContainer->setTabHeight(DefaultTabHeight);

    picThumbContainer1 = pictureBox(tabContainer, QStringLiteral("picThumbContainer1"), PageLeft, PageTop, 10935, 9405,
                                    DarkGrey, Visibility::Hidden);
    // Disabling a Qt parent disables its children too, so nothing in the grid takes input until
    // the container is enabled.
    picThumbContainer1->setEnabled(false);
    picThumbContainer1->setAccessibleRole(QAccessible::Grouping);
    spoken(picThumbContainer1, QStringLiteral("Thumbnails"));
    // Colours keep red in the lowest byte, as BasketStripRed does: border 0x0000C000 is green and
    // fill 0x0000FFFF is red plus green, so yellow. Elements above 0 are still null after this
    // constructor.
    picBorder[0] = shape(picThumbContainer1, QStringLiteral("picBorder(0)"), FirstCellLeft, 2280, 2055, 1815, 0x0000C000,
                         0x0000FFFF);
    // Shares its top left corner with picThumbNail(0) and is larger, 2175 by 1935 against 1995 by
    // 1800, so it extends 180 past the right edge and 135 past the bottom.
    Border = shape(picThumbContainer1, QStringLiteral("Border"), FirstCellLeft, CellTemplateTop, 2175, 1935, 0x000000FF,
                   0x0080C0FF);
    // Marked shown, yet it stays out of sight for as long as its container is hidden.
    picThumbNail[0] = pictureBox(picThumbContainer1, QStringLiteral("picThumbNail(0)"), FirstCellLeft, CellTemplateTop,
                                 1995, 1800, LightGrey, Visibility::Shown);
    // Qt stacks a new sibling on top, so the magnifier lies above picThumbNail(0). A picture box
    // added to this container later covers it unless the magnifier is raised.
    picMagnifier = pictureBox(picThumbContainer1, QStringLiteral("picMagnifier"), 6120, 6000, 2895, 2055, WindowColour,
                              Visibility::Hidden);
    graphic(picMagnifier, QStringLiteral("Magnifier"));

    picThumbContainer1RightBuddy = pictureBox(tabContainer, QStringLiteral("picThumbContainer1RightBuddy"), 11040, 360,
                                              StripWidth, 9375, WindowColour, Visibility::Shown);
    // Index 0 is previous and 1 is next; the names, the positions and the focus order below all
    // rely on it.
    const char* navigatorNames[] = {"Previous page", "Next page"};
    for (int i = 0; i < 2; ++i) {
        GraphicalButton* button = named(new GraphicalButton(picThumbContainer1RightBuddy),
                                        QStringLiteral("cmdPageNavigator(%1)").arg(i));
        spoken(button, QLatin1String(navigatorNames[i]));
        // Leaves room for the go-to box: the upper button ends at 3240 + 375 = 3615, the box runs
        // from 3840 to 4215, and the lower button starts at 4320.
        button->Move(120, i == 0 ? 3240 : 4320, 375, 375);
        cmdPageNavigator[size_t(i)] = button;
    }
    txtGoToPage = named(new TextBox(picThumbContainer1RightBuddy), QStringLiteral("txtGoToPage"));
    txtGoToPage->Move(120, 3840, 375, 375);
    // Four characters, so 9999 is the highest page number that can be typed.
    txtGoToPage->setMaxLength(4);
    spoken(txtGoToPage, QStringLiteral("Go to page"))->setAccessibleDescription(
        QStringLiteral("Type a page number and press Enter"));
    // The focus order runs previous, go-to box, next, as the strip shows them.
    QWidget::setTabOrder(cmdPageNavigator[0], txtGoToPage);
    // Each call puts its second widget right behind its first, so the pairs form a chain and
    // belong in front-to-back order.
    QWidget::setTabOrder(txtGoToPage, cmdPageNavigator[1]);

    // Starts 600 to the right of the navigator strip, with the same top and height, and ends at
    // 11640 + 700 = 12340, inside the container's width of 12555.
    picThumbBasket1 = pictureBox(tabContainer, QStringLiteral("picThumbBasket1"), 11640, 360, 700, 9375, BasketStripGreen,
                                 Visibility::Hidden);
    spoken(picThumbBasket1, QStringLiteral("Basket"));
    imgBasketIcon = named(new QLabel(picThumbBasket1), QStringLiteral("imgBasketIcon"));
    // QLabel is a plain Qt widget without the Move method of the other parts, so a free function
    // places it.
    moveTwips(imgBasketIcon, 0, 0, 735, 615);
    imgBasketIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    StatusBar1 = named(new StatusBar(tabContainer), QStringLiteral("StatusBar1"));
    StatusBar1->Move(120, 9960, 10815, 375);
    // Panels are numbered from 1 in the order they are added, so these three calls must follow
    // StatusPanel; the slide show text belongs to the second.
    StatusBar1->addPanel(2000);
    StatusBar1->addPanel(2500, QLatin1String(SlideShowPanelText));
    StatusBar1->addPanel(7000);

    ImageList1 = imageList(control, QStringLiteral("ImageList1"));
    ImageList1->setMaskColor(LightGrey);
    // The order of adding fixes the numbers used for the toolbar below, from 1: magnifier 1,
    // sounds 2, slide show 3.
    ImageList1->add(resourceImage(QStringLiteral("toolbar/magnifier.gif")));
    ImageList1->add(resourceImage(QStringLiteral("toolbar/sounds.gif")));
    ImageList1->add(resourceImage(QStringLiteral("toolbar/slideshow.bmp")));

    tbThumbToolbar = named(new Toolbar(tabContainer), QStringLiteral("tbThumbToolbar"));
    tbThumbToolbar->Move(11040, 9840, 1215, 330);
    tbThumbToolbar->addButton(ToolbarKey::Magnifier, ImageList1->pixmap(1), QStringLiteral("Click here to toggle magnifier."));
    tbThumbToolbar->addButton(ToolbarKey::Sounds, ImageList1->pixmap(2), QStringLiteral("Click here to toggle sounds."));
    tbThumbToolbar->addButton(ToolbarKey::SlideShow, ImageList1->pixmap(3), QStringLiteral("Click here for slide show."));
    // The buttons are looked up by key and the result is used at once, so each key must have been
    // added before this point.
    spoken(tbThumbToolbar->button(ToolbarKey::Magnifier), QStringLiteral("Magnifier"));
    spoken(tbThumbToolbar->button(ToolbarKey::Sounds), QStringLiteral("Sounds"));
    spoken(tbThumbToolbar->button(ToolbarKey::SlideShow), QStringLiteral("Slide show"));

    tmrSlideShow = named(new QTimer(control), QStringLiteral("tmrSlideShow"));
    // The timer is not started here. A Qt timer started at interval 0 fires whenever the event
    // loop has no other events waiting, so set a real interval before starting it.
    tmrSlideShow->setInterval(0);

    // Shared by the file list and the basket list, so a column has the same position in both, from
    // File Name first to Tag last.
    const QStringList catalogueColumns = {QStringLiteral("File Name"), QStringLiteral("Created"), QStringLiteral("Modified"),
                                          QStringLiteral("Accessed"),  QStringLiteral("Size"),    QStringLiteral("Type"),
                                          QStringLiteral("Tag")};
    lvFileListView = listView(tabContainer, QStringLiteral("lvFileListView"), 120, 360, 10935, 5640, catalogueColumns);
    // Each preview starts below its list: this list ends at 360 + 5640 = 6000 and the preview
    // begins at 6480.
    lvPicturePreview = pictureBox(tabContainer, QStringLiteral("lvPicturePreview"), 120, 6480, 10935, 3525, WindowColour,
                                  Visibility::Hidden);
    lvBasketListView = listView(tabContainer, QStringLiteral("lvBasketListView"), 360, 360, 10575, 5880, catalogueColumns);
    lvBasketPreview = pictureBox(tabContainer, QStringLiteral("lvBasketPreview"), 360, 6600, 10935, 3525, WindowColour,
                                 Visibility::Hidden);
    // Left empty here, with neither pictures nor a mask colour, unlike ImageList1.
    ilBasketListView = imageList(control, QStringLiteral("ilBasketListView"));
    // Has four columns of its own, so column positions from the other two lists do not carry over.
    lvBookMarksListview = listView(tabContainer, QStringLiteral("lvBookMarksListview"), 120, 600, 9855, 5895,
                                   {QStringLiteral("Book Mark"), QStringLiteral("Page"), QStringLiteral("Thumbnail"),
                                    QStringLiteral("Tag")});
    lvBookmarkPreview = pictureBox(tabContainer, QStringLiteral("lvBookmarkPreview"), 600, 6720, 10935, 3525, WindowColour,
                                   Visibility::Hidden);
    // The list itself takes the focus, so it carries the name; each preview shows its list's picture.
    spoken(lvFileListView->view(), QStringLiteral("Files"));
    spoken(lvBasketListView->view(), QStringLiteral("Basket"));
    spoken(lvBookMarksListview->view(), QStringLiteral("Bookmarks"));
    for (PictureBox* preview : {lvPicturePreview, lvBasketPreview, lvBookmarkPreview})
        graphic(preview, QStringLiteral("Preview"));

    createMenus(control);
}

// Each pop-up menu is a root entry made with the owner, and addEntry appends its items in display
// order. The first text is the object name, the second the caption, where & marks the access key.
void ConstituentParts::createMenus(QObject* owner)
{
    mnuThumbNail = new MenuEntry(QStringLiteral("mnuThumbNail"), QStringLiteral("&Thumbnail Menu"), owner);
    MenuEntry* m = mnuThumbNail;
    mnuThumbNailOpen = m->addEntry(QStringLiteral("mnuThumbNailOpen"), QStringLiteral("&Open"));
    mnuThumbNailPreview = m->addEntry(QStringLiteral("mnuThumbNailPreview"), QStringLiteral("Pre&view"));
    mnuThumbNailProperties = m->addEntry(QStringLiteral("mnuThumbNailProperties"), QStringLiteral("&Properties"));
    mnuThumbNailRefresh = m->addEntry(QStringLiteral("mnuThumbNailRefresh"), QStringLiteral("Refresh"));
    mnuSep1 = m->addEntry(QStringLiteral("mnuSep1"), QStringLiteral("-"));
    mnuThumbNailPreviewMagnifier = m->addEntry(QStringLiteral("mnuThumbNailPreviewMagnifier"), QStringLiteral("&Magnifier On"));
    mnuThumbNailPreviewSounds = m->addEntry(QStringLiteral("mnuThumbNailPreviewSounds"), QStringLiteral("&Sounds Off"));
    // Uses L because Sounds already has S; access keys should stay distinct within one menu.
    mnuThumbNailPreviewSlideShow = m->addEntry(QStringLiteral("mnuThumbNailPreviewSlideShow"), QStringLiteral("S&lide Show"));
    mnuSep111 = m->addEntry(QStringLiteral("mnuSep111"), QStringLiteral("-"));
    mnuThumbNailPreviewGoto = m->addEntry(QStringLiteral("mnuThumbNailPreviewGoto"), QStringLiteral("Go To "));
    // Entries added through g land in the Go To submenu, those added through m in the menu itself.
    MenuEntry* g = mnuThumbNailPreviewGoto;
    mnuThumbNailPreviewGotoFP = g->addEntry(QStringLiteral("mnuThumbNailPreviewGotoFP"), QStringLiteral("&First Page"));
    mnuThumbNailPreviewGotoPP = g->addEntry(QStringLiteral("mnuThumbNailPreviewGotoPP"), QStringLiteral("&Previous Page"));
    mnuThumbNailPreviewGotoNP = g->addEntry(QStringLiteral("mnuThumbNailPreviewGotoNP"), QStringLiteral("&Next Page"));
    mnuThumbNailPreviewGotoLP = g->addEntry(QStringLiteral("mnuThumbNailPreviewGotoLP"), QStringLiteral("&Last Page"));
    mnuPageSep1 = g->addEntry(QStringLiteral("mnuPageSep1"), QStringLiteral("-"));
    mnuThumbNailPreviewGotoOtherPage = g->addEntry(QStringLiteral("mnuThumbNailPreviewGotoOtherPage"), QStringLiteral("Other Page..."));
    mnuSep11 = m->addEntry(QStringLiteral("mnuSep11"), QStringLiteral("-"));
    mnuThumbNailPreviewBookmark = m->addEntry(QStringLiteral("mnuThumbNailPreviewBookmark"), QStringLiteral("Add Bookmark"));
    mnuSep2 = m->addEntry(QStringLiteral("mnuSep2"), QStringLiteral("-"));
    // Hidden along with the user entry below it, so that the menu does not end in a bare separator
    // while there are no user entries.
    mnuSep2->setVisible(false);
    MenuEntry* userTemplate = m->addEntry(QStringLiteral("mnuThumbNailUserMenuItems"), QStringLiteral("User Menu"));
    userTemplate->setVisible(false);
    // The list is empty until now, so the template becomes element 0 and real user entries follow
    // from 1.
    mnuThumbNailUserMenuItems.append(userTemplate);

    mnuFiles = new MenuEntry(QStringLiteral("mnuFiles"), QStringLiteral("Files Menu"), owner);
    mnuFilesPreview = mnuFiles->addEntry(QStringLiteral("mnuFilesPreview"), QStringLiteral("&Preview"));
    mnuFilesOpen = mnuFiles->addEntry(QStringLiteral("mnuFilesOpen"), QStringLiteral("&Open"));
    // R is the access key here, since Preview has taken P in this menu.
    mnuFilesProperties = mnuFiles->addEntry(QStringLiteral("mnuFilesProperties"), QStringLiteral("P&roperties"));

    mnuBasket = new MenuEntry(QStringLiteral("mnuBasket"), QStringLiteral("Basket Menu"), owner);
    mnuBasketRemove = mnuBasket->addEntry(QStringLiteral("mnuBasketRemove"), QStringLiteral("&Remove"));
    mnuBasketClear = mnuBasket->addEntry(QStringLiteral("mnuBasketClear"), QStringLiteral("&Clear"));

    // Remove and Clear have the same captions as in the basket menu; only the object names tell
    // them apart in a lookup.
    mnuBookmarks = new MenuEntry(QStringLiteral("mnuBookmarks"), QStringLiteral("Bookmarks Menu"), owner);
    mnuBookmarksRemove = mnuBookmarks->addEntry(QStringLiteral("mnuBookmarksRemove"), QStringLiteral("&Remove"));
    mnuBookmarksClear = mnuBookmarks->addEntry(QStringLiteral("mnuBookmarksClear"), QStringLiteral("&Clear"));
    mnuBookmarksSep1 = mnuBookmarks->addEntry(QStringLiteral("mnuBookmarksSep1"), QStringLiteral("-"));
    mnuBookmarksExportFile = mnuBookmarks->addEntry(QStringLiteral("mnuBookmarksExportFile"), QStringLiteral("Export to file"));
    mnuBookmarksImportFile = mnuBookmarks->addEntry(QStringLiteral("mnuBookmarksImportFile"), QStringLiteral("Import from file"));
}

} // namespace vk
