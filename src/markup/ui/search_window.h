// The Search window: finds the text of "Find What:" in the document window in
// front, forward from the caret, and selects it.
#pragma once

#include "markup/ui/search_window_base.h"

class QRadioButton;

namespace corvel {

class SearchWindow : public SearchWindowBase {
    Q_OBJECT
public:
    // Opens the window: "Find What:" gets the document's selected text and the
    // document's caret goes to the start of the text.
    SearchWindow(FeatureHost& host, SearchTexts& texts);

    // "&Find Next".
    void findNext();

protected:
    // Focus into "Find What:"; "Insertion Point" when the caret stands past
    // the first character, otherwise "Top" (chosen as a click, which moves the
    // caret to the start); then Find Next at once unless "Find What:" is empty.
    void activated() override;

private:
    void topClicked();

    QLineEdit* findWhatBox_;
    QRadioButton* top_;
    QRadioButton* insertionPoint_;
};

} // namespace corvel
