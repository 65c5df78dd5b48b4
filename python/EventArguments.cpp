// SPDX-License-Identifier: MIT
#include "EventArguments.h"

namespace vkpy {

// Keeps an event's arguments as a list of names and values in the order they were added, searched
// from the front by name. The type a value is added with stays fixed, as setValue converts to it
// before storing.
void EventArguments::add(const QString& name, const QVariant& value) { m_arguments.append({name, value}); }

QStringList EventArguments::names() const
{
    QStringList names;
    for (const Argument& argument : m_arguments)
        names.append(argument.name);
    return names;
}

bool EventArguments::contains(const QString& name) const { return indexOf(name) >= 0; }

QVariant EventArguments::value(const QString& name) const
{
    const qsizetype index = indexOf(name);
    return index < 0 ? QVariant() : m_arguments.at(index).value;
}

bool EventArguments::setValue(const QString& name, const QVariant& value)
{
    const qsizetype index = indexOf(name);
    if (index < 0)
        return false;
    const QMetaType type = m_arguments.at(index).value.metaType();
    // An invalid value becomes the type's default, such as 0 for an int. The conversion works on a
    // copy, so a failure leaves the argument unchanged.
    QVariant converted = value.isValid() ? value : QVariant(type);
    if (!converted.convert(type))
        return false;
    m_arguments[index].value = converted;
    return true;
}

qsizetype EventArguments::indexOf(const QString& name) const
{
    for (qsizetype i = 0; i < m_arguments.size(); ++i) {
        if (m_arguments.at(i).name == name)
            return i;
    }
    return -1;
}

} // namespace vkpy
