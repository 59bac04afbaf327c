#include "document/ui/print_commands.h"

#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/print_pages.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/services.h"

#include <QDate>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace corvel {

PrintCommands::PrintCommands(FeatureHost& host) : QObject(&host.window()), host_(host)
{
    host_.commands().setHandler(Cmd::Print, [this] { print(); });
    host_.commands().setHandler(Cmd::PrintPreview, [this] { preview(); });
}

void PrintCommands::print()
{
    Services& services = host_.services();
    DocumentWindow& doc = host_.registry().active();
    if (!services.printSetup())
        return;
    QPrinter* printer = services.printer();
    if (!printer)
        return;
    BusyPointer busy(services);
    const QString text = doc.textbox()->text();
    // A printer that fails stops the job where it failed, with no message.
    PrintDocumentText(*printer, text, QDate::currentDate());
}

void PrintCommands::preview()
{
    Services& services = host_.services();
    DocumentWindow& doc = host_.registry().active();
    QPrinter* printer = services.printer();
    if (!printer)
        return;
    BusyPointer busy(services);
    auto* dialog = new QPrintPreviewDialog(printer, &host_.window());
    dialog->setObjectName(QStringLiteral("printPreview"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The text and the date as they are now: the preview draws its pages
    // again when the page setup in it changes.
    const QString text = doc.textbox()->text();
    const QDate date = QDate::currentDate();
    connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [&services, text, date](QPrinter* target) {
        BusyPointer busy(services);
        PrintDocumentText(*target, text, date);
    });
    dialog->open();
}

} // namespace corvel
