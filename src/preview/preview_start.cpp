#include "preview/preview_start.h"

#include <algorithm>

namespace corvel {

QString PreviewStartProblem(const PreviewStartFacts& facts)
{
    if (!facts.moduleFound)
        return QStringLiteral("The live preview is not available: it needs Qt WebEngine, and Corvel's preview "
                              "module was not found (looked for %1). Install Corvel's preview package (on Debian, "
                              "Qt WebEngine comes with libqt6webenginewidgets6). Everything else in the editor "
                              "works as usual.")
            .arg(facts.moduleFile);
    if (facts.platform == QLatin1String("offscreen") || facts.platform == QLatin1String("minimal"))
        return QStringLiteral("The live preview needs a screen to draw on, and this run of Corvel has none "
                              "(window system \"%1\"). Everything else in the editor works as usual.")
            .arg(facts.platform);
    if (facts.runningAsRoot && !facts.sandboxSwitchedOff)
        return QStringLiteral("The live preview does not start while Corvel runs as root: its web engine then "
                              "refuses to run pages in its sandbox, and Corvel does not switch that protection "
                              "off by itself. Start Corvel as a normal user, or, if you accept showing pages "
                              "without the sandbox, start it with QTWEBENGINE_DISABLE_SANDBOX=1 in its "
                              "environment.");
    if (!facts.sharedContexts)
        return QStringLiteral("The live preview starts with the next run of Corvel: its web engine has to be "
                              "prepared when the program starts. Close Corvel and start it again; the preview "
                              "stays on.");
    return QString();
}

QString PreviewModuleLoadProblem(const QString& moduleFile, const QString& error)
{
    return QStringLiteral("The live preview is not available: its module %1 could not be loaded (%2). Qt WebEngine "
                          "may be missing or incomplete; on Debian it comes with libqt6webenginewidgets6. "
                          "Everything else in the editor works as usual.")
        .arg(moduleFile, error);
}

int PreviewUpdatePauseMs(qint64 lastUpdateMs)
{
    return int(std::clamp<qint64>(lastUpdateMs, kPreviewMinimumPauseMs, 10000));
}

} // namespace corvel
