// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

namespace vk {

// One regular file of a folder listing, shared by reference between the catalogue, the lists
// and the host. Name, path and type are known from the listing; size and dates are read with
// one stat the first time any of them is asked for, so files nobody looks at cost no stat.
class File {
public:
    File(QString folderPath, QString name);

    const QString& Name() const { return m_name; }
    const QString& Path() const { return m_path; }   // also the object's default value
    const QString& Type() const { return m_type; }
    // These throw AutomationError 53 when the file is gone before its attributes were read.
    qint64 Size() const;
    QDateTime DateCreated() const;
    QDateTime DateLastModified() const;
    QDateTime DateLastAccessed() const;

    // The same moments in milliseconds since the epoch, without building a local date-time.
    qint64 createdMSecs() const;
    qint64 modifiedMSecs() const;
    qint64 accessedMSecs() const;

    QByteArray nativePath() const;

private:
    struct Attributes {
        qint64 size = 0;
        qint64 created = 0;
        qint64 modified = 0;
        qint64 accessed = 0;
    };
    const Attributes& attributes() const;

    QString m_name;
    QString m_path;
    QString m_type;
    mutable Attributes m_attributes;
    mutable bool m_statted = false;
};

using FilePtr = QSharedPointer<File>;

} // namespace vk

Q_DECLARE_METATYPE(vk::FilePtr)
