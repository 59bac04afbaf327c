// The markup commands: wrapping, lists, snippets, quick-format buttons, removing tags, the Repeater, clipboard and
// undo.
#pragma once

#include "markup/repeater.h"

#include <QObject>

#include <memory>

class QMenu;

namespace corvel {

class DocumentPopup;
class FeatureHost;
class QuickFormatBar;
class TextControl;

class MarkupCommands : public QObject {
    Q_OBJECT
public:
    // Gives the markup commands their handlers on `host`, and makes the
    // quick-format buttons and the document pop-up menu.
    explicit MarkupCommands(FeatureHost& host);

    // The Repeater pair in force, for the whole run and every document.
    const RepeaterPair& repeater() const { return repeater_; }

    // The commands the menus, the pop-up menu and the buttons run.
    void lineBreak();
    void paragraph();
    void cut();
    void copy();
    void paste();
    void undo();
    void redo();
    void selectAll();
    void removeTags();
    void useRepeater();
    void quickFormat(int index);

private:
    void wireCommands();
    // The text control of the document window in front, or null.
    TextControl* documentText() const;
    // Undo, Cut, Copy and Paste work on the text box with the keyboard focus
    // in the child window in front: the document's text, or a line edit of
    // another child window. Null when there is none.
    TextControl* editTarget();
    // Inserts `snippet` over the selection of the document in front; does
    // nothing when no document window is in front.
    void insertSnippet(const QString& snippet);
    // The Edit menu's items as it opens, and again when it closes.
    void updateEditMenu();
    void restoreEditMenu();

    FeatureHost& host_;
    RepeaterPair repeater_;
    QuickFormatBar* quickFormat_ = nullptr;
    DocumentPopup* popup_ = nullptr;
    std::unique_ptr<TextControl> lineEditTarget_;
};

} // namespace corvel
