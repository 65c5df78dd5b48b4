// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Services.h"

namespace vk {

// The desktop's file dialogs for choosing a file to save to or to open.
class QtFileDialog : public FileDialogService {
public:
    QString getSaveFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString getOpenFileName(const QString& title, const QString& folder, const QString& filter) override;
};

} // namespace vk
