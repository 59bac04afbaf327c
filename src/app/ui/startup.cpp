#include "app/ui/startup.h"

#include "app/huge_pages.h"
#include "app/settings.h"
#include "app/ui/features.h"
#include "app/ui/icons.h"
#include "app/ui/main_window.h"
#include "document/ui/document_commands.h"
#include "platform/native_path.h"
#include "platform/ui/qt_services.h"
#include "recovery/ui/recovery_commands.h"

#include <QApplication>

#include <csignal>

namespace corvel {

namespace {

void NameApplication()
{
    QApplication::setApplicationName(QStringLiteral("Corvel"));
    QApplication::setOrganizationName(QStringLiteral("Corvel"));
    QApplication::setDesktopFileName(QStringLiteral("org.corvel.Corvel"));
    QApplication::setWindowIcon(ApplicationIcon());
}

// Files named on the command line open as File > Open opens a chosen file.
// The names are taken as the bytes they are (QApplication has removed its own
// options from argv): arguments() would turn a byte that is not UTF-8 into
// U+FFFD and name another file.
void OpenCommandLineFiles(DocumentCommands& documents, int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        documents.openPath(AbsoluteNativePath(PathFromNative(argv[i])));
}

// The live preview's web engine shares OpenGL contexts with the program's
// windows, which Qt allows only when it is asked for before the application
// object exists. It costs start-up time, so it is asked for only when the
// preview is on; turned on later, the preview starts with the next run.
void PrepareForLivePreview(const QtServices& services)
{
    const QString on = services.readSettingBeforeStart(QString::fromLatin1(kPreview),
                                                       QString::fromLatin1(kLivePreviewKey), QStringLiteral("0"));
    if (StoredInteger(on) != 0)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace

int RunEditor(int argc, char** argv)
{
    // Going past the file-size limit is then a failed write, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    RestartWithHugePages(argv);
    PrepareForLivePreview(QtServices());
    QApplication app(argc, argv);
    NameApplication();

    QtServices services;
    MainWindow window(services, QCoreApplication::applicationFilePath());
    const Features features = InstallFeatures(window);
    window.showMaximized();
    features.recovery->offerLeftCopies();
    OpenCommandLineFiles(*features.documents, argc, argv);
    return app.exec();
}

} // namespace corvel
