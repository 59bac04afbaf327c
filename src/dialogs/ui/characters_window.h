// The Special Characters window: a click on one of 99 characters inserts its
// numeric character reference into the active document and hides the window,
// which the next command shows again as it was. Not modal. Close ends it and
// marks the active document as changed.
#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;

namespace corvel {

class DocumentRegistry;

class SpecialCharactersWindow : public QDialog {
    Q_OBJECT
public:
    SpecialCharactersWindow(QWidget* parent, DocumentRegistry& registry);

protected:
    void reject() override;

private:
    void insertItem(QListWidgetItem* item);

    DocumentRegistry& registry_;
    QListWidget* characterList_;
};

} // namespace corvel
