// SPDX-License-Identifier: MIT
#include "control/ctlThumbViewA.h"

#include "catalogue/FolderScanner.h"
#include "catalogue/PageNavigator.h"
#include "catalogue/PagePainter.h"
#include "control/ControlContext.h"
#include "control/InputPreview.h"
#include "control/PropertyPersistence.h"
#include "control/StartupLayout.h"
#include "platform/Automation.h"
#include "platform/InputTranslation.h"
#include "platform/ObjectRegistry.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>

using namespace vk;

namespace {
// The control's design size in twips and its white surface.
constexpr int DesignWidth = 13545;
constexpr int DesignHeight = 10830;

const bool registered = registerClass(QString::fromLatin1(ctlThumbViewA::ProgId),
                                      [](QWidget* parent) -> QObject* { return new ctlThumbViewA(parent); });
} // namespace

ctlThumbViewA::ctlThumbViewA(QWidget* parent) : QWidget(parent)
{
    (void)registered;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
    m_context = std::make_unique<ControlContext>(*this);
    m_scanner = std::make_unique<FolderScanner>(*m_context);
    m_navigator = std::make_unique<PageNavigator>(*m_context);
    m_painter = std::make_unique<PagePainter>(*m_context);
    m_layout = std::make_unique<StartupLayout>(*m_context);
    m_context->scanner = m_scanner.get();
    m_context->navigator = m_navigator.get();
    m_context->painter = m_painter.get();
    m_context->layout = m_layout.get();
    m_navigator->connectParts();
    m_layout->connectParts();
    m_inputPreview = std::make_unique<InputPreview>(*m_context);
}

ctlThumbViewA::~ctlThumbViewA() = default;

QPixmap ctlThumbViewA::toolboxPicture() { return QPixmap(QStringLiteral(":/vuekit07/bitmaps/30000.bmp")); }

void ctlThumbViewA::announce(const char* key) { emit PropertyChanged(QString::fromLatin1(key)); }

QString ctlThumbViewA::Path() const { return m_context->state.Path; }

void ctlThumbViewA::setPath(const QString& value)
{
    m_context->state.Path = value;
    m_scanner->RefreshFolder();
    announce("Path");
}

QVariant ctlThumbViewA::Value() const { return m_context->state.Value; }
void ctlThumbViewA::setValue(const QVariant& value) { store(m_context->state.Value, value, "Value"); }
QVariant ctlThumbViewA::Parameter1() const { return m_context->state.Parameter1; }
void ctlThumbViewA::setParameter1(const QVariant& value) { store(m_context->state.Parameter1, value, "Parameter1"); }
QVariant ctlThumbViewA::Parameter2() const { return m_context->state.Parameter2; }
void ctlThumbViewA::setParameter2(const QVariant& value) { store(m_context->state.Parameter2, value, "Parameter2"); }

QVariant ctlThumbViewA::Count() const { return QVariant::fromValue<qint32>(m_context->state.CountValue); }
void ctlThumbViewA::setCount(const QVariant& value) { m_context->state.CountValue = toLong(value); }
QVariant ctlThumbViewA::Pages() const { return QVariant::fromValue<qint32>(m_context->state.PagesValue); }
void ctlThumbViewA::setPages(const QVariant& value) { m_context->state.PagesValue = toLong(value); }

bool ctlThumbViewA::Sounds() const { return m_context->state.Sounds; }
void ctlThumbViewA::setSounds(bool value) { store(m_context->state.Sounds, value, "Sounds"); }
bool ctlThumbViewA::HoverSelection() const { return m_context->state.HoverSelection; }
void ctlThumbViewA::setHoverSelection(bool value) { store(m_context->state.HoverSelection, value, "HoverSelection"); }
bool ctlThumbViewA::TabFiles() const { return m_context->state.TabFiles; }
void ctlThumbViewA::setTabFiles(bool value) { store(m_context->state.TabFiles, value, "TabFiles"); }
bool ctlThumbViewA::TabBasket() const { return m_context->state.TabBasket; }
void ctlThumbViewA::setTabBasket(bool value) { store(m_context->state.TabBasket, value, "TabBasket"); }
bool ctlThumbViewA::TabBookmarks() const { return m_context->state.TabBookmarks; }
void ctlThumbViewA::setTabBookmarks(bool value) { store(m_context->state.TabBookmarks, value, "TabBookmarks"); }
bool ctlThumbViewA::MenuThumbnail() const { return m_context->state.MenuThumbnail; }
void ctlThumbViewA::setMenuThumbnail(bool value) { store(m_context->state.MenuThumbnail, value, "MenuThumbnail"); }
bool ctlThumbViewA::Zoom() const { return m_context->state.Zoom; }
void ctlThumbViewA::setZoom(bool value) { store(m_context->state.Zoom, value, "Zoom"); }

