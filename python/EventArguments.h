// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vkpy {

/// The arguments of one by-reference event of the thumbnail control, by name, as a Python handler
/// sees them: it reads and assigns them while its slot runs, and the control goes on with what it
/// left. Each argument keeps the type it came with (a file is its path, empty for none); a value
/// assigned is converted to that type.
class EventArguments {
public:
    void add(const QString& name, const QVariant& value);

    QStringList names() const;
    bool contains(const QString& name) const;
    /// An invalid QVariant for a name the event does not have.
    QVariant value(const QString& name) const;
    QVariant at(int index) const { return m_arguments.at(index).value; }
    /// Stores the value converted to the argument's type; None (an invalid QVariant) stores the
    /// type's empty value. False, and nothing stored, for an unknown name or a value that does not
    /// convert.
    bool setValue(const QString& name, const QVariant& value);

private:
    struct Argument {
        QString name;
        QVariant value;
    };
    qsizetype indexOf(const QString& name) const;

    QList<Argument> m_arguments;
};

} // namespace vkpy
