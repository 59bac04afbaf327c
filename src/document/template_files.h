// Where templates live and how a new one is written.
//
// Templates are plain text files in the folder "Template" beside the
// program. An installed copy cannot write there, so it keeps them in the
// user's own data folder instead, which starts with a copy of the templates
// the program ships.
#pragma once

#include "document/file_codec.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace corvel {

// The template folder, without a trailing "/": `appDir` (ending in "/")
// + "Template" when the program's folder can be written, else
// `userDataDir` + "/Template".
QString TemplateFolder(const QString& appDir, bool appDirWritable, const QString& userDataDir);

// What the bytes of a template file say about its encoding.
enum class TemplateKind {
    Ascii,       // fits either encoding
    Utf8,        // valid UTF-8 holding more than ASCII
    Windows1252, // not valid UTF-8
};
TemplateKind KindOfTemplate(QByteArrayView bytes);

// The encoding of a new template: Windows-1252 only when the other templates
// of its folder use it (at least one is Windows-1252, none is UTF-8 beyond
// ASCII) and `text` fits it; UTF-8 otherwise.
TextEncoding NewTemplateEncoding(const QString& text, const std::vector<TemplateKind>& others);

// The kinds of the regular "*.txt" files of `folder`, leaving out `except`.
std::vector<TemplateKind> TemplateKindsIn(const QString& folder, const QString& except);

// Makes the user's template folder when it is missing and copies into it
// each file of `shippedFolder` it lacks (a file already there is never
// replaced). An existing folder is left as it is. Empty when all went well,
// else the system's description of what failed.
QString MakeUserTemplateFolder(const QString& userFolder, const QString& shippedFolder);

} // namespace corvel
