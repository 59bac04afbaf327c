// Program-wide values: fixed at start-up from the program's place and the
// settings store, owned by the main window for the whole run.
#pragma once

#include <QString>
#include <QStringList>

namespace corvel {

inline const QString kVersionText = QStringLiteral("Corvel v4.2");
inline const QString kBuildDate = QStringLiteral("(7-Apr-97)");
// Sent to the browser to reload the preview when the stored keys are blank.
inline const QString kDefaultReloadKeys = QStringLiteral("%(VR);%(FF);%(VR);^O");
inline constexpr int kRecentFileCount = 4;

struct ProgramValues {
    QString appDir;        // the program's folder, ending in "/"
    QString helpFilePath;  // appDir + program base name + ".hlp"
    QString versionText = kVersionText;
    QString buildDate = kBuildDate;
    QString editorFontName = QStringLiteral("Arial");
    double editorFontSize = 10.0;
    qint16 editorFontBold = 0;  // 0 not bold; anything else bold (stored as -1)
    QString spellerExe;
    QString browserExe;
    QString reloadKeys;
    qint16 popupEnabled = 0;    // only 1 switches the document pop-up menu on
    QStringList recentFiles = QStringList(kRecentFileCount, QString());
};

} // namespace corvel
