// Folders the file commands remember during a run; never stored.
#pragma once

#include <QString>

namespace corvel {

struct RememberedFolders {
    QString lastOpenFolder; // where the last Open dialog picked a file
    QString lastDocFolder;  // where the last document was read or saved
    QString lastLinkDir;    // the Browse buttons of the link dialogs
    QString lastImageDir;   // the Browse buttons of the image dialogs
};

} // namespace corvel
