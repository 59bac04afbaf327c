/*
 * Turns a "Description|pattern|..." filter string into entries that each carry a label and a list
 * of masks, and picks the folder a file dialog opens in. ParseFileFilter pairs up the fields.
 * MakeEntry splits each pattern into masks without duplicates and takes the label from LabelOf,
 * which strips a trailing mask group that IsMaskText recognises. FileFilter renders each entry
 * with nameFilter(). entryFor maps the name filter the user chose back to its entry by comparing
 * rendered strings, so nameFilter() must give the same text when the list is built and when it is
 * looked up.
 */
#include "platform/file_filter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace corvel {

namespace {

// Characters a list of masks is made of ("*.gif; *.jpg").
bool IsMaskText(const QString& text)
{
    // A group with no wildcard is not a mask list, so "(version 2)" stays in the label. Any
    // character outside the allowed set also rejects the text.
    bool wildcard = false;
    for (QChar c : text) {
        if (c == u'*' || c == u'?')
            wildcard = true;
        else if (!c.isLetterOrNumber() && c != u'.' && c != u';' && c != u',' && c != u' ' && c != u'_' && c != u'-'
                 && c != u'~')
            return false;
    }
    return wildcard;
}

// The description without a trailing "(masks)" or unclosed "(masks" of its own.
QString LabelOf(QString description)
{
    for (QChar& c : description) {
        // Line breaks and tabs become spaces, so the label stays on one line of the dialog's list.
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    description = description.trimmed();
    // Only the last "(" is checked. In "Text (*.txt)" the tail "*.txt" is mask text, so the label
    // is "Text". In "Files (old)" the tail has no wildcard, so the description is kept whole.
    const qsizetype open = description.lastIndexOf(u'(');
    if (open < 0)
        return description;
    QString tail = description.mid(open + 1);
    if (tail.endsWith(u')'))
        tail.chop(1);
    if (!IsMaskText(tail.trimmed()))
        return description;
    return description.left(open).trimmed();
}

FileFilterEntry MakeEntry(const QString& description, const QString& pattern)
{
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    FileFilterEntry entry;
    const QStringList given = pattern.split(separators, Qt::SkipEmptyParts);
    // This starts true only when there is at least one mask, and any mask other than "*.exe", in
    // any case, clears it. So "*.EXE;*.exe" stays executable-only and becomes the single mask "*".
    entry.executableOnly = !given.isEmpty();
    for (const QString& mask : given) {
        if (mask.compare(QLatin1String("*.exe"), Qt::CaseInsensitive) != 0)
            entry.executableOnly = false;
        const QString m = mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
        // Duplicates are dropped after mapping, so "*.*;*" yields one "*".
        if (!entry.masks.contains(m))
            entry.masks << m;
    }
    if (entry.executableOnly || entry.masks.isEmpty())
        entry.masks = QStringList{QStringLiteral("*")};
    entry.label = LabelOf(description);
    // A description that is blank or only masks falls back to the given masks. For example,
    // "(*.txt)" with the pattern "*.txt;*.log" gets the label "*.txt *.log".
    if (entry.label.isEmpty())
        entry.label = given.isEmpty() ? QStringLiteral("*") : given.join(u' ');
    return entry;
}

} // namespace

QString FileFilterEntry::nameFilter() const
{
    return label + QStringLiteral(" (") + masks.join(u' ') + u')';
}

QStringList FileFilter::nameFilters() const
{
    QStringList out;
    for (const FileFilterEntry& e : entries)
        out << e.nameFilter();
    return out;
}

QString FileFilter::initialNameFilter() const
{
    return entries.isEmpty() ? QString() : entries.first().nameFilter();
}

const FileFilterEntry* FileFilter::entryFor(const QString& nameFilter) const
{
    for (const FileFilterEntry& e : entries) {
        // The match is exact on the rendered text. If two entries render alike, the first one is
        // returned.
        if (e.nameFilter() == nameFilter)
            return &e;
    }
    return nullptr;
}

FileFilter ParseFileFilter(const QString& filter)
{
    FileFilter out;
    if (filter.isEmpty())
        return out;
    const QStringList fields = filter.split(u'|');
    // Stepping in pairs while i + 1 < size drops a trailing lone field: "A|*.a|B" gives one entry.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        out.entries << MakeEntry(fields[i], fields[i + 1]);
    return out;
}

QString DialogStartFolder(const QString& initialFolder)
{
    // This matches "C:", "C:\x" and "c:/x", but not "C:x", which is checked as an ordinary path
    // below.
    static const QRegularExpression drivePath(QStringLiteral("^[A-Za-z]:([\\\\/]|$)"));
    if (drivePath.match(initialFolder).hasMatch())
        return QDir::homePath();
    // A relative path that names an existing folder from the current directory is returned as
    // given.
    if (initialFolder.isEmpty() || !QFileInfo(initialFolder).isDir())
        return QDir::currentPath();
    return initialFolder;
}

} // namespace corvel
