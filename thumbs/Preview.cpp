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
                 SharedOperations& operations, PictureKinds kinds)
    : m_state(state), m_messageBox(messageBox), m_operations(operations), m_kinds(kinds)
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

void Preview::PreviewFile(const QString& path)
{
    std::unique_ptr<QObject> viewer;
    try {
        viewer.reset(createObject(QLatin1String(ViewerClassName)));
    } catch (const AutomationError& error) {
        m_messageBox.show(QStringLiteral("The picture viewer is not available.\n") + error.description(),
                          OKOnly | Exclamation, QString());
        return;
    }
    // Called by name; what the viewer makes of the file is its own affair. Only a control that
    // draws more kinds than JPEG, BMP and GIF says so: a viewer that knows no such property
    // gets none.
    if (m_kinds != DefaultPictureKinds)
        viewer->setProperty("pictureKinds", int(m_kinds.toInt()));
    QMetaObject::invokeMethod(viewer.get(), "ShowFile", Qt::DirectConnection, Q_ARG(QString, path));
}

} // namespace vk
