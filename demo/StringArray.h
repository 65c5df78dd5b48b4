// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <utility>

// A fixed number of strings at positions 1 to UBound(), the way the prototype's helpers hand a
// list over: the first string is at position 1, and an array of no strings has UBound() 0.
class StringArray {
public:
    static constexpr int LBound = 1;

    StringArray() = default;
    // `upperBound` empty strings.
    explicit StringArray(int upperBound) : m_values(upperBound) {}
    // The strings in their order: values[0] at position 1.
    explicit StringArray(QStringList values) : m_values(std::move(values)) {}

    int UBound() const { return int(m_values.size()); }
    // Position 1 to UBound().
    QString& operator[](int position) { return m_values[position - LBound]; }
    const QString& operator[](int position) const { return m_values[position - LBound]; }
    // Positions 1 to UBound() in order.
    const QStringList& values() const { return m_values; }

    friend bool operator==(const StringArray&, const StringArray&) = default;

private:
    QStringList m_values;
};
