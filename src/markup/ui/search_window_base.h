// What the Search and Text Replace windows have in common: a small modeless
// window with a fixed border that stays on top of every other window at screen
// position 60, 60; Close or Esc destroys it. It runs its activation steps each
// time it becomes the active window coming from another window of the program,
// and it searches the document window in front at the moment of each action.
#pragma once

#include "markup/text_search.h"
#include "platform/ui/dialog_layout.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWindow;

namespace corvel {

class FeatureHost;
class DocumentWindow;

// Where both windows open: screen pixels, left and top.
inline constexpr int kSearchWindowLeft = 60;
inline constexpr int kSearchWindowTop = 60;

// The status text when an action finds no document window to work on.
inline const QString kNoDocumentStatus = QStringLiteral("No document to search");
inline const QString kNotFoundStatus = QStringLiteral("Not found");

// The most a search box holds (a longer selection is cut to this length).
inline constexpr int kSearchBoxMaxLength = 32767;

class SearchWindowBase : public QWidget {
    Q_OBJECT
public:
    // Shows the window, brings it forward and makes it the active window,
    // which runs its activation steps.
    void showAndActivate();

protected:
    // A window of this size in twips, at 60, 60, on top. It is a window of
    // its own, not owned by the main window (the Search commands own it), and
    // it is destroyed when it closes.
    SearchWindowBase(FeatureHost& host, SearchTexts& texts, const QString& name, const QString& caption,
                     double widthTwips, double heightTwips);

    // The activation steps of the window.
    virtual void activated() = 0;

    // The document window in front; null when there is none or the window in
    // front is no document window.
    DocumentWindow* document() const;
    SearchDocument searchDocument(DocumentWindow& doc) const;
    // The document's selected text as it goes into a search box: at most
    // kSearchBoxMaxLength characters (the rest is not read).
    static QString selectedTextForBox(DocumentWindow& doc);

    Qt::CaseSensitivity caseSensitivity() const;

    // The status label (dark red): cleared at each button press; "Not found"
    // with the beep when a search fails; the no-document text with the beep
    // when there is no document window to search.
    void clearStatus();
    void reportNotFound();
    void reportNoDocument();

    // Lays out the controls of `rows` (see LayOutControls) as both windows
    // have them: text boxes hold at most kSearchBoxMaxLength characters, no
    // button is a default button, the row "Sensitivecheck" is the "Match Case"
    // box and the row `statusName` the status label.
    template <std::size_t N>
    LaidOutControls layOut(const ControlRow (&rows)[N], const char* statusName)
    {
        return layOut(rows, N, statusName);
    }
    LaidOutControls layOut(const ControlRow* rows, std::size_t count, const char* statusName);

    FeatureHost& host_;
    SearchTexts& texts_;

private:
    QCheckBox* matchCase_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace corvel
