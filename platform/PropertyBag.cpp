// SPDX-License-Identifier: MIT
#include "platform/PropertyBag.h"

#include "platform/AutomationError.h"

#include <QSettings>

#include <new>

namespace vk {

namespace {
// Decides which values may be stored and when one equals its default, and applies both rules in
// two stores: a list in memory and one group of a QSettings. WriteProperty first refuses a type
// that cannot be kept, then looks the name up, then removes, replaces or adds the entry.
// ReadProperty uses the same lookup and hands back the caller's default when nothing is found.
AutomationError cannotStore(const QString& name)
{
    return AutomationError(AutomationError::IllegalParameter,
                           QStringLiteral("Illegal parameter. Can't write the value of \"%1\": it does not persist").arg(name));
}
} // namespace

bool PropertyBag::isStorable(const QVariant& value)
{
    // Goes by the type alone. An invalid QVariant has UnknownType, so an empty value can be
    // stored.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return true;
    default:
        return false;
    }
}

bool PropertyBag::equalsDefault(const QVariant& value, const QVariant& defaultValue)
{
    const auto isText = [](const QVariant& v) { return v.typeId() == QMetaType::QString; };
    const auto isEmpty = [](const QVariant& v) { return v.typeId() == QMetaType::UnknownType; };
    // An empty value equals the empty text, zero and false, as it does in comparisons of values.
    if (isEmpty(value) || isEmpty(defaultValue)) {
        const QVariant& other = isEmpty(value) ? defaultValue : value;
        if (isEmpty(other))
            return true;
        if (isText(other))
            return other.toString().isEmpty();
        return other.canConvert<double>() && other.toDouble() == 0;
    }
    // Text equals only the same text, case included: "0" written over a default of 0 differs and
    // is stored.
    if (isText(value) || isText(defaultValue))
        return isText(value) && isText(defaultValue) && value.toString() == defaultValue.toString();
    // True and 1 both convert to 1, yet count as different here because their types differ.
    if (value.typeId() == QMetaType::Bool || defaultValue.typeId() == QMetaType::Bool)
        return value.typeId() == defaultValue.typeId() && value.toBool() == defaultValue.toBool();
    return value.toDouble() == defaultValue.toDouble();
}

qsizetype MemoryPropertyBag::indexOf(const QString& name) const
{
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        if (m_values[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant MemoryPropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? defaultValue : m_values[i].second;
}

void MemoryPropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    // Thrown before the list is touched, so a refused write leaves the old value in place.
    if (!isStorable(value))
        throw cannotStore(name);
    const qsizetype i = indexOf(name);
    if (equalsDefault(value, defaultValue)) {
        if (i >= 0)
            m_values.removeAt(i);
        return;
    }
    // Replacing keeps the entry's place and the spelling of its first write.
    if (i >= 0)
        m_values[i].second = value;
    else
        m_values.append({name, value});
}

// Skips the checks of WriteProperty, so an entry may hold its default or a type that is refused
// there.
void MemoryPropertyBag::set(const QString& name, const QVariant& value)
{
    const qsizetype i = indexOf(name);
    if (i >= 0)
        m_values[i].second = value;
    else
        m_values.append({name, value});
}

bool MemoryPropertyBag::contains(const QString& name) const { return indexOf(name) >= 0; }

QStringList MemoryPropertyBag::keys() const
{
    QStringList k;
    for (const auto& v : m_values)
        k.append(v.first);
    return k;
}

SettingsPropertyBag::SettingsPropertyBag(QSettings& settings, QString group)
    : m_settings(settings), m_group(std::move(group))
{
}

// Returns the key as it is spelled in the settings, or an empty string when none matches.
QString SettingsPropertyBag::storedKey(const QString& name) const
{
    m_settings.beginGroup(m_group);
    const QStringList keys = m_settings.childKeys();
    m_settings.endGroup();
    for (const QString& k : keys) {
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return k;
    }
    return {};
}

QVariant SettingsPropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    // Must come before beginGroup: storedKey opens the group itself, and groups nest.
    const QString key = storedKey(name);
    if (key.isEmpty())
        return defaultValue;
    m_settings.beginGroup(m_group);
    QVariant v;
    try {
        v = m_settings.value(key);
    } catch (const std::bad_alloc&) {
        // Qt reads a stored "@Variant(...)" list by first reserving room for as many entries as
        // its bytes declare: a few damaged bytes can ask for more memory than the machine has.
        m_settings.endGroup();
        throw AutomationError(AutomationError::OutOfMemory,
                              QStringLiteral("Out of memory. Can't read the stored value of \"%1\"").arg(name));
    }
    m_settings.endGroup();
    return v;
}

void SettingsPropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    if (!isStorable(value))
        throw cannotStore(name);
    const QString existing = storedKey(name);
    m_settings.beginGroup(m_group);
    // With "width" stored, writing "Width" removes the old spelling first, so two keys differing
    // only in case don't build up.
    if (!existing.isEmpty() && (existing != name || equalsDefault(value, defaultValue)))
        m_settings.remove(existing);
    if (!equalsDefault(value, defaultValue))
        m_settings.setValue(name, value);
    m_settings.endGroup();
}

} // namespace vk
