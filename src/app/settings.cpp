/*
 * Maps each stored setting (section, key, default text) to a lambda that converts the text into a
 * ProgramValues field. ReadSettings walks the rows in table order, asks Services for each text
 * with the row's default, and applies it. Afterwards it substitutes the built-in reload keys when
 * none were stored. The write functions store only the font and recent-file keys. The parsing
 * helpers turn malformed or out-of-range text into a fallback instead of failing, and the path
 * helpers derive the program folder and help file.
 */
#include "app/settings.h"

#include "platform/services.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace corvel {

namespace {

const char* const kFonts = "Fonts";
const char* const kLastFile = "LastFile";

// Captures k by value so each LastFile row fills its own slot. It needs recentFiles to hold at
// least k+1 entries, which the kRecentFileCount-long default in ProgramValues provides.
std::function<void(ProgramValues&, const QString&)> Recent(int k)
{
    return [k](ProgramValues& v, const QString& s) { v.recentFiles[k] = s; };
}

} // namespace

double StoredFontSize(const QString& text, double fallback)
{
    bool ok = false;
    // Trimming lets " 12 " parse. "12.5" gives 12.5, while "0", "2000", "abc" or a non-finite
    // value all give the fallback, 10 by default.
    const double size = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(size) || size <= 0.0 || size > 1638.0)
        return fallback;
    return size;
}

qint16 StoredInteger(const QString& text, qint16 fallback)
{
    bool ok = false;
    // Parses as int, then checks against the qint16 range -32768..32767. "-1" (stored bold) gives
    // -1, and "40000" gives the fallback.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return fallback;
    return qint16(value);
}

const std::vector<SettingRow>& SettingRows()
{
    // Built once, on first use. The order of this list is the order in which start-up reads the
    // settings.
    static const std::vector<SettingRow> rows = {
        {kFonts, "Name", "Arial", [](ProgramValues& v, const QString& s) { v.editorFontName = s; }},
        {kFonts, "Size", "10", [](ProgramValues& v, const QString& s) { v.editorFontSize = StoredFontSize(s); }},
        {kFonts, "Bold", "0", [](ProgramValues& v, const QString& s) { v.editorFontBold = StoredInteger(s); }},
        {"Defaults", "Speller", "", [](ProgramValues& v, const QString& s) { v.spellerExe = s; }},
        {"Defaults", "Browser", "", [](ProgramValues& v, const QString& s) { v.browserExe = s; }},
        {"Defaults", "SendKeys", "", [](ProgramValues& v, const QString& s) { v.reloadKeys = s; }},
        {kLastFile, "File1", "", Recent(0)},
        {kLastFile, "File2", "", Recent(1)},
        {kLastFile, "File3", "", Recent(2)},
        {kLastFile, "File4", "", Recent(3)},
        {"Popup", "Popup", "0", [](ProgramValues& v, const QString& s) { v.popupEnabled = StoredInteger(s); }},
        // Examples in the link dialogs' prompts: a blank one would read "for example: ."
        {"Defaults", "ExampleWebAddress", "",
         [](ProgramValues& v, const QString& s) {
             // The trimmed text is what gets stored, and text of only spaces counts as blank.
             v.exampleWebAddress = s.trimmed().isEmpty() ? kDefaultExampleWebAddress : s.trimmed();
         }},
        {"Defaults", "ExampleEmail", "",
         [](ProgramValues& v, const QString& s) {
             v.exampleEmail = s.trimmed().isEmpty() ? kDefaultExampleEmail : s.trimmed();
         }},
        {"Defaults", "SignatureAddress", kDefaultSignatureAddress,
         [](ProgramValues& v, const QString& s) { v.signatureAddress = s; }},
        {kPreview, kLivePreviewKey, "0",
         [](ProgramValues& v, const QString& s) { v.livePreview = StoredInteger(s) != 0; }},
        {kPreview, kPreviewJavaScriptKey, "0",
         [](ProgramValues& v, const QString& s) { v.previewJavaScript = StoredInteger(s) != 0; }},
        {kPreview, kPreviewRemoteKey, "0",
         [](ProgramValues& v, const QString& s) { v.previewRemote = StoredInteger(s) != 0; }},
        // A blank address would give a link to nowhere: the default stands in.
        {"Defaults", "HomePage", "",
         [](ProgramValues& v, const QString& s) {
             // Like the example addresses, a whitespace-only value falls back to the default and
             // anything else is kept trimmed.
             v.homePage = s.trimmed().isEmpty() ? kDefaultHomePage : s.trimmed();
         }},
    };
    return rows;
}

void ReadSettings(Services& services, ProgramValues& values)
{
    for (const SettingRow& row : SettingRows()) {
        // The row's default text goes to readSetting as its third argument, and whatever comes
        // back is handed to the row's lambda.
        const QString text = services.readSetting(QString::fromLatin1(row.section), QString::fromLatin1(row.key),
                                                  QString::fromLatin1(row.defaultValue));
        row.apply(values, text);
    }
    // The SendKeys row copies the text as it is, so the blank check has to follow the loop;
    // whitespace alone also counts as blank.
    if (values.reloadKeys.trimmed().isEmpty())
        values.reloadKeys = kDefaultReloadKeys;
}

void WriteFontSettings(Services& services, const ProgramValues& values)
{
    // Bold is written as "-1" for any nonzero value and "0" otherwise, and StoredInteger reads
    // both back.
    services.writeSetting(kFonts, QStringLiteral("Name"), values.editorFontName);
    // With 'g' and 7 significant digits, 10.0 is written as "10" and 12.5 as "12.5".
    services.writeSetting(kFonts, QStringLiteral("Size"), QString::number(values.editorFontSize, 'g', 7));
    services.writeSetting(kFonts, QStringLiteral("Bold"),
                          values.editorFontBold ? QStringLiteral("-1") : QStringLiteral("0"));
}

void WriteRecentFileSettings(Services& services, const QStringList& recentFiles)
{
    // value(k) gives an empty string for a missing entry, so a shorter list writes blanks to the
    // remaining FileN keys.
    for (int k = 0; k < kRecentFileCount; ++k)
        services.writeSetting(kLastFile, QStringLiteral("File%1").arg(k + 1), recentFiles.value(k));
}

QString AppDirFrom(const QString& programFolder)
{
    // "/opt/corvel" becomes "/opt/corvel/", a folder already ending in "/" is unchanged, and an
    // empty folder gives "/".
    return programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
}

QString HelpFilePathFrom(const QString& appDir, const QString& programFilePath)
{
    // completeBaseName drops only the last suffix: appDir "/opt/corvel/" with
    // "/opt/corvel/corvel.exe" gives "/opt/corvel/corvel.hlp".
    return appDir + QFileInfo(programFilePath).completeBaseName() + QStringLiteral(".hlp");
}

QString TechInfoText(const ProgramValues& values)
{
    // Built from the version text, one space, then the build date.
    return QStringLiteral("Application: ") + values.versionText + u' ' + values.buildDate;
}

} // namespace corvel
