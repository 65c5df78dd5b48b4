// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureKinds.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace vk {

class MessageBoxService;
class SharedOperations;
struct ConstituentParts;
struct ControlState;

// Shows a picture file in a new window of the picture viewer component, or, walking, in the
// one window of a viewer the control keeps, from where the user steps through the catalogue.
class Preview : public QObject {
    Q_OBJECT
public:
    static constexpr const char* ViewerClassName = "ZQV10.clsZQVViewerA";
    enum class Windows { OnePerPreview, OneWalking };

    // Follows the thumbnail menu's and the Files menu's Preview entries and a double click on
    // the Files tab's preview box.
    // The viewer is told the kinds of picture the control draws (`kinds`).
    Preview(const ControlState& state, ConstituentParts& parts, MessageBoxService& messageBox,
            SharedOperations& operations, Windows windows = Windows::OnePerPreview,
            PictureKinds kinds = DefaultPictureKinds);
    ~Preview() override;

    // One window per preview: a new viewer object shows the file and the control keeps none.
    // Walking: the kept viewer shows the file among the catalogue's pictures (alone when it is
    // none of them). When no viewer can be made the user is told so.
    void PreviewFile(const QString& path);

private:
    QObject* createViewer();
    QStringList walkedPaths(const QString& path, int& index) const;

    const ControlState& m_state;
    MessageBoxService& m_messageBox;
    SharedOperations& m_operations;
    const Windows m_windows;
    const PictureKinds m_kinds;
    std::unique_ptr<QObject> m_walkingViewer;
};

} // namespace vk
