// The Text Replace window: finds the text of "Replace What:" in the document
// window in front and replaces the selection, occurrence by occurrence.
#pragma once

#include "markup/ui/search_window_base.h"

namespace corvel {

inline const QString kSpecifyBothMessage = QStringLiteral("Please specify both 'search' and 'replace' text.");

class ReplaceWindow : public SearchWindowBase {
    Q_OBJECT
public:
    // Opens the window: "Replace What:" gets the document's selected text.
    ReplaceWindow(FeatureHost& host, SearchTexts& texts);

    // "&Start/Next" (mode 0) and "&Replace" (mode 2).
    void startNext() { run(FindMode::Find); }
    void replace() { run(FindMode::Replace); }

protected:
    // Focus into "Replace With:" when "Replace What:" holds text, otherwise
    // into "Replace What:"; the document's caret goes to the start of the
    // text, so each activation searches from the top again.
    void activated() override;

private:
    void run(FindMode mode);

    QLineEdit* replaceWhat_;
    QLineEdit* replaceWith_;
};

} // namespace corvel
