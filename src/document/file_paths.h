// Folder rules for paths chosen in the file dialogs. Paths use "/"; a rule that
// would give an empty folder (a file in the root) gives "/".
#pragma once

#include <QString>

namespace corvel {

// The part of `path` before its last "/": the folder to remember after a file
// has been chosen, read or written. "/x.htm" gives "/"; a bare name gives "".
QString FolderOfPath(const QString& path);

} // namespace corvel
