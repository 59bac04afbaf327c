/*
 * Turns each Insert and Format command into a dialog or window over the host's main window, and
 * puts what that dialog builds into the active document. The constructor binds every command id to
 * one member function through the host's command set; Heading and HeadingFormat both reach
 * headings(). Most handlers build their dialog on the stack for one use. The graphic, bullet and
 * font size dialogs and the font colour and special characters windows live in QPointer fields
 * instead, so they keep their state between openings. Because each QPointer turns null once its
 * widget is destroyed, the next command simply builds a new one. Every insertion goes through
 * insert(), which replaces the selection and, when asked, sets the registry's changed flag for
 * that document's number.
 */
#include "dialogs/ui/element_commands.h"

#include "app/program_values.h"
#include "app/remembered_folders.h"
#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "dialogs/ui/anchor_dialog.h"
#include "dialogs/ui/background_dialog.h"
#include "dialogs/ui/bullet_dialog.h"
#include "dialogs/ui/characters_window.h"
#include "dialogs/ui/copyright_dialog.h"
#include "dialogs/ui/email_dialog.h"
#include "dialogs/ui/font_color_window.h"
#include "dialogs/ui/font_size_dialog.h"
#include "dialogs/ui/graphic_dialog.h"
#include "dialogs/ui/heading_dialog.h"
#include "dialogs/ui/link_dialog.h"
#include "dialogs/ui/rule_dialog.h"
#include "dialogs/ui/signature_dialog.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "markup/selection_gate.h"

