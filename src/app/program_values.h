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
// Shown as examples in the prompts of the Hypertext Link, E-mail and Author
// Signature dialogs when no other is stored.
inline const QString kDefaultExampleWebAddress = QStringLiteral("http://www.example.com/index.htm");
inline const QString kDefaultExampleEmail = QStringLiteral("someone@example.com");
// The Author Signature box starts with this mailbox name and "@".
inline constexpr char kDefaultSignatureAddress[] = "webmaster@";
// Where the credit link of Insert > Corvel Link points when no other address is stored.
inline const QString kDefaultHomePage = QStringLiteral("https://www.delvix.com/corvel/");

struct ProgramValues {
    QString appDir;       // the program's folder, ending in "/"
    QString helpFilePath; // appDir + program base name + ".hlp"
    QString versionText = kVersionText;
    QString buildDate = kBuildDate;
    QString editorFontName = QStringLiteral("Arial");
    double editorFontSize = 10.0;
    qint16 editorFontBold = 0; // 0 not bold; anything else bold (stored as -1)
    QString spellerExe;
    QString browserExe;
    QString reloadKeys;
    qint16 popupEnabled = 0;             // only 1 switches the document pop-up menu on
    QString homePage = kDefaultHomePage; // the product's home page, for the credit link
    QString exampleWebAddress = kDefaultExampleWebAddress;
    QString exampleEmail = kDefaultExampleEmail;
    QString signatureAddress = QString::fromLatin1(kDefaultSignatureAddress);
    QStringList recentFiles = QStringList(kRecentFileCount, QString());
    // The live preview pane, and what the pages it shows may do.
    bool livePreview = false;
    bool previewJavaScript = false;
    bool previewRemote = false;
};

} // namespace corvel
