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
#include "control/PropertyNotifier.h"
#include "control/PropertyPersistence.h"
#include "control/StartupLayout.h"
#include "common/basErrorHandlerA.h"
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
// The flag exists for its initialiser: registering happens while the program's static objects are
// set up, so a host can create the control by name without calling anything here first. The
// control is made with the parent it is given, which then owns it in the usual Qt way.
const bool registered = registerClass(QString::fromLatin1(ctlThumbViewA::ClassName),
                                      [](QWidget* parent) -> QObject* { return new ctlThumbViewA(parent); });
} // namespace

// Form builders (uic's code, form loaders, the form editor's plugin at run time) make the control
// with this constructor and then set the form's properties before the event loop turns: a Path
// let that fails in that time reports its error by signal, late enough for the host to have
// connected, and the form's setup goes on.
ctlThumbViewA::ctlThumbViewA(QWidget* parent) : ctlThumbViewA(Services{}, parent)
{
    // Set in the body because a delegating constructor can have no member initialisers. Two things
    // end the state, whichever comes first: the queued call below or the first showEvent.
    m_formSetup = true;
    // Passing this as the context object makes Qt drop the queued call when the control is deleted
    // before the event loop turns.
    QMetaObject::invokeMethod(
        this, [this] { m_formSetup = false; }, Qt::QueuedConnection);
}