namespace corvel {

// Having the host's window as its QObject parent makes this object, and the handlers that call
// through it, go away with that window.
ElementCommands::ElementCommands(FeatureHost& host) : QObject(&host.window()), host_(host)
{
    // Each row pairs a command id with the member function that runs it; the same function may
    // serve more than one id.
    const std::pair<Cmd, void (ElementCommands::*)()> items[] = {
        {Cmd::Heading, &ElementCommands::headings},
        {Cmd::HeadingFormat, &ElementCommands::headings},
        {Cmd::HorizontalRule, &ElementCommands::horizontalRule},
        {Cmd::Graphic, &ElementCommands::graphic},
        {Cmd::Bullet, &ElementCommands::bullet},
        {Cmd::HypertextLink, &ElementCommands::hypertextLink},
        {Cmd::Anchor, &ElementCommands::anchor},
        {Cmd::EmailLink, &ElementCommands::email},
        {Cmd::Signature, &ElementCommands::signature},
        {Cmd::Copyright, &ElementCommands::copyright},
        {Cmd::FontSize, &ElementCommands::fontSize},
        {Cmd::FontColor, &ElementCommands::fontColor},
        {Cmd::SpecialCharacters, &ElementCommands::specialCharacters},
        {Cmd::Background, &ElementCommands::background},
    };
    // The init-capture copies the member pointer, since a structured binding cannot be captured
    // directly by a lambda before C++20; the handler then calls it on this object.
    for (const auto& [id, command] : items)
        host_.commands().setHandler(id, [this, command = command] { (this->*command)(); });
}

GraphicDialog* ElementCommands::graphicDialog() const
{
    return graphicDialog_;
}
BulletDialog* ElementCommands::bulletDialog() const
{
    return bulletDialog_;
}
FontSizeDialog* ElementCommands::fontSizeDialog() const
{
    return fontSizeDialog_;
}
FontColorWindow* ElementCommands::fontColorWindow() const
{
    return fontColorWindow_;
}
SpecialCharactersWindow* ElementCommands::specialCharactersWindow() const
{
    return specialCharactersWindow_;
}

DocumentRegistry& ElementCommands::registry()
{
    return host_.registry();
}

// The two steps are independent: empty markup leaves the selection untouched, yet the flag can
// still be set. For example, the e-mail and signature handlers pass an empty string after Close,
// which changes no text but marks the document as changed.
void ElementCommands::insert(DocumentWindow& doc, const QString& markup, bool markChanged)
{
    if (!markup.isEmpty())
        doc.textbox()->setSelText(markup);
    if (markChanged)
        registry().setChanged(doc.number(), true);
}

// --- headings and rules ----------------------------------------------------------

void ElementCommands::headings()
{
    // The document is fixed before the dialog opens, and its selected text becomes the heading
    // text in the dialog.
    DocumentWindow& doc = registry().active();
    HeadingDialog dialog(&host_.window(), doc.textbox()->selText());
    // A blank heading inserts nothing and leaves the flag alone.
    if (dialog.exec() == QDialog::Accepted && !dialog.markup().isEmpty())
        insert(doc, dialog.markup(), true);
}

void ElementCommands::horizontalRule()
{
    DocumentWindow& doc = registry().active();
    // The rule dialog is given no selection; on OK its markup simply replaces whatever is
    // selected.
    RuleDialog dialog(&host_.window(), host_.services());
    if (dialog.exec() == QDialog::Accepted)
        insert(doc, dialog.markup(), true);
}

// --- images ----------------------------------------------------------------------

void ElementCommands::graphic()
{
    DocumentWindow& doc = registry().active();
    // Built only when no dialog exists, which is the first time and also after Close has deleted
    // it. After OK it is only hidden, so it keeps its alignment and centring for the next use.
    if (!graphicDialog_)
        graphicDialog_ = new GraphicDialog(&host_.window(), host_.services(), host_.folders().lastImageDir);
    if (graphicDialog_->exec() == QDialog::Accepted) {
        insert(doc, graphicDialog_->markup(), true);
    } else {
        delete graphicDialog_; // Close ends it: the next opening starts afresh
    }
}

void ElementCommands::bullet()
{
    DocumentWindow& doc = registry().active();
    // The bullet dialog is kept once built; prepare() gives it the current selection before every
    // showing.
    if (!bulletDialog_)
        bulletDialog_ = new BulletDialog(&host_.window());
    bulletDialog_->prepare(doc.textbox()->selText());
    // The bullet and font size commands pass false, so inserting their markup does not set the
    // changed flag here.
    if (bulletDialog_->exec() == QDialog::Accepted)
        insert(doc, bulletDialog_->markup(), false);
}

// --- links -----------------------------------------------------------------------

void ElementCommands::hypertextLink()
{
    DocumentWindow& doc = registry().active();
    // The remembered link folder is passed by reference, so a Browse inside the dialog can move it
    // for later openings.
    LinkDialog dialog(&host_.window(), host_.services(), host_.folders().lastLinkDir, host_.values().exampleWebAddress,
                      doc.textbox()->selText());
    if (dialog.exec() == QDialog::Accepted)
        insert(doc, dialog.markup(), true);
}

void ElementCommands::anchor()
{
    // Unlike the other handlers, this one asks for the active document only after the dialog
    // closes, so the anchor goes into whichever document is active at that moment.
    AnchorDialog dialog(&host_.window());
    if (dialog.exec() == QDialog::Accepted)
        insert(registry().active(), dialog.markup(), true);
}

void ElementCommands::email()
{
    DocumentWindow& doc = registry().active();
    EmailDialog dialog(&host_.window(), host_.values().exampleEmail, doc.textbox()->selText());
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Close marks the document as changed too.
    insert(doc, ok ? dialog.markup() : QString(), true);
}

void ElementCommands::signature()
{
    SignatureDialog dialog(&host_.window(), host_.values().exampleEmail, host_.values().signatureAddress);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Close marks the document as changed too.
    insert(registry().active(), ok ? dialog.markup() : QString(), true);
}

void ElementCommands::copyright()
{
    DocumentWindow& doc = registry().active();
    CopyrightDialog dialog(&host_.window(), doc.textbox()->selText());
    if (dialog.exec() == QDialog::Accepted)
        insert(doc, dialog.markup(), true);
}

// --- fonts and characters --------------------------------------------------------

void ElementCommands::fontSize()
{
    // This may be null when no document is in front. The gate decides whether the command runs,
    // and doc is dereferenced below only after the gate has let it through.
    DocumentWindow* doc = registry().documentInFront();
    if (!SelectionGate(host_.services(), doc ? doc->textbox() : nullptr))
        return;
    if (!fontSizeDialog_)
        fontSizeDialog_ = new FontSizeDialog(&host_.window(), host_.services());
    // prepare() resets the reused dialog to "+1", clears bold and italic, and stores this
    // selection for the markup.
    fontSizeDialog_->prepare(doc->textbox()->selText());
    if (fontSizeDialog_->exec() == QDialog::Accepted)
        insert(*doc, fontSizeDialog_->markup(), false);
}

void ElementCommands::fontColor()
{
    // The window is not modal: showing, raising and activating an existing one brings it to the
    // front instead of making a second. It deletes itself after OK or Close, which makes this
    // pointer null, so the next call builds a fresh window.
    if (!fontColorWindow_)
        fontColorWindow_ = new FontColorWindow(&host_.window(), host_.services(), registry());
    fontColorWindow_->show();
    fontColorWindow_->raise();
    fontColorWindow_->activateWindow();
}

void ElementCommands::specialCharacters()
{
    // Built once, like the font colour window, then brought to the front on every later call
    // instead of being rebuilt.
    if (!specialCharactersWindow_)
        specialCharactersWindow_ = new SpecialCharactersWindow(&host_.window(), registry());
    specialCharactersWindow_->show();
    specialCharactersWindow_->raise();
    specialCharactersWindow_->activateWindow();
}

// --- page body -------------------------------------------------------------------

void ElementCommands::background()
{
    // The dialog works on the text control itself. readDocument() has to run before exec() so the
    // dialog shows the document's current settings. The result of exec() is ignored, and this
    // handler neither inserts markup nor sets the changed flag.
    DocumentWindow& doc = registry().active();
    BackgroundDialog dialog(&host_.window(), host_.services(), host_.folders().lastImageDir, *doc.textbox());
    dialog.readDocument();
    dialog.exec();
}

} // namespace corvel
