// "Recover Documents": the documents a run that did not end normally left
// copies of, each with its file (or Untitled), when it was kept and its size.
// Restore and Discard act on the selected documents; Restore All and Discard
// All on every one still listed. A decided document leaves the list, and the
// dialog closes once none is left. Closing it with documents still listed
// (Decide Later, Esc, the close box) keeps their copies for the next start.
#pragma once

#include "recovery/recovery_index.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTreeWidget;

namespace corvel {

class RecoveryDialog : public QDialog {
    Q_OBJECT
public:
    enum class Decision { Later, Restore, Discard };

    RecoveryDialog(const QList<RecoveryInfo>& documents, QWidget* parent = nullptr);

    // One decision per document, in the order given.
    const QList<Decision>& decisions() const { return decisions_; }

    QTreeWidget* list() const { return list_; }

    // Shows the dialog and gives the decisions.
    static QList<Decision> ask(const QList<RecoveryInfo>& documents, QWidget* parent);

private:
    void decideSelected(Decision d);
    void decideAll(Decision d);
    void updateButtons();

    QList<Decision> decisions_;
    QTreeWidget* list_;
    QPushButton* restore_;
    QPushButton* discard_;
};

} // namespace corvel
