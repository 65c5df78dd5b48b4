// SPDX-License-Identifier: MIT
#include "common/basErrorHandlerA.h"

#include "platform/AutomationError.h"
#include "platform/Services.h"

namespace vk {

// Reads the description and number from the error and passes them to the message box service, the
// number as decimal text.
void ReportError(MessageBoxService& messageBox, const AutomationError& error)
{
    messageBox.show(error.description(), OKOnly | Information, QString::number(error.number()));
}

} // namespace vk
