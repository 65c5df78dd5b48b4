// SPDX-License-Identifier: MIT
#include "control/ConstituentParts.h"

#include "platform/OleColor.h"
#include "platform/Twips.h"

#include <QFile>
#include <QImage>

namespace vk {

namespace {

// Builds the widget tree of the control and its four context menus at fixed design positions, and
// keeps a pointer to what it makes in the fields the behaviours work through. The constructor goes
// from the outside in, since a part needs its container as parent, and calls createMenus last.
// Most panes start hidden, and nothing here connects a signal or loads a catalogue. The raw
// pointers own nothing: Qt parents delete the widgets, so the fields are valid only while the
// control lives.
constexpr quint32 DarkGrey = 0x00404040;
constexpr quint32 LightGrey = 0x00C0C0C0;
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Green = 0x00008000;
// The top bit marks an OLE system colour, with the low byte as its index: here 5, the window
// background. The other constants are plain values in the order 0x00BBGGRR, blue before red.
constexpr quint32 WindowColour = 0x80000005;

// Positions and sizes are in twips, 1/1440 inch, relative to the parent: at 96 dpi 15 twips make a
// pixel, so a width of 10935 comes to 729 pixels. Visibility is set last, once the box has its
// place and colour. An explicit setVisible(false) also keeps the box hidden when Qt later shows
// the parent, which would otherwise show its children too.
PictureBox* pictureBox(QWidget* parent, int l, int t, int w, int h, quint32 back, bool visible)
{
    auto* box = new PictureBox(parent);
    box->Move(l, t, w, h);
    box->setBackColor(back);
    box->Cls();
    box->setVisible(visible);
    return box;
}

// Frames start hidden with a solid fill and a border width of 2. Both colours are read blue first:
// the fill 0x0080C0FF is blue 80, green C0, red FF, a light orange.
Shape* shape(QWidget* parent, int l, int t, int w, int h, quint32 border, quint32 fill)
{
    auto* s = new Shape(parent);
    s->Move(l, t, w, h);
    s->setBorderColor(border);
    s->setBorderWidth(2);
    s->setFillColor(fill);
    s->setFillSolid(true);
    s->setVisible(false);
    return s;
}

// Columns are added in the order given, so the position in the list is the column's position in
// the view. The list is left without rows and hidden.
ListView* listView(QWidget* parent, int l, int t, int w, int h, const QStringList& columns)
{
    auto* list = new ListView(parent);
    list->Move(l, t, w, h);
    for (const QString& column : columns)
        list->addColumnHeader(column);
    list->setVisible(false);
    return list;
}

// The name is relative to the resource prefix: "toolbar/sounds.gif" becomes
// ":/vuekit07/toolbar/sounds.gif". A name that is not in the resources gives a null QImage and
// raises no error, so a mistyped one shows up only as a missing picture.
QImage resourceImage(const QString& name) { return QImage(QStringLiteral(":/vuekit07/") + name); }

} // namespace

ConstituentParts::ConstituentParts(QWidget* control)
{
    tabContainer = new TabContainer(control);
    tabContainer->Move(0, 0, 12555, 10575);
    // The count is set before the captions, and must agree with the length of the caption array
    // and the bound of the loop below: a fifth tab means changing all three.
    tabContainer->setTabCount(4);
    const char* tabCaptions[] = {"Thumbnails", "Files", "Basket", "Bookmarks"};
    for (int i = 0; i < 4; ++i)
        tabContainer->setTabCaption(i, QLatin1String(tabCaptions[i]));
    tabContainer->setTabHeight(300);

    picThumbContainer1 = pictureBox(tabContainer, 75, 350, 10935, 9405, DarkGrey, false);
    // Disabling a Qt widget disables its children too, including those created in it afterwards,
    // so the cells and the magnifier get no mouse or key input until the container is enabled.
    picThumbContainer1->setEnabled(false);
    // Only element 0 of picBorder and picThumbNail is made here. Element 1 has to stay null until
    // the cells are laid out, because RedrawPictures takes a null there to mean that nothing has
    // been drawn yet.
    picBorder[0] = shape(picThumbContainer1, 120, 2280, 2055, 1815, 0x0000C000, 0x0000FFFF);
    Border = shape(picThumbContainer1, 120, 120, 2175, 1935, 0x000000FF, 0x0080C0FF);
    picThumbNail[0] = pictureBox(picThumbContainer1, 120, 120, 1995, 1800, LightGrey, true);
    // Made after cell 0, so it lies above it: Qt stacks a later child over its earlier siblings.
    // Cells created after this point would in turn cover the magnifier unless it is raised.
    picMagnifier = pictureBox(picThumbContainer1, 6120, 6000, 2895, 2055, WindowColour, false);

    picThumbContainer1RightBuddy = pictureBox(tabContainer, 11040, 360, 615, 9375, WindowColour, true);
    for (int i = 0; i < 2; ++i) {
        cmdPageNavigator[size_t(i)] = new GraphicalButton(picThumbContainer1RightBuddy);
        // Index 0 is the upper button, previous, and index 1 the lower, next. The go-to box at
        // 3840 fits between them: the upper button ends at 3240 + 375 = 3615 and the lower begins
        // at 4320.
        cmdPageNavigator[size_t(i)]->Move(120, i == 0 ? 3240 : 4320, 375, 375);
    }
    txtGoToPage = new TextBox(picThumbContainer1RightBuddy);
    txtGoToPage->Move(120, 3840, 375, 375);
    // Four characters, so 9999 is the highest page number that can be typed.
    txtGoToPage->setMaxLength(4);
    // The focus order runs previous, go-to box, next, as the strip shows them.
    QWidget::setTabOrder(cmdPageNavigator[0], txtGoToPage);
    // Has to follow the call above: setTabOrder puts its second widget behind its first, so the
    // box must have its place before this button is put behind it.
    QWidget::setTabOrder(txtGoToPage, cmdPageNavigator[1]);

    picThumbBasket1 = pictureBox(tabContainer, 11640, 360, 700, 9375, Green, false);
    imgBasketIcon = new QLabel(picThumbBasket1);
    // QLabel is a plain Qt widget that takes pixels, hence the conversion here, where the other
    // parts are given twips through Move.
    imgBasketIcon->setGeometry(twipsToPixels(0, 0, 735, 615));
    imgBasketIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    StatusBar1 = new StatusBar(tabContainer);
    StatusBar1->Move(120, 9960, 10815, 375);
    StatusBar1->addPanel(2000);
    StatusBar1->addPanel(2500, QLatin1String(SlideShowPanelText));
    StatusBar1->addPanel(7000);

    ImageList1 = new ImageList(control);
    ImageList1->setMaskColor(LightGrey);
    // The order of these calls fixes the image numbers, which count from 1: the toolbar below asks
    // for pixmap(1) for the magnifier, 2 for sounds and 3 for the slide show. A new image belongs
    // at the end, or those numbers must change.
    ImageList1->add(resourceImage(QStringLiteral("toolbar/magnifier.gif")));
    ImageList1->add(resourceImage(QStringLiteral("toolbar/sounds.gif")));
    ImageList1->add(resourceImage(QStringLiteral("toolbar/slideshow.bmp")));

    tbThumbToolbar = new Toolbar(tabContainer);
    tbThumbToolbar->Move(11040, 9840, 1215, 330);
    tbThumbToolbar->addButton(QStringLiteral("magnifier"), ImageList1->pixmap(1), QStringLiteral("Click here to toggle magnifier."));
    tbThumbToolbar->addButton(QStringLiteral("sounds"), ImageList1->pixmap(2), QStringLiteral("Click here to toggle sounds."));
    tbThumbToolbar->addButton(QStringLiteral("slideshow"), ImageList1->pixmap(3), QStringLiteral("Click here for slide show."));

    tmrSlideShow = new QTimer(control);
    // Sets the interval without starting the timer. Started at 0, a QTimer fires each time the
    // event loop has worked through its events, so a real interval has to be set before the show
    // runs.
    tmrSlideShow->setInterval(0);

    // Shared by the file list and the basket list, so that both have the same seven columns in the
    // same order, from File Name at position 0 to Tag at 6.
    const QStringList catalogueColumns = {QStringLiteral("File Name"), QStringLiteral("Created"), QStringLiteral("Modified"),
                                          QStringLiteral("Accessed"),  QStringLiteral("Size"),    QStringLiteral("Type"),
                                          QStringLiteral("Tag")};
    lvFileListView = listView(tabContainer, 120, 360, 10935, 5640, catalogueColumns);
    lvPicturePreview = pictureBox(tabContainer, 120, 6480, 10935, 3525, WindowColour, false);
    lvBasketListView = listView(tabContainer, 360, 360, 10575, 5880, catalogueColumns);
    lvBasketPreview = pictureBox(tabContainer, 360, 6600, 10935, 3525, WindowColour, false);
    ilBasketListView = new ImageList(control);
    lvBookMarksListview = listView(tabContainer, 120, 600, 9855, 5895,
                                   {QStringLiteral("Book Mark"), QStringLiteral("Page"), QStringLiteral("Thumbnail"),
                                    QStringLiteral("Tag")});
    lvBookmarkPreview = pictureBox(tabContainer, 600, 6720, 10935, 3525, WindowColour, false);

    createMenus(control);
}

// Each entry gets its field's name as its first argument, so renaming a field means renaming the
// string as well. Entries appear in the order they are added. A caption of "-" stands for a
// separator, and an ampersand marks the letter after it as the access key.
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
    mnuThumbNailPreviewSlideShow = m->addEntry(QStringLiteral("mnuThumbNailPreviewSlideShow"), QStringLiteral("S&lide Show"));
    mnuSep111 = m->addEntry(QStringLiteral("mnuSep111"), QStringLiteral("-"));
    mnuThumbNailPreviewGoto = m->addEntry(QStringLiteral("mnuThumbNailPreviewGoto"), QStringLiteral("Go To "));
    // The page entries hang under "Go To " and not under the menu itself, so they are added
    // through g; the entries after them go back to m.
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
    mnuSep2->setVisible(false);
    // Element 0 of the user entries. It and the separator above it start hidden, so the menu
    // visibly ends at "Add Bookmark" until both are shown.
    MenuEntry* userTemplate = m->addEntry(QStringLiteral("mnuThumbNailUserMenuItems"), QStringLiteral("User Menu"));
    userTemplate->setVisible(false);
    mnuThumbNailUserMenuItems.append(userTemplate);

