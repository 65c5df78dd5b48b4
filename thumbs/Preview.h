// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureKinds.h"

#include <QObject>

namespace vk {

class MessageBoxService;
class SharedOperations;
struct ConstituentParts;
struct ControlState;

// Shows a picture file in a new window of the picture viewer component.
class Preview : public QObject {
    Q_OBJECT
public:
    static constexpr const char* ViewerClassName = "ZQV10.clsZQVViewerA";

    // Follows the thumbnail menu's and the Files menu's Preview entries and a double click on
    // the Files tab's preview box.
    // The viewer is told the kinds of picture the control draws (`kinds`).
    Preview(const ControlState& state, ConstituentParts& parts, MessageBoxService& messageBox,
            SharedOperations& operations, PictureKinds kinds = DefaultPictureKinds);

    // A new viewer object shows the file; the control keeps none. When no viewer can be made the
    // user is told so.
    void PreviewFile(const QString& path);

private:
    const ControlState& m_state;
    MessageBoxService& m_messageBox;
    SharedOperations& m_operations;
    PictureKinds m_kinds;
};

} // namespace vk
