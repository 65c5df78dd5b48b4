// SPDX-License-Identifier: MIT
#include "platform/FilePropertiesWindow.h"

#include "platform/AutomationError.h"
#include "platform/DateText.h"
#include "platform/File.h"
#include "platform/FileTypeText.h"
#include "platform/Picture.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>

namespace vk {

namespace {

// Shows a file's properties as a form of selectable labels, built once in the constructor. The
// path is split into name and folder, a File supplies size and dates, and a Picture supplies
// dimensions and format; the texts gather in an array indexed by Field, from which the rows are
// made. These captions are indexed the same way, so their order must follow that enum. Whatever
// cannot be read stays an empty text instead of failing the window.
const char* const fieldNames[] = {"Name:", "Folder:", "Size:", "Type:", "Created:", "Modified:", "Accessed:",
                                  "Dimensions:", "Format:"};

QString formatText(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg: return QStringLiteral("JPEG");
    case PictureFormat::Bmp: return QStringLiteral("BMP");
    case PictureFormat::Gif: return QStringLiteral("GIF");
    case PictureFormat::Heif: return QStringLiteral("HEIF");
    case PictureFormat::Raw: return QStringLiteral("Camera raw");
    case PictureFormat::Unknown: break;
    }
    return {};
}

} // namespace

// In an English locale 1536 gives "1,536 bytes (1.50 KiB)".
QString FilePropertiesWindow::sizeText(qint64 bytes)
{
    const QLocale locale;
    return locale.toString(bytes) + QLatin1String(" bytes (") + locale.formattedDataSize(bytes) + QLatin1Char(')');
}

FilePropertiesWindow::FilePropertiesWindow(const QString& path) : m_path(path)
{
    // The window deletes itself when closed, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    // "/p/a.jpg" gives "/p", "/a.jpg" gives "/", and a bare "a.jpg" gives an empty folder, which
    // is shown blank but passed to File as ".".
    const QString folder = slash > 0 ? path.left(slash) : (slash == 0 ? QStringLiteral("/") : QString());
    setWindowTitle(name + QLatin1String(" Properties"));

    QString values[FieldCount];
    values[Name] = name;
    values[Folder] = folder;
    values[Type] = fileTypeText(name);
    // The file is read by its own bytes, so a name that is not UTF-8 works too.
    const File file(folder.isEmpty() ? QStringLiteral(".") : folder, name);
    try {
        // The first request does the only stat; if it throws, all four texts stay empty, and if it
        // succeeds the dates come from the same kept values.
        values[Size] = sizeText(file.Size());
        values[Created] = generalDateText(file.createdMSecs());
        values[Modified] = generalDateText(file.modifiedMSecs());
        values[Accessed] = generalDateText(file.accessedMSecs());
    } catch (const AutomationError&) {
        // Gone since it was asked for: only what the name tells is shown.
    }
    const Picture picture = Picture::tryLoad(path);
    if (!picture.isNull()) {
        const QSize size = picture.size();
        values[PictureSize] = QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height());
        values[PictureFormat] = formatText(picture.header().format);
    }

    auto* form = new QFormLayout(this);
    for (int f = 0; f < FieldCount; ++f) {
        auto* label = new QLabel(values[f], this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Without this a file name containing markup would be drawn as rich text.
        label->setTextFormat(Qt::PlainText);
        m_values[f] = label;
        // Fields before PictureSize keep their row even when blank; the picture's fields get one
        // only when known. A hidden label still exists, so text() can be asked for any field.
        if (!values[f].isEmpty() || f < PictureSize)
            form->addRow(QLatin1String(fieldNames[f]), label);
        else
            label->hide();
    }
}

QString FilePropertiesWindow::text(Field field) const { return m_values[field]->text(); }

} // namespace vk
