// The page a new document starts from: nine lines carrying the title.
#pragma once

#include <QString>

namespace corvel {

// The nine-line skeleton (each line ends in CR LF) with `title` exactly as typed.
QString PageSkeleton(const QString& title);

// Where the caret goes in a new page: two characters before the first
// "</BODY>" (case exact), which in the skeleton is the start of the empty
// line; -1 when the text has no "</BODY>".
int SkeletonCaret(const QString& text);

// A new page counts as changed when its text is longer than 110 characters
// (a title of 16 characters or more).
bool SkeletonMarksChanged(const QString& text);

} // namespace corvel
