/*
 * Ties the main form's Insert and Format menu items to dialog launchers. Each launcher takes a
 * document from the registry, runs a dialog, usually seeded with the selection, and passes the
 * resulting markup to insert. insert replaces the selection and may mark the document as changed.
 * The graphics, bullet, font size, font colour and special character dialogs are held in guarded
 * pointers and reused across openings; the rest live on the stack for one run. The font colour and
 * character dialogs open without blocking and are handed the registry instead of going through
 * insert.
 */
#include "dialogs/element_commands.h"

#include "app/mdi_form1.h"
#include "dialogs/anchorform.h"
#include "dialogs/background.h"
#include "dialogs/bulletform.h"
#include "dialogs/c_form.h"
#include "dialogs/charform.h"
#include "dialogs/emailform.h"
#include "dialogs/fontcolor.h"
#include "dialogs/fontform.h"
#include "dialogs/graphicform.h"
#include "dialogs/htextform.h"
#include "dialogs/inputform1.h"
#include "dialogs/ruleform.h"
#include "dialogs/sig_form.h"
#include "document/document_registry.h"
#include "document/masterform.h"
#include "document/scintilla_text_control.h"
#include "markup/selection_gate.h"

namespace corvel {

ElementCommands::ElementCommands(MDIForm1& form) : QObject(&form), form_(form)
{
    // Both heading items map to the same member; each pair is a menu item name and the member it
    // runs.
    const std::pair<const char*, void (ElementCommands::*)()> items[] = {
        {"mnuHeader", &ElementCommands::headings},
        {"mnuHeading2", &ElementCommands::headings},
        {"mnuHorizontal", &ElementCommands::horizontalRule},
        {"mnuGraphic", &ElementCommands::graphic},
        {"mnuBullet", &ElementCommands::bullet},
        {"mnuLink", &ElementCommands::hypertextLink},
        {"mnuAnchor", &ElementCommands::anchor},
        {"mnuEmail", &ElementCommands::email},
        {"mnuSignature", &ElementCommands::signature},
        {"mnuCopyright", &ElementCommands::copyright},
        {"mnuFont", &ElementCommands::fontSize},
        {"mnuFontColor", &ElementCommands::fontColor},
        {"mnuSpecial", &ElementCommands::specialCharacters},
        {"mnuBackground", &ElementCommands::background},
    };
    // The init-capture copies the member pointer into each lambda, because a structured binding
    // cannot be captured directly before C++20.
    for (const auto& [name, command] : items)
        form_.wire(QString::fromLatin1(name), [this, command = command] { (this->*command)(); });
}

Graphicform* ElementCommands::graphicform() const { return graphicform_; }
Bulletform* ElementCommands::bulletform() const { return bulletform_; }
Fontform* ElementCommands::fontform() const { return fontform_; }
Fontcolor* ElementCommands::fontcolor() const { return fontcolor_; }
Charform* ElementCommands::charform() const { return charform_; }

DocumentRegistry& ElementCommands::registry()
{
    return form_.registry();
}

// An empty markup leaves the selection untouched, but markChanged still applies; email and
// signature rely on this to mark the document changed when their dialog is closed.
void ElementCommands::insert(Masterform& doc, const QString& markup, bool markChanged)
{
    if (!markup.isEmpty())
        doc.textbox()->setSelText(markup);
    if (markChanged)
        registry().setChanged(doc.number(), true);
}

// --- headings and rules ----------------------------------------------------------

void ElementCommands::headings()
{
    Masterform& doc = registry().active();
    Inputform1 dialog(&form_, doc.textbox()->selText());
    // A blank heading inserts nothing and leaves the flag alone.
    if (dialog.exec() == QDialog::Accepted && !dialog.markup().isEmpty())
        insert(doc, dialog.markup(), true);
}

void ElementCommands::horizontalRule()
{
    Masterform& doc = registry().active();
    Ruleform dialog(&form_, form_.services());
    if (dialog.exec() == QDialog::Accepted)
        insert(doc, dialog.markup(), true);
}

// --- images ----------------------------------------------------------------------

void ElementCommands::graphic()
{
    Masterform& doc = registry().active();
    // graphicform_ is a QPointer, so deleting it after a Close leaves it null and a fresh dialog
    // is built here. An accepted dialog is kept and reused as it was left.
    if (!graphicform_)
        graphicform_ = new Graphicform(&form_, form_.services(), form_.folders().lastImageDir);
    if (graphicform_->exec() == QDialog::Accepted) {
        insert(doc, graphicform_->markup(), true);
    } else {
        delete graphicform_; // Close ends it: the next opening starts afresh
    }
}

void ElementCommands::bullet()
{
    Masterform& doc = registry().active();
    if (!bulletform_)
        bulletform_ = new Bulletform(&form_);
    // The reused dialog is refilled from the current selection before every showing. Its insert
    // passes false, so a bullet never marks the document as changed.
    bulletform_->prepare(doc.textbox()->selText());
    if (bulletform_->exec() == QDialog::Accepted)
        insert(doc, bulletform_->markup(), false);
}

// --- links -----------------------------------------------------------------------

void ElementCommands::hypertextLink()
{
    Masterform& doc = registry().active();
    HTextform dialog(&form_, form_.services(), form_.folders().lastLinkDir, form_.values().exampleWebAddress,
                     doc.textbox()->selText());
    if (dialog.exec() == QDialog::Accepted)
        insert(doc, dialog.markup(), true);
}

void ElementCommands::anchor()
{
    // The anchor dialog does not read the selection; the active document is looked up only once
    // the dialog is accepted.
    Anchorform dialog(&form_);
    if (dialog.exec() == QDialog::Accepted)
        insert(registry().active(), dialog.markup(), true);
}

void ElementCommands::email()
{
    Masterform& doc = registry().active();
    Emailform dialog(&form_, form_.values().exampleEmail, doc.textbox()->selText());
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Close marks the document as changed too.
    insert(doc, ok ? dialog.markup() : QString(), true);
}

void ElementCommands::signature()
{
    Sig_Form dialog(&form_, form_.values().exampleEmail, form_.values().signatureAddress);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Close marks the document as changed too.
    insert(registry().active(), ok ? dialog.markup() : QString(), true);
}

void ElementCommands::copyright()
{
    Masterform& doc = registry().active();
    C_Form dialog(&form_, doc.textbox()->selText());
    if (dialog.exec() == QDialog::Accepted)
        insert(doc, dialog.markup(), true);
}

// --- fonts and characters --------------------------------------------------------

void ElementCommands::fontSize()
{
    // documentInFront can give null. The gate then receives no text control, and when it refuses,
    // no dialog is built or shown.
    Masterform* doc = registry().documentInFront();
    if (!SelectionGate(form_.services(), doc ? doc->textbox() : nullptr))
        return;
    if (!fontform_)
        fontform_ = new Fontform(&form_, form_.services());
    fontform_->prepare(doc->textbox()->selText());
    if (fontform_->exec() == QDialog::Accepted)
        insert(*doc, fontform_->markup(), false);
}

void ElementCommands::fontColor()
{
    // A second use brings the existing window forward with show, raise and activateWindow instead
    // of building another. The dialog is given the registry so it can reach documents while it
    // stays open.
    if (!fontcolor_)
        fontcolor_ = new Fontcolor(&form_, form_.services(), registry());
    fontcolor_->show();
    fontcolor_->raise();
    fontcolor_->activateWindow();
}

void ElementCommands::specialCharacters()
{
    if (!charform_)
        charform_ = new Charform(&form_, registry());
    charform_->show();
    charform_->raise();
    charform_->activateWindow();
}

// --- page body -------------------------------------------------------------------

void ElementCommands::background()
{
    Masterform& doc = registry().active();
    // The dialog gets the active text control itself and reads the BODY tag from it before exec.
    // Any change it makes is its own work on that control, since exec's result is not used here.
    Background dialog(&form_, form_.services(), form_.folders().lastImageDir, *doc.textbox());
    dialog.readDocument();
    dialog.exec();
}

} // namespace corvel
