#include "app/ui/main_window.h"
#include "document/ui/document_commands.h"
#include "platform/ui/qt_services.h"

#include <QApplication>
#include <QByteArray>
#include <QPainter>
#include <QPixmap>

#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

// A large document lives in a few blocks of hundreds of megabytes, and on
// ordinary 4 KB pages most of the time of opening it goes to faulting those
// pages in. glibc backs large blocks with transparent huge pages when its
// "hugetlb" tunable is on, which must be set before the program starts: so
// the program starts itself once more with it set. Programs the editor starts
// later do not inherit it.
void RestartWithHugePages(char** argv)
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (std::getenv("CORVEL_RESTARTED")) {
        unsetenv("CORVEL_RESTARTED");
        const char* before = std::getenv("CORVEL_TUNABLES_BEFORE");
        if (before && *before)
            setenv("GLIBC_TUNABLES", before, 1);
        else
            unsetenv("GLIBC_TUNABLES");
        unsetenv("CORVEL_TUNABLES_BEFORE");
        return;
    }
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb"))
        return;
    QByteArray value = tunables && *tunables ? QByteArray(tunables) + ':' : QByteArray();
    value += "glibc.malloc.hugetlb=1";
    setenv("CORVEL_TUNABLES_BEFORE", tunables ? tunables : "", 1);
    setenv("CORVEL_RESTARTED", "1", 1);
    setenv("GLIBC_TUNABLES", value.constData(), 1);
    execv("/proc/self/exe", argv);
    // Could not restart: go on as we are.
    unsetenv("CORVEL_RESTARTED");
    unsetenv("CORVEL_TUNABLES_BEFORE");
    if (tunables)
        setenv("GLIBC_TUNABLES", tunables, 1);
    else
        unsetenv("GLIBC_TUNABLES");
}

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

} // namespace

int main(int argc, char** argv)
{
    RestartWithHugePages(argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvel"));
    QApplication::setOrganizationName(QStringLiteral("Corvel"));
    QApplication::setWindowIcon(AppIcon());

    corvel::QtServices services;
    corvel::MainWindow window(services, QCoreApplication::applicationFilePath());
    window.showMaximized();
    // Files named on the command line open as File > Open opens a chosen file.
    const QStringList files = QCoreApplication::arguments().mid(1);
    for (const QString& file : files)
        window.documentCommands().openPath(file);
    return app.exec();
}
