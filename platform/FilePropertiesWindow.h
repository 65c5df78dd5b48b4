// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace vk {

// A small window of the properties of one file, for when no file manager of the desktop shows
// them: name, folder, size, type, the three dates and, for a picture, its pixel size and format.
// Parentless; it deletes itself when closed.
class FilePropertiesWindow : public QWidget {
    Q_OBJECT
public:
    enum Field { Name, Folder, Size, Type, Created, Modified, Accessed, PictureSize, PictureFormat, FieldCount };

    explicit FilePropertiesWindow(const QString& path);

    const QString& path() const { return m_path; }
    // The text shown for a field; empty for a picture's fields when the file is no picture.
    QString text(Field field) const;

    // "1,234,567 bytes (1.18 MiB)" in the user's locale.
    static QString sizeText(qint64 bytes);

private:
    QString m_path;
    QLabel* m_values[FieldCount] = {};
};

} // namespace vk
