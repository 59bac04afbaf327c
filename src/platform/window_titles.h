// Finding a window by its title: the window titled exactly so, else the
// first whose title begins with it.
#pragma once

#include <QStringList>

namespace corvel {

// Index into `titles` of the window to bring forward, -1 when none matches.
// An empty title matches nothing.
qsizetype PickWindowByTitle(const QStringList& titles, const QString& title);

// `text` as a POSIX extended regular expression matching it literally.
QString EscapeForPosixRegex(const QString& text);

} // namespace corvel
