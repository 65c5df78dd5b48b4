// SPDX-License-Identifier: MIT
#include "thumbs/Preview.h"

#include "core/ConstituentParts.h"
#include "core/ControlLifetime.h"
#include "core/ControlState.h"
#include "core/SharedOperations.h"
#include "platform/AutomationError.h"
#include "platform/ObjectRegistry.h"
#include "platform/Services.h"

#include <memory>

namespace vk {

Preview::Preview(const ControlState& state, ConstituentParts& parts, MessageBoxService& messageBox,
                 SharedOperations& operations, Windows windows, PictureKinds kinds)
    : m_state(state), m_messageBox(messageBox), m_operations(operations), m_windows(windows), m_kinds(kinds)
{
    // Each trigger previews its own file, and nothing while there is none.
    const auto previewOf = [this](FilePtr ControlState::*file) {
        return partHandler([this, file] {
            if (const FilePtr& chosen = m_state.*file)
                m_operations.PreviewFile(chosen->Path());
        });
    };
    connect(parts.mnuThumbNailPreview, &MenuEntry::Click, this, previewOf(&ControlState::CurrentFile));
    connect(parts.mnuFilesPreview, &MenuEntry::Click, this, previewOf(&ControlState::FilesListFile));
    connect(parts.lvPicturePreview, &PictureBox::DblClick, this, previewOf(&ControlState::FilesListFile));
}

Preview::~Preview() = default;

// A new viewer object, or none when it cannot be made; the user is then told so. Only a control
// that draws more kinds than JPEG, BMP and GIF tells the viewer its kinds: a viewer that knows no
// such property gets none.
QObject* Preview::createViewer()
{
    try {
        QObject* viewer = createObject(QLatin1String(ViewerClassName));
        if (m_kinds != DefaultPictureKinds)
            viewer->setProperty("pictureKinds", int(m_kinds.toInt()));
        return viewer;
    } catch (const AutomationError& error) {
        m_messageBox.show(QStringLiteral("The picture viewer is not available.\n") + error.description(),
                          OKOnly | Exclamation, QString());
        return nullptr;
    }
}

void Preview::PreviewFile(const QString& path)
{
    if (m_windows == Windows::OneWalking) {
        if (!m_walkingViewer)
            m_walkingViewer.reset(createViewer());
        if (!m_walkingViewer)
            return;
        int index = 0;
        const QStringList paths = walkedPaths(path, index);
        // A viewer that cannot walk shows the one file.
        if (!QMetaObject::invokeMethod(m_walkingViewer.get(), "ShowFiles", Qt::DirectConnection,
                                       Q_ARG(QStringList, paths), Q_ARG(int, index)))
            QMetaObject::invokeMethod(m_walkingViewer.get(), "ShowFile", Qt::DirectConnection, Q_ARG(QString, path));
        return;
    }
    const std::unique_ptr<QObject> viewer(createViewer());
    if (!viewer)
        return;
    // Called by name; what the viewer makes of the file is its own affair.
    QMetaObject::invokeMethod(viewer.get(), "ShowFile", Qt::DirectConnection, Q_ARG(QString, path));
}

// The paths of the catalogue's pictures in catalogue order, and where `path` is among them; just
// `path` when it is none of them.
QStringList Preview::walkedPaths(const QString& path, int& index) const
{
    QStringList paths;
    index = -1;
    if (m_state.PicArray) {
        const QList<FilePtr>& catalogue = *m_state.PicArray;
        const qsizetype last = std::min<qsizetype>(m_state.TotalPictures, catalogue.size() - 1);
        paths.reserve(last);
        for (qsizetype i = 1; i <= last; ++i) {
            if (const FilePtr& file = catalogue.at(i)) {
                if (index < 0 && file->Path() == path)
                    index = int(paths.size());
                paths.append(file->Path());
            }
        }
    }
    if (index < 0) {
        index = 0;
        return {path};
    }
    return paths;
}

} // namespace vk
