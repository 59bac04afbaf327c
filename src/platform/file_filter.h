// What a file dialog needs from the inputs commands give it: the filter
// string "Description|pattern|Description|pattern..." turned into
// QFileDialog name filters, and the folder the dialog starts in.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvel {

// One description/pattern pair of a filter string.
struct FileFilterEntry {
    // The text shown in the dialog's filter list: the description with any
    // trailing "(masks)" of its own removed (the real masks are appended by
    // nameFilter()), line breaks made spaces; the pattern when it is empty.
    QString label;
    // The masks the dialog matches, one per element: "*.*" is "*" (a file
    // name needs no dot here), an empty pattern is "*".
    QStringList masks;
    // The pattern named Windows programs ("*.exe"): programs here have no
    // extension, so the entry stands for every file with execute permission
    // (masks is then "*").
    bool executableOnly = false;

    // "label (mask mask ...)": the form QFileDialog splits into display text
    // and masks. The masks always form the last parenthesised group, so a
    // description of the form "Text(*.txt" cannot be read as masks.
    QString nameFilter() const;
};

struct FileFilter {
    QList<FileFilterEntry> entries;

    QStringList nameFilters() const;
    // The name filter selected when the dialog opens (the first pair); empty
    // when there are no entries.
    QString initialNameFilter() const;
    // The entry whose nameFilter() is `nameFilter`, or nullptr.
    const FileFilterEntry* entryFor(const QString& nameFilter) const;
};

// Splits a filter string into its pairs. Fields are separated by "|"; a
// description left without a pattern (an odd number of fields) is dropped;
// masks in a pattern are separated by ";" (or spaces). An empty string gives
// no entries, which lets the dialog show every file.
FileFilter ParseFileFilter(const QString& filter);

// The folder a file dialog opens in: the current folder when `initialFolder`
// is empty or not an existing folder; the home folder for a Windows drive
// path such as "C:\" (no such path exists here).
QString DialogStartFolder(const QString& initialFolder);

} // namespace corvel
