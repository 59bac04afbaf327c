// The stored settings: which section and key feeds which program-wide value,
// its default, and how its text converts.
#pragma once

#include "app/program_values.h"

#include <QString>

#include <functional>
#include <vector>

namespace corvel {

class Services;

struct SettingRow {
    const char* section;
    const char* key;
    const char* defaultValue;
    // Puts the stored text (or the default) into its program-wide value.
    std::function<void(ProgramValues&, const QString&)> apply;
};

// The live preview's settings: the pane itself, JavaScript and remote
// content in its pages ("1" on, "0" off).
inline constexpr char kPreview[] = "Preview";
inline constexpr char kLivePreviewKey[] = "LivePreview";
inline constexpr char kPreviewJavaScriptKey[] = "JavaScript";
inline constexpr char kPreviewRemoteKey[] = "RemoteContent";

// Every stored setting, in the order start-up reads them.
const std::vector<SettingRow>& SettingRows();

// Reads every setting into `values`; a blank "SendKeys" gives the default
// reload keys, which are not written back.
void ReadSettings(Services& services, ProgramValues& values);

// Writes the editor font keys ("Fonts" "Name", "Size", "Bold").
void WriteFontSettings(Services& services, const ProgramValues& values);

// Writes "LastFile" "File1".."File4"; a key that fails is skipped.
void WriteRecentFileSettings(Services& services, const QStringList& recentFiles);

// Conversions of stored text. A value that is not a number, or is out of
// range, gives the fallback: a font size must be a number above 0 and at most
// 1638 points; bold and pop-up must be whole numbers in 16-bit range.
double StoredFontSize(const QString& text, double fallback = 10.0);
qint16 StoredInteger(const QString& text, qint16 fallback = 0);

// The program folder with a trailing "/" and the help file beside the program.
QString AppDirFrom(const QString& programFolder);
QString HelpFilePathFrom(const QString& appDir, const QString& programFilePath);

// The TechInfo message text.
QString TechInfoText(const ProgramValues& values);

} // namespace corvel
