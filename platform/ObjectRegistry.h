// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace vk {

// Classes that can be created by name, as hosts and the control itself create components.
// Names are matched without regard to case.
using ObjectFactory = std::function<QObject*(QWidget* parent)>;

bool registerClass(const QString& className, const ObjectFactory& factory);
// Puts `factory` in place for the name and returns the one it replaces (empty when there was
// none); an empty factory removes the class.
ObjectFactory replaceClass(const QString& className, const ObjectFactory& factory);
// Throws AutomationError 429 ("Can't create object: <name>") when no class is registered under
// the name.
QObject* createObject(const QString& className, QWidget* parent = nullptr);

} // namespace vk
