// SPDX-License-Identifier: MIT
#include "platform/QtFileDialog.h"

#include <QApplication>
#include <QFileDialog>

namespace vk {

// The dialog's title falls back to the library's, as untitled message boxes do. The path
// chosen is returned as it is: no extension is added to a name typed without one.
QString QtFileDialog::getSaveFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title.isEmpty() ? libraryTitle() : title,
                                        folder, filter);
}

QString QtFileDialog::getOpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title.isEmpty() ? libraryTitle() : title,
                                        folder, filter);
}

} // namespace vk