QString ctlThumbViewA::TabThumbnailsCaption() const { return m_context->state.TabThumbnailsCaption; }
void ctlThumbViewA::setTabThumbnailsCaption(const QString& value)
{
    store(m_context->state.TabThumbnailsCaption, value, "TabThumbnailsCaption");
}
QString ctlThumbViewA::TabFilesCaption() const { return m_context->state.TabFilesCaption; }
void ctlThumbViewA::setTabFilesCaption(const QString& value) { store(m_context->state.TabFilesCaption, value, "TabFilesCaption"); }
QString ctlThumbViewA::TabBasketCaption() const { return m_context->state.TabBasketCaption; }
void ctlThumbViewA::setTabBasketCaption(const QString& value) { store(m_context->state.TabBasketCaption, value, "TabBasketCaption"); }
QString ctlThumbViewA::TabBookmarksCaption() const { return m_context->state.TabBookmarksCaption; }
void ctlThumbViewA::setTabBookmarksCaption(const QString& value)
{
    store(m_context->state.TabBookmarksCaption, value, "TabBookmarksCaption");
}

ListView* ctlThumbViewA::FilesListviewObject() const { return m_context->parts.lvFileListView; }
ListView* ctlThumbViewA::BasketListviewObject() const { return m_context->parts.lvBasketListView; }
ListView* ctlThumbViewA::BookmarksListviewObject() const { return m_context->parts.lvBookMarksListview; }

qint16 ctlThumbViewA::TabHeight() const { return m_context->state.TabHeight; }
void ctlThumbViewA::setTabHeight(qint16 value) { store(m_context->state.TabHeight, value, "TabHeight"); }
bool ctlThumbViewA::SlideShowMode() const { return m_context->state.SlideShowMode; }
void ctlThumbViewA::setSlideShowMode(bool value) { store(m_context->state.SlideShowMode, value, "SlideShowMode"); }

QVariant ctlThumbViewA::GoToThumbNail(qint32& lPage, qint32 lThumb) { return m_navigator->GoToThumbNail(lPage, lThumb); }

QVariant ctlThumbViewA::GoToThumbNail(qint32&& lPage, qint32 lThumb)
{
    qint32 page = lPage;
    return m_navigator->GoToThumbNail(page, lThumb);
}

void ctlThumbViewA::BookmarksClear()
{
    m_context->parts.lvBookMarksListview->listItems().Clear();
}

void ctlThumbViewA::GetPathAndDisplay() { m_scanner->GetPathAndDisplay(); }
void ctlThumbViewA::ProcessingCancel() {}
void ctlThumbViewA::Clear() { m_scanner->Clear(); }

QVariant ctlThumbViewA::ShowAboutBoxProc()
{
    services().messageBox->show(libraryTitle(), OKOnly | Information, libraryTitle());
    return {};
}

void ctlThumbViewA::BasketClear() { m_context->parts.lvBasketListView->listItems().Clear(); }

void ctlThumbViewA::BasketRemoveItem()
{
    ListView* basket = m_context->parts.lvBasketListView;
    if (ListItem* item = basket->SelectedItem())
        basket->listItems().Remove(item->Index());
}

CollectionPtr ctlThumbViewA::UserMenuItems(const QString& sCaption, const QString& sKey)
{
    ControlState& s = m_context->state;
    if (!s.UserMenuCollection)
        s.UserMenuCollection = CollectionPtr::create();
    if (!s.UserMenuKeyCollection)
        s.UserMenuKeyCollection = CollectionPtr::create();
    s.UserMenuCollection->Add(sCaption);
    s.UserMenuKeyCollection->Add(sKey);
    return s.UserMenuCollection;
}

FilePtr ctlThumbViewA::GetFileFromPicArray(qint32 lTag) { return m_scanner->GetFileFromPicArray(lTag); }

void ctlThumbViewA::ToolTipCreate(const QString& /*sText*/, const QString& /*sTitle*/, qint32 /*lStyle*/,
                                  bool /*bCentered*/, quint32 /*lBackColor*/, quint32 /*lForeColor*/)
{
    // No balloon tool-tip component is installed with this library yet: creating one fails as
    // it does wherever the component is missing.
    throw AutomationError(AutomationError::CannotCreateObject,
                          QStringLiteral("ActiveX component can't create object: rodx10 tool tip"));
}

void ctlThumbViewA::ToolTipDestroy() { m_context->state.ToolTipObject = nullptr; }

void ctlThumbViewA::InitProperties() { vk::InitProperties(m_context->state); }
void ctlThumbViewA::ReadProperties(const PropertyBag& store) { vk::ReadProperties(m_context->state, store); }
void ctlThumbViewA::WriteProperties(PropertyBag& store) const { vk::WriteProperties(*this, store); }

void ctlThumbViewA::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_layout->run();
}

bool ctlThumbViewA::isOwnBackground(const QMouseEvent* event) const
{
    // Input on a part goes to that part.
    return !childAt(event->position().toPoint());
}

void ctlThumbViewA::mousePressEvent(QMouseEvent* event)
{
    if (!isOwnBackground(event))
        return;
    MouseArguments a = mouseArguments(*event);
    emit MouseDown(a.button, a.shift, a.x, a.y);
}

void ctlThumbViewA::mouseMoveEvent(QMouseEvent* event)
{
    if (!isOwnBackground(event))
        return;
    MouseArguments a = mouseArguments(*event);
    emit MouseMove(a.button, a.shift, a.x, a.y);
}

void ctlThumbViewA::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isOwnBackground(event))
        return;
    MouseArguments a = mouseArguments(*event);
    emit MouseUp(a.button, a.shift, a.x, a.y);
}

void ctlThumbViewA::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}
