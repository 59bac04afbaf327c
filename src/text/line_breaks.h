// Line-break rules: text in a document always uses CR LF; the clipboard and
// files may use LF or CR.
#pragma once

#include <QString>

namespace corvel {

// Every lone LF and every lone CR becomes CR LF; CR LF pairs stay as they are.
QString ToCrLf(const QString& text);

// Every CR LF and every lone CR becomes LF.
QString ToLf(const QString& text);

// True when the text has a lone LF or a lone CR (so ToCrLf would change it).
bool HasLoneLineBreak(const QString& text);

} // namespace corvel
