// SPDX-License-Identifier: MIT
#pragma once

namespace vk {

class AutomationError;
class MessageBoxService;

// Shows an error to the user: a message box with the information icon and an OK button, the
// error's description as its text and the error's number as its caption.
void ReportError(MessageBoxService& messageBox, const AutomationError& error);

} // namespace vk
