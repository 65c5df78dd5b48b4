// SPDX-License-Identifier: MIT
#include "control/PropertyNotifier.h"

#include "core/ControlLifetime.h"

#include <QMetaProperty>

namespace vk {

// Keeps a snapshot of the control's notifying properties, taken here, and raises the change signal
// of those whose value or type differs when sync() reads them again; starting at propertyOffset()
// leaves out properties inherited from base classes.
PropertyNotifier::PropertyNotifier(QObject& control) : m_control(control)
{
    const QMetaObject* meta = control.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal())
            continue;
        m_properties.append(i);
        m_announced.append(property.read(&control));
    }
}

void PropertyNotifier::sync()
{
    const LifetimeGuard guard(m_control);
    const QMetaObject* meta = m_control.metaObject();
    for (qsizetype k = 0; k < m_properties.size(); ++k) {
        const QMetaProperty property = meta->property(m_properties[k]);
        const QVariant now = property.read(&m_control);
        if (now == m_announced[k] && now.typeId() == m_announced[k].typeId())
            continue;
        // Stored before the signal goes out, so a handler that leads back into sync() does not
        // announce the same change twice.
        m_announced[k] = now;
        property.notifySignal().invoke(&m_control, Qt::DirectConnection);
        if (!guard.alive())
            return;
    }
}

} // namespace vk
