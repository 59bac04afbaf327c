// The recent-file list of the File menu: four names, the newest first.
#pragma once

#include <QStringList>

namespace corvel {

// Puts `name` at the top. A name already listed (compared exactly, letter
// case included) moves up without appearing twice and the names above it
// move down one place; a new name pushes the oldest one out.
void UpdateRecentFiles(QStringList& list, const QString& name);

} // namespace corvel
