/*
 * Builds the IMG tag of the Graphics dialog from its boxes and filters the keys typed into its
 * number boxes. It also gives the bullet image file and the short IMG tag of the Colored Bullets
 * dialog.
 */
#include "dialogs/image_markup.h"

#include "dialogs/number_entry.h"

namespace corvel {

namespace {

const QChar kQuote = u'"';

struct NumberAttribute {
    ImageEntry entry;
    const char16_t* name;
};

// Checked in this order; written in the order of the tag.
constexpr NumberAttribute kNumberAttributes[] = {
    {EntryWidth, u" WIDTH="},   {EntryHeight, u" HEIGHT="}, {EntryHSpace, u" HSPACE="},
    {EntryVSpace, u" VSPACE="}, {EntryBorder, u" BORDER="},
};

} // namespace

ImageMarkupResult ImageMarkup(const ImageInputs& inputs)
{
    ImageMarkupResult result;
    QString numbers;
    // The numbers are gathered into their own string first, so the first bad box stops the build
    // before any tag text exists. Only trimmed, non-blank values are written.
    for (const NumberAttribute& attribute : kNumberAttributes) {
        const QString value = inputs.entries[attribute.entry].trimmed();
        if (value.isEmpty())
            continue;
        if (!IsNumericEntry(value)) {
            result.invalidEntry = attribute.entry;
            return result;
        }
        numbers += QString::fromUtf16(attribute.name) + value;
    }
    // The source box is written untrimmed and quoted even when empty. ALT is added only when its
    // trimmed text is non-blank.
    QString tag = QStringLiteral("<IMG SRC=") + kQuote + inputs.entries[EntrySource] + kQuote;
    const QString alt = inputs.entries[EntryAlt].trimmed();
    if (!alt.isEmpty())
        tag += QStringLiteral(" ALT=") + kQuote + alt + kQuote;
    if (!inputs.alignment.isEmpty() && inputs.alignment != kDefaultAlignment)
        tag += QStringLiteral(" ALIGN=") + inputs.alignment;
    tag += numbers + u'>';
    result.markup = inputs.centered ? QStringLiteral("<CENTER> ") + tag + QStringLiteral(" </CENTER>") : tag;
    return result;
}

bool ImageEntryKeyAccepted(int entry, QChar c)
{
    // Indices outside 2 to 6 are the source and alt boxes (or none at all), and they accept every
    // key.
    if (entry < EntryWidth || entry > EntryBorder)
        return true;
    if ((c >= u'0' && c <= u'9') || c == QChar(8) || c == u'.')
        return true;
    return c == u'%' && (entry == EntryWidth || entry == EntryHeight);
}

QString BulletImageFile(int index)
{
    static const char* const files[kBulletCount] = {"blue.gif",   "red.gif",    "green.gif",
                                                    "yellow.gif", "orange.gif", "purple.gif"};
    // An out-of-range index, such as -1 or 6, falls back to the first file instead of reading past
    // the table.
    return QString::fromLatin1(files[index >= 0 && index < kBulletCount ? index : 0]);
}

QString BulletMarkup(int index, const QString& text)
{
    return QStringLiteral("<IMG SRC = \"") + BulletImageFile(index) + QStringLiteral("\" ALT = \"-\"> ") + text;
}

} // namespace corvel
