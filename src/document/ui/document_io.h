// Moving a document between a file and a document control: the load and save
// paths every file command uses. Paths keep every byte (platform/native_path.h):
// a file whose name is not UTF-8, which Qt's file classes cannot name, is
// read through a descriptor opened by its bytes and saved to a new file
// beside it that then takes its place by one rename.
#pragma once

#include "document/document_file.h"

namespace corvel {

class ScintillaTextControl;

// Reads `path` into `text`, piece by piece. On failure, or when `progress`
// stops it, `text` is left empty. A file of mixed line breaks keeps them
// (ScintillaTextControl::keepFileLineBreaks).
ReadResult LoadDocument(const QString& path, ScintillaTextControl& text, const ReadProgress& progress = {});

// Puts `bytes`, the control's own form of a text of `format` (UTF-8; CR LF,
// or a mixed file's own breaks), in `text` in place of what it held, in
// pieces, telling `progress` of each in bytes. When `progress` stops it,
// `text` is left empty and the answer is false.
bool LoadDocumentBytes(ScintillaTextControl& text, QByteArrayView bytes, const FileFormat& format,
                       const ReadProgress& progress = {});

// Reads `path` whole first, then puts it in `text` in place of what it
// held; on failure `text` is left as it was.
ReadResult ReloadDocument(const QString& path, ScintillaTextControl& text);

// Writes the text of `text` followed by one line break to `path` in `format`.
WriteResult SaveDocumentText(const QString& path, const ScintillaTextControl& text, FileFormat format);

} // namespace corvel
