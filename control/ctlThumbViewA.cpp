// SPDX-License-Identifier: MIT
#include "control/ctlThumbViewA.h"

#include "catalogue/FolderScanner.h"
#include "catalogue/PageNavigator.h"
#include "core/ConstituentParts.h"
#include "control/ControlBehaviours.h"
#include "control/ControlEvents.h"
#include "core/ControlLifetime.h"
#include "core/ControlServices.h"
#include "core/ControlState.h"
#include "control/PropertyPersistence.h"
#include "control/StartupLayout.h"
#include "lists/Basket.h"
#include "lists/Bookmarks.h"
#include "menus/BalloonToolTip.h"
#include "menus/UserMenu.h"
#include "platform/Automation.h"
#include "platform/InputTranslation.h"
#include "platform/ObjectRegistry.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>

using namespace vk;

namespace {
// How many times smaller than the design size a layout that follows the size may become.
constexpr int SmallestFollowingScale = 2;
const bool registered = registerClass(QString::fromLatin1(ctlThumbViewA::ClassName),
                                      [](QWidget* parent) -> QObject* { return new ctlThumbViewA(parent); });
} // namespace

ctlThumbViewA::ctlThumbViewA(QWidget* parent) : ctlThumbViewA(Services{}, parent) {}

ctlThumbViewA::ctlThumbViewA(const Services& services, QWidget* parent) : QWidget(parent)
{
    (void)registered;
    setObjectName(QStringLiteral("ctlThumbViewA"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(ctlThumbViewA::sizeHint());
    m_services = std::make_unique<ControlServices>(*this, services);
    m_state = std::make_unique<ControlState>();
    m_parts = std::make_unique<ConstituentParts>(this);
    m_events = std::make_unique<ControlEvents>(*this);
    m_behaviours = std::make_unique<ControlBehaviours>(*this, *m_state, *m_parts, *m_events, *m_services);
    if (m_services->thumbnails().scalingLayout)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ctlThumbViewA::~ctlThumbViewA() = default;

QSize ctlThumbViewA::sizeHint() const { return {twipsToPixels(DesignWidth), twipsToPixels(DesignHeight)}; }
QSize ctlThumbViewA::minimumSizeHint() const
{
    // A layout that follows the size shrinks to half the design size before it stops.
    if (m_services && m_services->thumbnails().scalingLayout)
        return sizeHint() / SmallestFollowingScale;
    return {twipsToPixels(LaidOutWidth), twipsToPixels(LaidOutHeight)};
}

QPixmap ctlThumbViewA::toolboxPicture() { return QPixmap(QStringLiteral(":/vuekit07/bitmaps/30000.bmp")); }

void ctlThumbViewA::announce(const char* key) { emit PropertyChanged(QString::fromLatin1(key)); }

QString ctlThumbViewA::Path() const { return m_state->Path; }

void ctlThumbViewA::setPath(const QString& value)
{
    if (m_designMode) {
        store(m_state->Path, value, "Path");
        return;
    }
    guardPublicCall([&] {
        m_state->Path = value;
        m_behaviours->scanner().RefreshFolder();
        announce("Path");
    });
}

QVariant ctlThumbViewA::Value() const { return m_state->Value; }
void ctlThumbViewA::setValue(const QVariant& value) { store(m_state->Value, value, "Value"); }
QVariant ctlThumbViewA::Parameter1() const { return m_state->Parameter1; }
void ctlThumbViewA::setParameter1(const QVariant& value) { store(m_state->Parameter1, value, "Parameter1"); }
QVariant ctlThumbViewA::Parameter2() const { return m_state->Parameter2; }
void ctlThumbViewA::setParameter2(const QVariant& value) { store(m_state->Parameter2, value, "Parameter2"); }

QVariant ctlThumbViewA::Count() const { return QVariant::fromValue<qint32>(m_state->CountValue); }
void ctlThumbViewA::setCount(const QVariant& value) { m_state->CountValue = toLong(value); }
QVariant ctlThumbViewA::Pages() const { return QVariant::fromValue<qint32>(m_state->PagesValue); }
void ctlThumbViewA::setPages(const QVariant& value) { m_state->PagesValue = toLong(value); }

bool ctlThumbViewA::Sounds() const { return m_state->Sounds; }
void ctlThumbViewA::setSounds(bool value) { store(m_state->Sounds, value, "Sounds"); }
bool ctlThumbViewA::HoverSelection() const { return m_state->HoverSelection; }
void ctlThumbViewA::setHoverSelection(bool value) { store(m_state->HoverSelection, value, "HoverSelection"); }
bool ctlThumbViewA::TabFiles() const { return m_state->TabFiles; }
void ctlThumbViewA::setTabFiles(bool value) { store(m_state->TabFiles, value, "TabFiles"); }
bool ctlThumbViewA::TabBasket() const { return m_state->TabBasket; }
void ctlThumbViewA::setTabBasket(bool value) { store(m_state->TabBasket, value, "TabBasket"); }
bool ctlThumbViewA::TabBookmarks() const { return m_state->TabBookmarks; }
void ctlThumbViewA::setTabBookmarks(bool value) { store(m_state->TabBookmarks, value, "TabBookmarks"); }
bool ctlThumbViewA::MenuThumbnail() const { return m_state->MenuThumbnail; }
void ctlThumbViewA::setMenuThumbnail(bool value) { store(m_state->MenuThumbnail, value, "MenuThumbnail"); }
bool ctlThumbViewA::Zoom() const { return m_state->Zoom; }
void ctlThumbViewA::setZoom(bool value) { store(m_state->Zoom, value, "Zoom"); }

QString ctlThumbViewA::TabThumbnailsCaption() const { return m_state->TabThumbnailsCaption; }
void ctlThumbViewA::setTabThumbnailsCaption(const QString& value)
{
    store(m_state->TabThumbnailsCaption, value, "TabThumbnailsCaption");
}
QString ctlThumbViewA::TabFilesCaption() const { return m_state->TabFilesCaption; }
void ctlThumbViewA::setTabFilesCaption(const QString& value) { store(m_state->TabFilesCaption, value, "TabFilesCaption"); }
QString ctlThumbViewA::TabBasketCaption() const { return m_state->TabBasketCaption; }
void ctlThumbViewA::setTabBasketCaption(const QString& value) { store(m_state->TabBasketCaption, value, "TabBasketCaption"); }
QString ctlThumbViewA::TabBookmarksCaption() const { return m_state->TabBookmarksCaption; }
void ctlThumbViewA::setTabBookmarksCaption(const QString& value)
{
    store(m_state->TabBookmarksCaption, value, "TabBookmarksCaption");
}

ListView* ctlThumbViewA::FilesListviewObject() const { return m_parts->lvFileListView; }
ListView* ctlThumbViewA::BasketListviewObject() const { return m_parts->lvBasketListView; }
ListView* ctlThumbViewA::BookmarksListviewObject() const { return m_parts->lvBookMarksListview; }

qint16 ctlThumbViewA::TabHeight() const { return m_state->TabHeight; }
void ctlThumbViewA::setTabHeight(qint16 value) { store(m_state->TabHeight, value, "TabHeight"); }
bool ctlThumbViewA::SlideShowMode() const { return m_state->SlideShowMode; }
void ctlThumbViewA::setSlideShowMode(bool value) { store(m_state->SlideShowMode, value, "SlideShowMode"); }

QVariant ctlThumbViewA::GoToThumbNail(qint32& lPage, qint32 lThumb)
{
    QVariant result;
    guardPublicCall([&] { result = m_behaviours->navigator().GoToThumbNail(lPage, lThumb); });
    return result;
}

QVariant ctlThumbViewA::GoToThumbNail(qint32&& lPage, qint32 lThumb)
{
    qint32 page = lPage;
    return GoToThumbNail(page, lThumb);
}

void ctlThumbViewA::BookmarksClear()
{
    guardPublicCall([&] { m_behaviours->bookmarks().BookmarksClear(); });
}

void ctlThumbViewA::GetPathAndDisplay()
{
    guardPublicCall([&] { m_behaviours->scanner().GetPathAndDisplay(); });
}

void ctlThumbViewA::ProcessingCancel() {}
void ctlThumbViewA::Clear() { m_behaviours->scanner().Clear(); }

QVariant ctlThumbViewA::ShowAboutBoxProc()
{
    guardPublicCall([&] { m_services->messageBox().show(libraryTitle(), OKOnly | Information, libraryTitle()); });
    return {};
}

void ctlThumbViewA::BasketClear()
{
    guardPublicCall([&] { m_behaviours->basket().BasketClear(); });
}

void ctlThumbViewA::BasketRemoveItem()
{
    guardPublicCall([&] { m_behaviours->basket().BasketRemoveItem(); });
}

CollectionPtr ctlThumbViewA::UserMenuItems(const QString& sCaption, const QString& sKey)
{
    return m_behaviours->userMenu().UserMenuItems(sCaption, sKey);
}

FilePtr ctlThumbViewA::GetFileFromPicArray(qint32 lTag) { return m_behaviours->scanner().GetFileFromPicArray(lTag); }

void ctlThumbViewA::ToolTipCreate(const QString& sText, const QString& sTitle, qint32 lStyle, bool bCentered,
                                  quint32 lBackColor, quint32 lForeColor)
{
    guardPublicCall(
        [&] { m_behaviours->toolTip().ToolTipCreate(sText, sTitle, lStyle, bCentered, lBackColor, lForeColor); });
}

void ctlThumbViewA::ToolTipDestroy() { m_behaviours->toolTip().ToolTipDestroy(); }

void ctlThumbViewA::InitProperties() { vk::InitProperties(*m_state); }

void ctlThumbViewA::ReadProperties(const PropertyBag& store)
{
    guardPublicCall([&] { vk::ReadProperties(*m_state, store, m_services->messageBox()); });
}

void ctlThumbViewA::WriteProperties(PropertyBag& store) const
{
    guardPublicCall([&] { vk::WriteProperties(*m_state, store, m_services->messageBox()); });
}

void ctlThumbViewA::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        guardPublicCall([&] { m_behaviours->layout().run(); });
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
    MouseArguments a = mouseArguments(*event, layoutScale(this));
    guardPublicCall([&] { m_events->MouseDown(a.button, a.shift, a.x, a.y); });
}

void ctlThumbViewA::mouseMoveEvent(QMouseEvent* event)
{
    if (!isOwnBackground(event))
        return;
    MouseArguments a = mouseArguments(*event, layoutScale(this));
    guardPublicCall([&] { m_events->MouseMove(a.button, a.shift, a.x, a.y); });
}

void ctlThumbViewA::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isOwnBackground(event))
        return;
    MouseArguments a = mouseArguments(*event, layoutScale(this));
    guardPublicCall([&] { m_events->MouseUp(a.button, a.shift, a.x, a.y); });
}

void ctlThumbViewA::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}
