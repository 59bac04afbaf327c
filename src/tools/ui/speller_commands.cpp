#include "tools/ui/speller_commands.h"

#include "app/program_values.h"
#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/services.h"
#include "tools/enchant_dictionary.h"
#include "tools/spell_words.h"
#include "tools/ui/spelling_dialog.h"
#include "tools/word_basic.h"

#include <QFileInfo>

namespace corvel {

namespace {

const QString kSpellerSection = QStringLiteral("Defaults");
const QString kSpellerKey = QStringLiteral("Speller");

FileDialogRequest SpellerPick(const QString& fileName)
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Speller(*.exe)|*.exe");
    request.initialFolder = QStringLiteral("C:\\");
    request.fileName = fileName;
    return request;
}

// What the settings hold in place of a program that was never chosen; any
// value beginning with its first two words, in any case, means the same.
const QString kNoProgramPlaceholder = QStringLiteral("NOT SPECIFIED");
constexpr qsizetype kPlaceholderPrefixLength = 8;

// Empty, blank or the placeholder: no program chosen.
bool IsSpellerChosen(const QString& value)
{
    return !value.trimmed().isEmpty()
           && !value.startsWith(kNoProgramPlaceholder.left(kPlaceholderPrefixLength), Qt::CaseInsensitive);
}

// Why a program could not be started, as the system would put it.
QString StartFailure(const QString& program)
{
    const QFileInfo file(program);
    if (!file.exists())
        return QStringLiteral("File not found: %1").arg(program);
    if (file.isDir() || !file.isExecutable())
        return QStringLiteral("Permission denied: %1").arg(program);
    return QStringLiteral("The program %1 could not be started.").arg(program);
}

} // namespace

SpellerCommands::SpellerCommands(FeatureHost& host)
    : QObject(&host.window()),
      openDictionary(OpenEnchantDictionary),
      spellingDialog([&window = host.window()](SpellSession& session) {
          SpellingDialog dialog(session, &window);
          return dialog.run();
      }),
      host_(host)
{
    CommandSet& commands = host_.commands();
    commands.setHandler(Cmd::WordSpeller, [this] { wordSpeller(); });
    commands.setHandler(Cmd::OtherSpeller, [this] { otherSpeller(); });
    commands.setHandler(Cmd::SelectSpeller, [this] { selectSpeller(); });
}

// The text goes to the automation object by the clipboard and comes back the
// same way. It replaces the document's only when every call succeeded, the
// clipboard holds exactly what the object copied, and the check changed
// something: a cancelled check, a missing dictionary or a clipboard taken
// over by another program leave the document as it was. The user's own
// clipboard text is put back afterwards.
void SpellerCommands::wordSpeller()
{
    Services& services = host_.services();
    DocumentRegistry& registry = host_.registry();
    DocumentWindow& doc = registry.active();
    ScintillaTextControl* textbox = doc.textbox();
    const QString usersClipboard = services.clipboardText();
    const QString original = textbox->text();

    std::unique_ptr<WordBasic> word;
    {
        BusyPointer busy(services);
        if (std::unique_ptr<Dictionary> dictionary = openDictionary(PageLanguage(original))) {
            WordBasic::SpellingDialog dialog = [this](SpellSession& session) {
                const bool finished = spellingDialog(session);
                if (finished)
                    host_.services().messageBox(QStringLiteral("The spelling check is complete."), MbIconInformation);
                return finished;
            };
            word = std::make_unique<WordBasic>(services, std::move(dictionary), dialog);
        }
        services.clearClipboard();
        services.setClipboardText(original);
    }

    bool done = false;
    // A clipboard that did not take the text would give the object something else.
    if (word && services.clipboardText() == original) {
        done =
            word->fileNew() && word->editPaste() && word->toolsSpelling() && word->editSelectAll() && word->editCopy();
        word->fileClose(2);
    }
    const QString returned = services.clipboardText();
    const bool replace = done && returned == word->copied() && returned != original;
    word.reset();

    services.clearClipboard();
    if (!usersClipboard.isEmpty())
        services.setClipboardText(usersClipboard);

    if (replace) {
        // One step the user can undo; the caret at the start, as after a
        // whole new text.
        textbox->setSelStart(0);
        textbox->setSelLength(textbox->length());
        textbox->setSelText(returned);
        textbox->setSelStart(0);
        // The text is not the file's any more: closing asks before it is lost.
        registry.setChanged(doc.number(), true);
        host_.commands().enable(Cmd::Save);
    }
    textbox->setFocus();
}

void SpellerCommands::otherSpeller()
{
    Services& services = host_.services();
    DocumentRegistry& registry = host_.registry();
    DocumentWindow& doc = registry.active();
    if (registry.changed(doc.number())) {
        const QString name = doc.fileName;
        const QString question =
            name.isEmpty()
                ? QStringLiteral("Before you use the speller, you must save the document.  OK to save the file now?")
                : QStringLiteral("Before you use the speller, you must save the document.  OK to save the ")
                      + name.toUpper() + QStringLiteral(" file now?");
        switch (services.messageBox(question, MbYesNoCancel | MbIconQuestion, QStringLiteral("Speller"))) {
        case IdYes:
            host_.commands().run(name.isEmpty() ? Cmd::SaveAs : Cmd::Save);
            break;
        case IdNo:
            break;
        default:
            return;
        }
    }

    ProgramValues& values = host_.values();
    if (IsSpellerChosen(values.spellerExe)) {
        if (!startSpeller(values.spellerExe))
            services.messageBox(QStringLiteral("Speller application not found: ") + values.spellerExe,
                                MbIconExclamation);
        return;
    }
    const std::optional<QString> picked = services.openFileName(SpellerPick(pickedFile_));
    if (!picked)
        return;
    pickedFile_ = *picked;
    values.spellerExe = *picked;
    services.writeSetting(kSpellerSection, kSpellerKey, *picked);
    if (!startSpeller(*picked))
        services.messageBox(StartFailure(*picked), MbOk);
}

bool SpellerCommands::startSpeller(const QString& program)
{
    // The program alone, no argument and no shell: it finds the file itself.
    return host_.services().startProgram(program) != 0;
}

void SpellerCommands::selectSpeller()
{
    Services& services = host_.services();
    pickedFile_.clear();
    const std::optional<QString> picked = services.openFileName(SpellerPick(pickedFile_));
    if (!picked)
        return;
    pickedFile_ = *picked;
    host_.values().spellerExe = picked->trimmed();
    if (!services.writeSetting(kSpellerSection, kSpellerKey, host_.values().spellerExe))
        services.messageBox(QStringLiteral("The speller could not be stored in the settings. 1"), MbOk);
}

} // namespace corvel
