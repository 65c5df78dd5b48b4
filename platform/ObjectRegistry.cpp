// SPDX-License-Identifier: MIT
#include "platform/ObjectRegistry.h"

#include "platform/AutomationError.h"

#include <QHash>

namespace vk {

namespace {
// Keeps a process-wide table of factories under lower-cased class names and creates objects
// through it. The table is a function-local static, built on first use, so classes can be
// registered during the static initialisation of other files.
QHash<QString, ObjectFactory>& registry()
{
    static QHash<QString, ObjectFactory> classes;
    return classes;
}
QString normalised(const QString& className) { return className.toLower(); }
} // namespace

bool registerClass(const QString& className, const ObjectFactory& factory)
{
    registry().insert(normalised(className), factory);
    return true;
}

ObjectFactory replaceClass(const QString& className, const ObjectFactory& factory)
{
    // take() gives an empty factory when the name is unknown, and the name stays unregistered
    // unless a new factory follows.
    ObjectFactory previous = registry().take(normalised(className));
    if (factory)
        registry().insert(normalised(className), factory);
    return previous;
}

QObject* createObject(const QString& className, QWidget* parent)
{
    const auto it = registry().constFind(normalised(className));
    if (it == registry().constEnd())
        throw AutomationError(AutomationError::CannotCreateObject,
                              QStringLiteral("Can't create object: %1").arg(className));
    return (*it)(parent);
}

} // namespace vk
