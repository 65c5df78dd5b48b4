// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ObjectRegistry.h"

namespace vk::test {

// Stands in for a class created by name while it lives, then puts the real one back; an empty
// factory makes the class missing.
class ScopedClass {
public:
    ScopedClass(QString className, ObjectFactory factory)
        : m_className(std::move(className)), m_previous(replaceClass(m_className, std::move(factory)))
    {
    }
    ~ScopedClass() { replaceClass(m_className, std::move(m_previous)); }
    ScopedClass(const ScopedClass&) = delete;
    ScopedClass& operator=(const ScopedClass&) = delete;

private:
    QString m_className;
    ObjectFactory m_previous;
};

} // namespace vk::test
