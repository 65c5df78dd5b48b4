// SPDX-License-Identifier: MIT
#include "platform/AutomationError.h"

namespace vk {

// Fixes the number and text of a run-time error in the constructor, so the accessors only hand out
// stored values. The factories pass an empty description, which the constructor replaces through
// standardDescription. The combined text is kept as UTF-8 in the object itself, because what()
// returns a pointer into it that is good only while the error lives.
AutomationError::AutomationError(int number, QString description)
    : m_number(number), m_description(std::move(description))
{
    if (m_description.isEmpty())
        m_description = standardDescription(number);
    // The number goes in first, so a percent mark in the description is not taken for a
    // placeholder. Error 6 without a text of its own gives "6: Overflow".
    m_what = QStringLiteral("%1: %2").arg(m_number).arg(m_description).toUtf8();
}

AutomationError AutomationError::overflow() { return {Overflow, {}}; }
AutomationError AutomationError::typeMismatch() { return {TypeMismatch, {}}; }
AutomationError AutomationError::subscriptOutOfRange() { return {SubscriptOutOfRange, {}}; }

QString AutomationError::standardDescription(int number)
{
    switch (number) {
    case InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case Overflow: return QStringLiteral("Overflow");
    case OutOfMemory: return QStringLiteral("Out of memory");
    case SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case TypeMismatch: return QStringLiteral("Type mismatch");
    case FileNotFound: return QStringLiteral("File not found");
    case BadFileMode: return QStringLiteral("Bad file mode");
    case PermissionDenied: return QStringLiteral("Permission denied");
    case PathFileAccessError: return QStringLiteral("Path/File access error");
    case PathNotFound: return QStringLiteral("Path not found");
    case IllegalParameter: return QStringLiteral("Illegal parameter. Can't write arrays or objects that do not persist");
    case CannotCreateObject: return QStringLiteral("Can't create object");
    case InvalidPicture: return QStringLiteral("Invalid picture");
    case ElementNotFound: return QStringLiteral("Element not found");
    case KeyNotUnique: return QStringLiteral("Key is not unique in collection");
    // Numbers without a case above end here, so the constructor gets a text for any number.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace vk
