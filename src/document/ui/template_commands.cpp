/*
 * Binds three menu commands to two handlers that move text between the active document and files
 * in the template folder. The constructor registers the handlers on the host's command set.
 * insertFile reads a chosen file and puts its text in place of the active document's selection,
 * and newTemplate writes the selection to a file picked in a save dialog. Both open their dialogs
 * in templateFolder(), which picks the folder and prepares it when needed, and both keep the
 * chosen path in chosenName_ so the next dialog offers it.
 */
#include "document/ui/template_commands.h"

#include "app/program_values.h"
#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "document/document_file.h"
#include "document/safe_write.h"
#include "document/template_files.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/services.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace corvel {

namespace {

const QString kInsertFilter = QStringLiteral("Text(*.txt|*.txt");
const QString kTemplateFilter = QStringLiteral("Templates(*.txt)|*.txt");

// An empty path is never writable. Otherwise the answer is access() with W_OK on the path in the
// file system's encoding, so a folder that does not exist also counts as not writable.
bool FolderWritable(const QString& folder)
{
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

} // namespace

// The object is parented to the host's main window, so Qt deletes it with the window.
// canWriteFolder starts as the real check and a test may replace it.
TemplateCommands::TemplateCommands(FeatureHost& host)
    : QObject(&host.window()), canWriteFolder(FolderWritable), host_(host), services_(host.services())
{
    CommandSet& commands = host_.commands();
    commands.setHandler(Cmd::InsertFile, [this] { insertFile(); });
    commands.setHandler(Cmd::InsertTemplate, [this] { insertFile(); });
    commands.setHandler(Cmd::NewTemplate, [this] { newTemplate(); });
}

QString TemplateCommands::templateFolder()
{
    const QString appDir = host_.values().appDir;
    // An empty userDataFolder means there is no test override, and Qt's per-application data
    // location is used.
    const QString dataDir =
        !userDataFolder.isEmpty() ? userDataFolder : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Only the program folder's writability is tested; TemplateFolder gets the result and dataDir
    // as the alternative.
    const bool writable = canWriteFolder(appDir);
    const QString folder = TemplateFolder(appDir, writable, dataDir);
    // A failure here shows in the dialog: it opens where it can.
    if (!writable)
        MakeUserTemplateFolder(folder, appDir + QStringLiteral("Template"));
    return folder;
}

// --- Insert File / Insert Template ------------------------------------------------

void TemplateCommands::insertFile()
{
    // An empty optional means the dialog was cancelled; then nothing changes, not even
    // chosenName_.
    const std::optional<QString> chosen =
        services_.openFileName({kInsertFilter, templateFolder(), chosenName_, QStringLiteral("Open")});
    if (!chosen)
        return;
    chosenName_ = *chosen;

    QByteArray bytes;
    // The file arrives in pieces appended to one buffer. On failure the reader's message is shown
    // and the document is left untouched.
    const ReadResult read = ReadDocumentFile(*chosen, [&bytes](QByteArrayView piece) { bytes.append(piece); });
    if (!read.ok) {
        services_.messageBox(read.error, MbIconExclamation);
        return;
    }

    DocumentRegistry& registry = host_.registry();
    DocumentWindow& doc = registry.active();
    registry.applyEditorFont(doc);
    ScintillaTextControl* text = doc.textbox();
    // The inserted text is an edit like any other: closing the document
    // afterwards asks before it is lost.
    const bool replacesSomething = !bytes.isEmpty() || text->selLength() > 0;
    text->setSelText(QString::fromUtf8(bytes));
    // For example, an empty file inserted with nothing selected changes no text, so the changed
    // flag keeps its old value.
    if (replacesSomething)
        registry.setChanged(doc.number(), true);

    // Save is enabled after every successful read, even when the insert changed nothing.
    host_.commands().enable(Cmd::Save);
    host_.showDocumentControls();
}

// --- Create New Template -----------------------------------------------------------

void TemplateCommands::newTemplate()
{
    DocumentWindow& doc = host_.registry().active();
    const QString selection = doc.textbox()->selText();
    // An empty selection stops before any dialog is shown.
    if (selection.isEmpty()) {
        services_.messageBox(QStringLiteral("Please select the text of the new template."), MbIconExclamation);
        return;
    }

    const QString folder = templateFolder();
    const std::optional<QString> chosen =
        services_.saveFileName({kTemplateFilter, folder, chosenName_, QStringLiteral("Save As")});
    if (!chosen)
        return;
    const QString path = *chosen;
    chosenName_ = path;

    // Looked at, never opened: opening a FIFO would wait for a writer for ever.
    if (InspectSaveTarget(path).kind == SaveTargetKind::Regular) {
        const int answer = services_.messageBox(QStringLiteral("File already exists.  OK to over-write existing file?"),
                                                MbOkCancel + MbIconExclamation, QStringLiteral("Please Note"));
        if (answer != IdOk) {
            // Declining the overwrite forgets the name, so the next dialog does not offer the same
            // file again.
            chosenName_.clear();
            return;
        }
    }

    // NewTemplateEncoding chooses the encoding from the selection and the template kinds found in
    // the chosen file's folder. Line breaks are always written as CR LF.
    const FileFormat format{NewTemplateEncoding(selection, TemplateKindsIn(QFileInfo(path).path(), path)),
                            LineBreakStyle::CrLf};
    const WriteResult written = WriteDocumentFile(path, selection.toUtf8(), format);
    // A failed write only reports its error; chosenName_ still holds the path.
    if (!written.ok())
        services_.messageBox(written.error, MbOk);
}

} // namespace corvel
