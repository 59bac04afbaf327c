#include "app/ui/startup.h"

#include "app/huge_pages.h"
#include "app/ui/features.h"
#include "app/ui/main_window.h"
#include "document/ui/document_commands.h"
#include "platform/native_path.h"
#include "platform/ui/qt_services.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include <csignal>

namespace corvel {

namespace {

// The program's icon: angle brackets on a rounded square.
QIcon AppIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1F, 0x4E, 0x79));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("<>"));
    return QIcon(pixmap);
}

void NameApplication()
{
    QApplication::setApplicationName(QStringLiteral("Corvel"));
    QApplication::setOrganizationName(QStringLiteral("Corvel"));
    QApplication::setWindowIcon(AppIcon());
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

} // namespace

int RunEditor(int argc, char** argv)
{
    // Going past the file-size limit is then a failed write, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    RestartWithHugePages(argv);
    QApplication app(argc, argv);
    NameApplication();

    QtServices services;
    MainWindow window(services, QCoreApplication::applicationFilePath());
    const Features features = InstallFeatures(window);
    window.showMaximized();
    OpenCommandLineFiles(*features.documents, argc, argv);
    return app.exec();
}

} // namespace corvel
