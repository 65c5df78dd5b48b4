// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QSettings;

namespace vk {

/// The host's keyed store of a control's settings. Keys match whatever their letter case; a value
/// written that equals its default is not stored (and removes what was stored under the key).
class VUEKIT07_EXPORT PropertyBag {
public:
    virtual ~PropertyBag() = default;
    virtual QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const = 0;
    /// Throws AutomationError 330 when the store cannot keep the value (an object, say).
    virtual void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) = 0;

    /// Whether a stored value equals its default, by the rules of the stored types.
    static bool equalsDefault(const QVariant& value, const QVariant& defaultValue);
    /// Whether the store can keep a value of this type.
    static bool isStorable(const QVariant& value);
};

/// A store held in memory, in the order the keys were first written.
class VUEKIT07_EXPORT MemoryPropertyBag : public PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const override;
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) override;

    void set(const QString& name, const QVariant& value); ///< stores as given, for hosts and tests
    bool contains(const QString& name) const;
    QStringList keys() const;
    qsizetype size() const { return m_values.size(); }

private:
    qsizetype indexOf(const QString& name) const;
    QList<QPair<QString, QVariant>> m_values;
};

/// A store kept in a settings file under one group.
class VUEKIT07_EXPORT SettingsPropertyBag : public PropertyBag {
public:
    SettingsPropertyBag(QSettings& settings, QString group);
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const override;
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) override;

private:
    QString storedKey(const QString& name) const;
    QSettings& m_settings;
    QString m_group;
};

} // namespace vk
