// SPDX-License-Identifier: MIT
#include "menus/BalloonToolTip.h"

#include "core/ControlState.h"
#include "platform/ObjectRegistry.h"

#include <QVariant>
#include <QWidget>

namespace vk {

// Replaces the thumbnail area's balloon tip through a component object created by class name and
// driven by properties. The new tip is fully set up before the old one is deleted, and
// ControlState holds the current one.
void BalloonToolTip::ToolTipCreate(const QString& sText, const QString& sTitle, qint32 lStyle, bool bCentered,
                                   quint32 lBackColor, quint32 lForeColor)
{
    // Owned by the thumbnail area, so it goes with the control at the latest.
    QObject* tip = createObject(QLatin1String(ComponentClassName), &m_area);
    // Covers a component that came back without the parent it was offered.
    if (!tip->parent())
        tip->setParent(&m_area);
    tip->setProperty("ParentWindow", QVariant::fromValue<QObject*>(&m_area));
    tip->setProperty("Text", sText);
    tip->setProperty("Title", sTitle);
    tip->setProperty("Style", lStyle);
    tip->setProperty("Centered", bCentered);
    tip->setProperty("BackColor", lBackColor);
    tip->setProperty("ForeColor", lForeColor);
    QMetaObject::invokeMethod(tip, "Create", Qt::DirectConnection);
    // Must run before the assignment below, or it would delete the new tip.
    ToolTipDestroy();
    m_state.ToolTipObject = tip;
}

void BalloonToolTip::ToolTipDestroy()
{
    // Deleting a null pointer does nothing, so the first ToolTipCreate can call this without a
    // tip.
    delete m_state.ToolTipObject.data();
    m_state.ToolTipObject = nullptr;
}

} // namespace vk
