// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QVariant>

class QObject;

namespace vk {

// Raises the change signal of each property whose value moved since it was last announced. The
// control asks it at the moments a host may look (before each event it raises, before each
// PropertyChanged, at the end of each public call), so a change made by any route is announced
// once, whichever code made it. It reads the properties through the meta-object, so a property
// with a change signal needs nothing more.
class PropertyNotifier {
public:
    // Takes the values the control has now as already announced.
    explicit PropertyNotifier(QObject& control);

    // Raises the change signal of every property whose value differs from its last announced
    // one, in declaration order. A handler may change further properties or destroy the
    // control: those changes are announced too, and nothing is read once the control is gone.
    void sync();

private:
    QObject& m_control;
    QList<int> m_properties; // indices of the properties that have a change signal
    QList<QVariant> m_announced;
};

} // namespace vk
