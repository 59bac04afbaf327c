#include "app/mdi_form1.h"
#include "platform/qt_services.h"
#include <QApplication>
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    corvel::Services* s = nullptr;
    corvel::MDIForm1 w(*s);
    w.showMaximized();
    return app.exec();
}
