#include "app/mdi_form1.h"
#include "document/document_commands.h"
#include "platform/qt_services.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvel"));
    QApplication::setOrganizationName(QStringLiteral("Corvel"));
    QApplication::setWindowIcon(AppIcon());

    corvel::QtServices services;
    corvel::MDIForm1 window(services, QCoreApplication::applicationFilePath());
    window.showMaximized();
    // Files named on the command line open as File > Open opens a chosen file.
    const QStringList files = QCoreApplication::arguments().mid(1);
    for (const QString& file : files)
        window.documentCommands().openPath(file);
    return app.exec();
}