ctlThumbViewA::ctlThumbViewA(const Services& services, QWidget* parent) : ThumbViewNotifications(parent)
{
    (void)registered;
    setObjectName(QStringLiteral("ctlThumbViewA"));
    // Qt no longer clears the background before painting, so paintEvent has to fill the whole
    // surface itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held, and MouseMove would stay
    // silent for a pointer that merely passes over.
    setMouseTracking(true);
    resize(ctlThumbViewA::sizeHint());
    // From here on the order matters: the notifier and the events are built on the control, and
    // the behaviours take references to the state, the parts, the events and the services, so
    // these must exist first.
    m_services = std::make_unique<ControlServices>(*this, services);
    m_state = std::make_unique<ControlState>();
    m_parts = std::make_unique<ConstituentParts>(this);
    m_notifier = std::make_unique<PropertyNotifier>(*this);
    m_events = std::make_unique<ControlEvents>(*this, *m_notifier);
    m_errorsBySignalOnly = services.thumbnails.errorsBySignalOnly;
    m_behaviours = std::make_unique<ControlBehaviours>(*this, *m_state, *m_parts, *m_events, *m_services);
    if (m_services->thumbnails().scalingLayout)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Defaulted here and not in the header, where the classes held by the unique_ptr members are only
// forward declared; deleting them needs their full definitions.
ctlThumbViewA::~ctlThumbViewA() = default;

// At 15 twips to the pixel, 13545 by 10830 twips come to 903 by 722 pixels.
QSize ctlThumbViewA::sizeHint() const { return {twipsToPixels(DesignWidth), twipsToPixels(DesignHeight)}; }
// The test of m_services covers a call that comes before the constructor has made the services.
// With a scaling layout a hint of 903 by 722 pixels gives 452 by 361, as QSize rounds the
// quotient.
QSize ctlThumbViewA::minimumSizeHint() const
{
    // A layout that follows the size shrinks to half the design size before it stops.
    if (m_services && m_services->thumbnails().scalingLayout)
        return sizeHint() / SmallestFollowingScale;
    return {twipsToPixels(LaidOutWidth), twipsToPixels(LaidOutHeight)};
}

QPixmap ctlThumbViewA::toolboxPicture() { return QPixmap(QStringLiteral(":/vuekit07/bitmaps/30000.bmp")); }

// Raises the event with no guard of its own, so it has to run inside a hostCall, as it does in
// setPath and announceLet.
void ctlThumbViewA::announce(const char* key) { m_events->PropertyChanged(QString::fromLatin1(key)); }

// Runs a public call for the host. A control destroyed during the call ends it quietly. An error
// is raised as errorOccurred (once, however many calls it passes out of) and thrown on to the
// caller unless errors go by signal only. The property changes the call made are announced.
template <typename Call> void ctlThumbViewA::hostCall(const char* source, Call&& call, ErrorRoute route) const
{
    // Handlers run inside the call and may delete the control, so each later use of a member first
    // asks this guard.
    const LifetimeGuard guard(*this);
    // Worked out before the call and kept in a local, because the decision to throw is also made
    // when the control, and with it the member, is gone.
    const bool bySignalOnly = m_errorsBySignalOnly || route == ErrorRoute::LaterSignal;
    try {
        std::forward<Call>(call)();
    } catch (const ControlDestroyed&) {
        return;
    } catch (const AutomationError& error) {
        // The property changes go out before the error, so a handler of errorOccurred has already
        // heard of them. Their handlers may delete the control too, hence the second test of the
        // guard.
        if (guard.alive()) {
            m_notifier->sync();
            // Rethrowing keeps the same exception object. If a handler running inside setPath
            // calls Clear and that fails, the error is raised with the source "Clear" and is not
            // raised again under "Path" on its way out.
            if (guard.alive() && std::current_exception() != m_reportedError) {
                // Remembered before it is raised, since a handler may delete the control. Holding
                // the pointer also keeps the exception object alive, so a later error cannot take
                // its address and be mistaken for it.
                m_reportedError = std::current_exception();
                if (route == ErrorRoute::LaterSignal)
                    reportLater(error, source);
                else
                    reportError(error.number(), error.description(), source);
            }
        }
        // Outside the test of the guard: the caller learns of the failure even when the control
        // did not survive it.
        if (!bySignalOnly)
            throw;
        return;
    }
    if (guard.alive())
        m_notifier->sync();
}

// A let's announcement, run as the public call it ends: a handler may destroy the control or throw.
void ctlThumbViewA::announceLet(const char* key)
{
    // The key doubles as the error source: an AutomationError thrown by a PropertyChanged handler
    // during setZoom is reported with the source "Zoom".
    hostCall(key, [&] { announce(key); });
}

void ctlThumbViewA::reportError(int number, const QString& description, const char* source) const
{
    // Signals are not const, while const calls such as WriteProperties report errors through here
    // as well.
    auto* self = const_cast<ctlThumbViewA*>(this);
    // Stays the last statement, because a handler may delete the control.
    emit self->errorOccurred(number, description, QString::fromLatin1(source));
}

void ctlThumbViewA::reportLater(const AutomationError& error, const char* source) const
{
    qWarning("thumbnail control: error %d from %s while a form is set up: %s", error.number(), source, error.what());
    auto* self = const_cast<ctlThumbViewA*>(this);
    // The number and the description are copied, as the error object is gone when the queued call
    // runs. The source is kept as a bare pointer and must therefore be a string literal or live as
    // long.
    QMetaObject::invokeMethod(
        self,
        [self, number = error.number(), description = error.description(), source] {
            self->reportError(number, description, source);
        },
        Qt::QueuedConnection);
}

QString ctlThumbViewA::Path() const { return m_state->Path; }

void ctlThumbViewA::setPath(const QString& value)
{
    if (m_designMode) {
        // The editor still gets PropertyChanged for the new folder, as store announces it.
        store(m_state->Path, value, "Path");
        return;
    }
    const auto let = [&] {
        // The folder is stored before the scan and is not put back here if the scan throws; the
        // announcement after it is then skipped.
        m_state->Path = value;
        m_behaviours->scanner().RefreshFolder();
        announce("Path");
    };
    // In a form's setup the error is logged and raised once the event loop turns, whatever the
    // error mode, so that it never escapes the form's setup code.
    hostCall("Path", let, m_formSetup ? ErrorRoute::LaterSignal : ErrorRoute::AsChosen);
}

QVariant ctlThumbViewA::Value() const { return m_state->Value; }
// Like the other setters built on store, this announces every assignment through PropertyChanged,
// even of an equal value. The valueChanged signal, in contrast, follows only when the value
// differs from the one last announced.
void ctlThumbViewA::setValue(const QVariant& value) { store(m_state->Value, value, "Value"); }
QVariant ctlThumbViewA::Parameter1() const { return m_state->Parameter1; }
void ctlThumbViewA::setParameter1(const QVariant& value) { store(m_state->Parameter1, value, "Parameter1"); }
QVariant ctlThumbViewA::Parameter2() const { return m_state->Parameter2; }
void ctlThumbViewA::setParameter2(const QVariant& value) { store(m_state->Parameter2, value, "Parameter2"); }

QVariant ctlThumbViewA::Count() const { return QVariant::fromValue<qint32>(m_state->CountValue); }
void ctlThumbViewA::setCount(const QVariant& value)
{
    // The conversion runs inside the guarded call, so an AutomationError from it is reported under
    // "Count" and the old number stays.
    hostCall("Count", [&] { m_state->CountValue = toLong(value); });
}
QVariant ctlThumbViewA::Pages() const { return QVariant::fromValue<qint32>(m_state->PagesValue); }
void ctlThumbViewA::setPages(const QVariant& value)
{
    // Changes the stored number only; no page is shown or laid out from here.
    hostCall("Pages", [&] { m_state->PagesValue = toLong(value); });
}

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

// The host gets the part itself, not a copy, and must not use the pointer after the control is
// gone.
ListView* ctlThumbViewA::FilesListviewObject() const { return m_parts->lvFileListView; }
ListView* ctlThumbViewA::BasketListviewObject() const { return m_parts->lvBasketListView; }
ListView* ctlThumbViewA::BookmarksListviewObject() const { return m_parts->lvBookMarksListview; }

qint16 ctlThumbViewA::TabHeight() const { return m_state->TabHeight; }
void ctlThumbViewA::setTabHeight(qint16 value) { store(m_state->TabHeight, value, "TabHeight"); }
bool ctlThumbViewA::SlideShowMode() const { return m_state->SlideShowMode; }
void ctlThumbViewA::setSlideShowMode(bool value) { store(m_state->SlideShowMode, value, "SlideShowMode"); }

QVariant ctlThumbViewA::GoToThumbNail(qint32& lPage, qint32 lThumb)
{
    // Declared outside the call so that an empty QVariant is returned when the call fails without
    // throwing. The other calls with a result work in the same way.
    QVariant result;
    hostCall("GoToThumbNail", [&] { result = m_behaviours->navigator().GoToThumbNail(lPage, lThumb); });
    return result;
}

QVariant ctlThumbViewA::GoToThumbNail(qint32&& lPage, qint32 lThumb)
{
    // The named copy is an lvalue, so the call below picks the overload taking a reference, which
    // does the guarding and reporting.
    qint32 page = lPage;
    return GoToThumbNail(page, lThumb);
}

void ctlThumbViewA::BookmarksClear()
{
    hostCall("BookmarksClear", [&] { m_behaviours->bookmarks().BookmarksClear(); });
}

void ctlThumbViewA::GetPathAndDisplay()
{
    hostCall("GetPathAndDisplay", [&] { m_behaviours->scanner().GetPathAndDisplay(); });
}

void ctlThumbViewA::ProcessingCancel() {}
void ctlThumbViewA::Clear()
{
    hostCall("Clear", [&] { m_behaviours->scanner().Clear(); });
}

QVariant ctlThumbViewA::ShowAboutBoxProc()
{
    // Goes through the services, so a host that supplied its own message box shows this text
    // there.
    hostCall("ShowAboutBoxProc",
             [&] { m_services->messageBox().show(libraryTitle(), OKOnly | Information, libraryTitle()); });
    return {};
}

void ctlThumbViewA::BasketClear()
{
    hostCall("BasketClear", [&] { m_behaviours->basket().BasketClear(); });
}

void ctlThumbViewA::BasketRemoveItem()
{
    hostCall("BasketRemoveItem", [&] { m_behaviours->basket().BasketRemoveItem(); });
}

CollectionPtr ctlThumbViewA::UserMenuItems(const QString& sCaption, const QString& sKey)
{
    CollectionPtr items;
    hostCall("UserMenuItems", [&] { items = m_behaviours->userMenu().UserMenuItems(sCaption, sKey); });
    return items;
}

FilePtr ctlThumbViewA::GetFileFromPicArray(qint32 lTag)
{
    FilePtr file;
    hostCall("GetFileFromPicArray", [&] { file = m_behaviours->scanner().GetFileFromPicArray(lTag); });
    return file;
}

void ctlThumbViewA::ToolTipCreate(const QString& sText, const QString& sTitle, qint32 lStyle, bool bCentered,
                                  quint32 lBackColor, quint32 lForeColor)
{
    hostCall("ToolTipCreate",
             [&] { m_behaviours->toolTip().ToolTipCreate(sText, sTitle, lStyle, bCentered, lBackColor, lForeColor); });
}

void ctlThumbViewA::ToolTipDestroy()
{
    hostCall("ToolTipDestroy", [&] { m_behaviours->toolTip().ToolTipDestroy(); });
}

void ctlThumbViewA::InitProperties()
{
    // The qualification is needed: the bare name would find this member function. The free
    // function receives only the state record, so the changes reach the host as change signals
    // when hostCall syncs, not as PropertyChanged.
    hostCall("InitProperties", [&] { vk::InitProperties(*m_state); });
}

void ctlThumbViewA::ReadProperties(const PropertyBag& store)
{
    hostCall("ReadProperties", [&] { vk::ReadProperties(*m_state, store, settingsErrors("ReadProperties")); });
}

void ctlThumbViewA::WriteProperties(PropertyBag& store) const
{
    hostCall("WriteProperties", [&] { vk::WriteProperties(*m_state, store, settingsErrors("WriteProperties")); });
}

// The settings' errors: shown in a message box unless errors go by signal only, and raised as
// errorOccurred. The box is modal, so the control may be gone after it.
std::function<void(const AutomationError&)> ctlThumbViewA::settingsErrors(const char* source) const
{
    return [this, source](const AutomationError& error) {
        // Made before the box opens, as it has to notice a deletion that happens while the box is
        // up.
        const LifetimeGuard guard(*this);
        if (!m_errorsBySignalOnly)
            ReportError(m_services->messageBox(), error);
        // Stands between the box and the report because reportError uses the control.
        guard.check();
        reportError(error.number(), error.description(), source);
    };
}

void ctlThumbViewA::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once shown, a failing Path let follows the host's chosen error mode, even if the queued
    // reset has not run yet.
    m_formSetup = false;
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; the parts are still in place then and the layout is not run again.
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
    // Qt hands a mouse event that a child ignores on to its parent, so one meant for a part can
    // arrive here and is dropped.
    if (!isOwnBackground(event))
        return;
    // A named local, because the event passes its arguments by reference and handlers may assign
    // to them; what they leave is not used afterwards.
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
    // Tested at the place of release: a drag begun on the white surface and ended over a part
    // raises no MouseUp.
    if (!isOwnBackground(event))
        return;
    MouseArguments a = mouseArguments(*event, layoutScale(this));
    guardPublicCall([&] { m_events->MouseUp(a.button, a.shift, a.x, a.y); });
}

void ctlThumbViewA::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Filling the whole rectangle is cheap, since Qt clips the painting to the region that needs
    // an update.
    painter.fillRect(rect(), Qt::white);
}
