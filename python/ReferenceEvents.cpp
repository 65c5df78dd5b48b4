// SPDX-License-Identifier: MIT
#include "ReferenceEvents.h"

#include "control/ctlThumbViewA.h"

#include <QFileInfo>

namespace vkpy {
namespace {

// Relays the control's by-reference signals as signals that carry one EventArguments object. The
// constructor connects each event through relay, whose handler copies the C++ values into named
// arguments, raises the matching signal, then writes the arguments back into the same references.
// The toVariant and assign overloads do the two conversions, with a file travelling as its path.
const char* const ObjectName = "vuekit07.ReferenceEvents";

// What Python sees of an argument: numbers and texts as they are, a file as its path.
template <typename T> QVariant toVariant(const T& value) { return QVariant::fromValue(value); }
// No file gives an empty text rather than an invalid QVariant, so the argument still has a text
// type for EventArguments::setValue to convert to.
QVariant toVariant(const vk::FilePtr& file) { return file ? file->Path() : QString(); }

template <typename T> void assign(T& target, const QVariant& value) { target = value.value<T>(); }
// A file keeps its object while its path is unchanged; an empty path is no file, another path a
// file named by that path.
void assign(vk::FilePtr& file, const QVariant& value)
{
    const QString path = value.toString();
    // Without this return, an untouched argument would replace the caller's file object with a new
    // one made from the path alone.
    if (file && file->Path() == path)
        return;
    if (path.isEmpty()) {
        file.reset();
        return;
    }
    // The path is split into folder and name: "/a/b.jpg" gives "/a" and "b.jpg".
    const QFileInfo named(path);
    file = vk::FilePtr::create(named.path(), named.fileName());
}

} // namespace

// The relay is found again by its object name among the control's direct children, so no separate
// table is needed and it is deleted with the control.
ReferenceEvents* ReferenceEvents::of(ctlThumbViewA* control)
{
    auto* events = control->findChild<ReferenceEvents*>(QLatin1String(ObjectName), Qt::FindDirectChildrenOnly);
    return events ? events : new ReferenceEvents(control);
}

ReferenceEvents::ReferenceEvents(ctlThumbViewA* control) : QObject(control)
{
    // Without this name, of() would not find the object and would make another relay on each call,
    // raising the signals once per relay.
    setObjectName(QLatin1String(ObjectName));
    // Names are matched to an event's parameters by position, so the order in these lists must
    // follow the signal's declaration. Only the count is asserted: cellMouse, for instance, has 5
    // + 3 = 8 names for eight parameters.
    const QStringList cell = {QStringLiteral("PictureFile"), QStringLiteral("CurrentThumb"),
                              QStringLiteral("CurrentThumbTag")};
    const QStringList cellMouse = QStringList{QStringLiteral("Index"), QStringLiteral("Button"),
                                              QStringLiteral("Shift"), QStringLiteral("x"), QStringLiteral("y")} +
                                  cell;
    const QStringList cellKey =
        QStringList{QStringLiteral("Index"), QStringLiteral("KeyCode"), QStringLiteral("Shift")} + cell;
    const QStringList file = {QStringLiteral("PictureFile")};
    const QStringList mouse = {QStringLiteral("Button"), QStringLiteral("Shift"), QStringLiteral("x"),
                               QStringLiteral("y")};
    const QStringList key = {QStringLiteral("KeyCode"), QStringLiteral("Shift")};

    relay(&ctlThumbViewA::OnThumbNailGotGocus, &ReferenceEvents::OnThumbNailGotGocus, file);
    relay(&ctlThumbViewA::OnThumbNailLostGocus, &ReferenceEvents::OnThumbNailLostGocus, file);
    relay(&ctlThumbViewA::OnThumbNailMouseDown, &ReferenceEvents::OnThumbNailMouseDown, cellMouse);
    relay(&ctlThumbViewA::OnThumbNailMouseMove, &ReferenceEvents::OnThumbNailMouseMove, cellMouse);
    relay(&ctlThumbViewA::OnThumbNailMouseUp, &ReferenceEvents::OnThumbNailMouseUp, cellMouse);
    relay(&ctlThumbViewA::OnThumbNailKeyDown, &ReferenceEvents::OnThumbNailKeyDown, cellKey);
    relay(&ctlThumbViewA::OnThumbNailKeyPress, &ReferenceEvents::OnThumbNailKeyPress,
          QStringList{QStringLiteral("Index"), QStringLiteral("KeyAscii")} + cell);
    relay(&ctlThumbViewA::OnThumbNailKeyUp, &ReferenceEvents::OnThumbNailKeyUp, cellKey);
    relay(&ctlThumbViewA::OnPageSelection, &ReferenceEvents::OnPageSelection, {QStringLiteral("lPageNumber")});
    relay(&ctlThumbViewA::WhileProcessing, &ReferenceEvents::WhileProcessing, file);
    relay(&ctlThumbViewA::AddToBasket, &ReferenceEvents::AddToBasket, file);
    relay(&ctlThumbViewA::RemoveFromBasket, &ReferenceEvents::RemoveFromBasket, file);
    relay(&ctlThumbViewA::AddToBookmarks, &ReferenceEvents::AddToBookmarks, file);
    relay(&ctlThumbViewA::RemoveFromBookmarks, &ReferenceEvents::RemoveFromBookmarks, file);
    relay(&ctlThumbViewA::UserMenuItemClick, &ReferenceEvents::UserMenuItemClick,
          {QStringLiteral("sCaption"), QStringLiteral("sKey"), QStringLiteral("PictureFile")});
    relay(&ctlThumbViewA::KeyDown, &ReferenceEvents::KeyDown, key);
    relay(&ctlThumbViewA::KeyPress, &ReferenceEvents::KeyPress, {QStringLiteral("KeyAscii")});
    relay(&ctlThumbViewA::KeyUp, &ReferenceEvents::KeyUp, key);
    relay(&ctlThumbViewA::MouseDown, &ReferenceEvents::MouseDown, mouse);
    relay(&ctlThumbViewA::MouseMove, &ReferenceEvents::MouseMove, mouse);
    relay(&ctlThumbViewA::MouseUp, &ReferenceEvents::MouseUp, mouse);
}

template <typename... Args>
void ReferenceEvents::relay(void (ctlThumbViewA::*event)(Args&...), void (ReferenceEvents::*signal)(EventArguments*),
                            const QStringList& names)
{
    Q_ASSERT(names.size() == qsizetype(sizeof...(Args)));
    auto* control = static_cast<ctlThumbViewA*>(parent());
    // The connection must be direct, because the handler writes through references that belong to
    // the emitting call. Having this object as context ends the connection when it is destroyed,
    // and the names are captured by value since the constructor's lists are gone by then.
    connect(
        control, event, this,
        [this, signal, names](Args&... values) {
            EventArguments arguments;
            // The comma fold runs from left to right, so the index steps through names and values
            // together: for KeyDown, 0 is KeyCode and 1 is Shift.
            qsizetype index = 0;
            (arguments.add(names.at(index++), toVariant(values)), ...);
            // A slot may destroy the control and this object with it; the arguments are the
            // caller's, which the control's own lifetime checks keep valid until it returns.
            (this->*signal)(&arguments);
            // The write-back starts again at the first argument and covers unchanged ones too. It
            // uses only locals and the event's references, so keep members of this object out of
            // it.
            index = 0;
            (assign(values, arguments.at(index++)), ...);
        },
        Qt::DirectConnection);
}

} // namespace vkpy
