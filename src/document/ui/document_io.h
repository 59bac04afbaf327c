// Moving a document between a file and a document control: the load and save
// paths every file command uses.
#pragma once

#include "document/document_file.h"

namespace corvel {

class ScintillaTextControl;

// Reads `path` into `text`, piece by piece. On failure `text` is left empty.
ReadResult LoadDocument(const QString& path, ScintillaTextControl& text);

// Writes the text of `text` followed by one line break to `path` in `format`.
WriteResult SaveDocumentText(const QString& path, const ScintillaTextControl& text, FileFormat format);

} // namespace corvel
