// SPDX-License-Identifier: MIT
#include "platform/PictureBoxAccessibility.h"

#include "platform/PictureBox.h"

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

QAccessibleInterface* pictureBoxInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(PictureBox::staticMetaObject.className()))
        return nullptr;
    return new PictureBoxAccessible(static_cast<PictureBox*>(object));
}

} // namespace

void installPictureBoxAccessibility() { QAccessible::installFactory(pictureBoxInterface); }

} // namespace vk