    mnuFiles = new MenuEntry(QStringLiteral("mnuFiles"), QStringLiteral("Files Menu"), owner);
    mnuFilesPreview = mnuFiles->addEntry(QStringLiteral("mnuFilesPreview"), QStringLiteral("&Preview"));
    mnuFilesOpen = mnuFiles->addEntry(QStringLiteral("mnuFilesOpen"), QStringLiteral("&Open"));
    mnuFilesProperties = mnuFiles->addEntry(QStringLiteral("mnuFilesProperties"), QStringLiteral("P&roperties"));

    mnuBasket = new MenuEntry(QStringLiteral("mnuBasket"), QStringLiteral("Basket Menu"), owner);
    mnuBasketRemove = mnuBasket->addEntry(QStringLiteral("mnuBasketRemove"), QStringLiteral("&Remove"));
    mnuBasketClear = mnuBasket->addEntry(QStringLiteral("mnuBasketClear"), QStringLiteral("&Clear"));

    mnuBookmarks = new MenuEntry(QStringLiteral("mnuBookmarks"), QStringLiteral("Bookmarks Menu"), owner);
    mnuBookmarksRemove = mnuBookmarks->addEntry(QStringLiteral("mnuBookmarksRemove"), QStringLiteral("&Remove"));
    mnuBookmarksClear = mnuBookmarks->addEntry(QStringLiteral("mnuBookmarksClear"), QStringLiteral("&Clear"));
    mnuBookmarksSep1 = mnuBookmarks->addEntry(QStringLiteral("mnuBookmarksSep1"), QStringLiteral("-"));
    mnuBookmarksExportFile = mnuBookmarks->addEntry(QStringLiteral("mnuBookmarksExportFile"), QStringLiteral("Export to file"));
    mnuBookmarksImportFile = mnuBookmarks->addEntry(QStringLiteral("mnuBookmarksImportFile"), QStringLiteral("Import from file"));
}

} // namespace vk
