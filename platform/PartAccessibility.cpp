// SPDX-License-Identifier: MIT
#include "platform/PartAccessibility.h"

#include "platform/PictureBox.h"
#include "platform/StatusBar.h"

#include <QAccessibleWidget>

namespace vk {

namespace {

// Qt's plain widget interface (name, description, focus and visibility states, geometry),
// with the role the box carries.
class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box) {}

    QAccessible::Role role() const override { return static_cast<const PictureBox*>(widget())->accessibleRole(); }
};

// Read on demand (a screen reader's "read the status bar"), so the many changes of a folder
// scan announce nothing.
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(StatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        // The panels left to right, as the bar shows them; an empty one says nothing.
        const auto* bar = static_cast<const StatusBar*>(widget());
        QStringList texts;
        for (int i = 1; i <= bar->panelCount(); ++i) {
            if (!bar->panelText(i).isEmpty())
                texts.append(bar->panelText(i));
        }
        return texts.join(QLatin1String(", "));
    }
};

QAccessibleInterface* partInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    if (className == QLatin1String(StatusBar::staticMetaObject.className()))
        return new StatusBarAccessible(static_cast<StatusBar*>(object));
    return nullptr;
}

} // namespace

void installPartAccessibility() { QAccessible::installFactory(partInterface); }

} // namespace vk
