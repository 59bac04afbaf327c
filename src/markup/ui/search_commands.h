// Search (F7) and Search and Replace (F8): the two modeless windows and the
// search texts they share for the whole run.
#pragma once

#include "markup/text_search.h"

#include <QObject>
#include <QPointer>

namespace corvel {

class FeatureHost;
class ReplaceWindow;
class SearchWindow;

class SearchCommands : public QObject {
    Q_OBJECT
public:
    // Wires Edit > Search and Edit > Search and Replace.
    explicit SearchCommands(FeatureHost& host);
    ~SearchCommands() override;

    // Opens the window, or brings the open one forward; either way it
    // becomes the active window and runs its activation steps.
    void showSearch();
    void showReplace();

    // The open windows, or null.
    SearchWindow* searchWindow() const;
    ReplaceWindow* replaceWindow() const;
    const SearchTexts& texts() const { return texts_; }

private:
    FeatureHost& host_;
    SearchTexts texts_;
    QPointer<SearchWindow> search_;
    QPointer<ReplaceWindow> replace_;
};

} // namespace corvel
