// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace vk {

// Classes that can be created by their programmatic identifier, as hosts and the control
// itself create components.
using ObjectFactory = std::function<QObject*(QWidget* parent)>;

bool registerClass(const QString& progId, ObjectFactory factory);
// Throws AutomationError 429 when no class is registered under the identifier.
QObject* createObject(const QString& progId, QWidget* parent = nullptr);

} // namespace vk
