// The document pop-up menu `mnupopup`: it opens at the mouse when the right
// button is released over a document's text and the stored Popup setting is
// 1. Otherwise a right click shows no menu at all, the text control's own
// included.
#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QMdiArea;

namespace corvel {

class DocumentPopup : public QObject {
    Q_OBJECT
public:
    // Opens `menu` over the documents of `workspace`; `enabled` is asked at
    // every right click.
    DocumentPopup(QMenu& menu, QMdiArea& workspace, std::function<bool()> enabled);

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
