// The document pop-up menu `mnupopup`: it opens at the mouse when the right
// button is released over a document's text and the stored Popup setting is
// 1. Otherwise a right click shows no menu at all, the text control's own
// included.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QMenu;
class QMdiArea;

namespace corvel {

class DocumentPopup : public QObject {
    Q_OBJECT
public:
    struct Item {
        const char* name;    // object name of the item's action
        const char* caption;
        std::function<void()> command;
        bool separatorAfter;
    };

    // `enabled` is asked at every right click. The items' actions are
    // children of the menu, so their names do not meet the menu bar's.
    DocumentPopup(QWidget& owner, QMdiArea& workspace, std::function<bool()> enabled, std::vector<Item> items);

    QMenu* menu() const { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Watches the text of a document window (on its first activation).
    void watch(QObject* window);

    QMenu* menu_;
    std::function<bool()> enabled_;
};

} // namespace corvel
