/*
 * Build the strings for the browser preview: the page written to the preview file, the reload
 * keystrokes, the browser family and the preview file's path. No function touches a window or a
 * file.
 */
#include "tools/browser_preview.h"

#include "text/trim_spaces.h"

namespace corvel {

QString PreviewPage(const QString& text)
{
    // A text made only of spaces gives the fixed skeleton page.
    if (TrimSpaces(text).isEmpty())
        return QStringLiteral("<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY></BODY> </HTML>");
    const qsizetype title = text.indexOf(QLatin1String("</TITLE>"), 0, Qt::CaseInsensitive);
    if (title < 0)
        return text;
    QString page = QStringLiteral("<HTML><HEAD><TITLE>TEST");
    page.reserve(page.size() + text.size() - title);
    // Everything from "</TITLE>" on is kept: "<html><title>x</title>..." becomes
    // "<HTML><HEAD><TITLE>TEST</title>...".
    page.append(QStringView(text).mid(title));
    return page;
}

std::array<QString, 4> SplitReloadKeys(const QString& keys)
{
    // The three added semicolons stand in for missing elements: "F5;Ctrl+O" gives "F5", "Ctrl+O",
    // "" and "".
    const QString rest = keys + QStringLiteral(";;;");
    std::array<QString, 4> elements;
    qsizetype from = 0;
    for (QString& element : elements) {
        const qsizetype semicolon = rest.indexOf(u';', from);
        element = TrimSpaces(QStringView(rest).mid(from, semicolon - from)).toString();
        from = semicolon + 1;
    }
    return elements;
}

BrowserFamily BrowserFamilyOf(const QString& browserPath)
{
    // Netscape is tested first, so a path naming both families counts as Netscape.
    if (browserPath.contains(QLatin1String("netscape"), Qt::CaseInsensitive))
        return BrowserFamily::Netscape;
    if (browserPath.contains(QLatin1String("explor"), Qt::CaseInsensitive))
        return BrowserFamily::Explorer;
    return BrowserFamily::Unsupported;
}

QString PreviewFilePath(const QString& appDir, bool appDirWritable, const QString& cacheDir)
{
    // With no cache folder given, the program's folder is used even when it is not writable.
    QString folder = appDirWritable || cacheDir.isEmpty() ? appDir : cacheDir;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + QStringLiteral("temp/temp.htm");
}

QString BrowserNotStartedMessage(const QString& browserPath, const QString& previewPath)
{
    return browserPath.toUpper() + QStringLiteral(" file could not be opened.  If the browser is ")
           + QStringLiteral("already running, please open it by pressing Alt+Tab once or ")
           + QStringLiteral("several times.  Then, from the browser's File menu, open the ") + previewPath.toUpper()
           + QStringLiteral(" file.  After, you should be able to swith ")
           + QStringLiteral("between the browser and the editor by clicking on the Browser button.");
}

} // namespace corvel
