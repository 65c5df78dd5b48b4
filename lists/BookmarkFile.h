// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace vk {

class ControlServices;
class SharedOperations;
struct ConstituentParts;

// The bookmark list kept in a text file the user chooses: exported whole, imported as further
// bookmarks. It runs the bookmark menu's export and import entries for as long as it lives.
class BookmarkFile : public QObject {
    Q_OBJECT
public:
    BookmarkFile(ConstituentParts& parts, ControlServices& services, SharedOperations& operations);

    // Asks for a file and writes every bookmark to it; tells the user when it cannot.
    void ExportBookmarks();
    // Asks for a file and adds its bookmarks to the list (the import entry then frames the
    // bookmarks of the current page). A file that cannot be read is reported; reading that
    // stops at one line keeps the bookmarks before it and says nothing.
    void ImportBookmarks();

private:
    ConstituentParts& m_parts;
    ControlServices& m_services;
    SharedOperations& m_operations;
};

} // namespace vk
