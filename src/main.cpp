#include "app/mdi_form1.h"
#include "document/document_commands.h"
#include "platform/qt_services.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvel"));
    QApplication::setOrganizationName(QStringLiteral("Corvel"));

    corvel::QtServices services;
    corvel::MDIForm1 window(services, QCoreApplication::applicationFilePath());
    window.showMaximized();
    // Files named on the command line open as File > Open opens a chosen file.
    const QStringList files = QCoreApplication::arguments().mid(1);
    for (const QString& file : files)
        window.documentCommands().openPath(file);
    return app.exec();
}
