// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Export.h"

#include <QString>
#include <exception>

namespace vk {

/// The run-time error that public calls throw back to the host: a number and a description,
/// as hosts of automation controls expect them.
class VUEKIT07_EXPORT AutomationError : public std::exception {
public:
    enum Number : int {
        InvalidProcedureCall = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        BadFileName = 52,
        FileNotFound = 53,
        BadFileMode = 54,
        PermissionDenied = 70,
        PathFileAccessError = 75,
        PathNotFound = 76,
        CannotCreateObject = 429,
        InvalidPicture = 481,
        IllegalParameter = 330,
        KeyNotUnique = 35602,
        ElementNotFound = 35601,
    };

    AutomationError(int number, QString description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

    static AutomationError overflow();
    static AutomationError typeMismatch();
    static AutomationError subscriptOutOfRange();
    /// The standard description of an error number.
    static QString standardDescription(int number);

private:
    int m_number = 0;
    QString m_description;
    QByteArray m_what;
};

} // namespace vk
