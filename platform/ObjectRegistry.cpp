// SPDX-License-Identifier: MIT
#include "platform/ObjectRegistry.h"

#include "platform/AutomationError.h"

#include <QHash>

namespace vk {

namespace {
QHash<QString, ObjectFactory>& registry()
{
    static QHash<QString, ObjectFactory> classes;
    return classes;
}
QString normalised(const QString& progId) { return progId.toLower(); }
} // namespace

bool registerClass(const QString& progId, ObjectFactory factory)
{
    registry().insert(normalised(progId), std::move(factory));
    return true;
}

QObject* createObject(const QString& progId, QWidget* parent)
{
    const auto it = registry().constFind(normalised(progId));
    if (it == registry().constEnd())
        throw AutomationError(AutomationError::CannotCreateObject,
                              QStringLiteral("ActiveX component can't create object: %1").arg(progId));
    return (*it)(parent);
}

} // namespace vk
