// SPDX-License-Identifier: MIT
#include "components/viewer/clsZQVViewerA.h"

#include "components/viewer/ViewerWindow.h"
#include "platform/ObjectRegistry.h"
#include "platform/PictureKinds.h"

namespace {
// Registered when the library loads, so that creating it by name needs nothing else.
const bool registered = vk::registerClass(QString::fromLatin1(clsZQVViewerA::ClassName),
                                          [](QWidget* parent) -> QObject* { return new clsZQVViewerA(parent); });
} // namespace

clsZQVViewerA::clsZQVViewerA(QObject* parent)
    : QObject(parent), m_pictureKinds(int(vk::DefaultPictureKinds.toInt()))
{
    (void)registered;
    setObjectName(QStringLiteral("clsZQVViewerA"));
}

void clsZQVViewerA::ShowFile(const QString& path)
{
    // No parent: the window lives on after this object and deletes itself when closed.
    auto* window = new vk::ViewerWindow(path, vk::PictureKinds::fromInt(m_pictureKinds));
    window->show();
}
