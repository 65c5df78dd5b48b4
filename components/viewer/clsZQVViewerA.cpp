// SPDX-License-Identifier: MIT
#include "components/viewer/clsZQVViewerA.h"

#include "components/viewer/ViewerWindow.h"
#include "platform/ObjectRegistry.h"
#include "platform/PictureKinds.h"

#include <algorithm>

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

void clsZQVViewerA::ShowFiles(const QStringList& paths, int index)
{
    if (paths.isEmpty())
        return;
    index = std::clamp(index, 0, int(paths.size()) - 1);
    if (!m_window) // no parent either: it lives on after this object, until closed
        m_window = new vk::ViewerWindow(paths.at(index), vk::PictureKinds::fromInt(m_pictureKinds));
    m_window->walk(paths, index);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
