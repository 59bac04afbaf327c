// The Mailto Form Builder window: the e-mail address and button captions, the
// list of kinds of group, one frame per kind with its inputs (a field grid
// edited through the line above it, an identifier, the list's size, the
// comment box's rows and columns), and OK / Close. Choosing a kind reads
// from the active document whether the next group starts a new form or goes
// into the form the caret is in; OK inserts the group there. Not modal.
#pragma once

#include "builders/mailto_form.h"
#include "builders/ui/builder_window.h"

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QPushButton;
class QTableView;
class QWidget;
class QWindow;

namespace corvel {

class FeatureHost;
class MailtoGridModel;

class MailtoFormWindow : public BuilderWindow {
    Q_OBJECT
public:
    // Builds the window with its start values; it deletes itself when closed.
    explicit MailtoFormWindow(FeatureHost& host);
    ~MailtoFormWindow() override;

    // A click on item `index` of the type list.
    void chooseKind(int index);
    // OK: builds the group of the kind on show and inserts it.
    void ok();

    // The e-mail box is enabled: the next OK starts a new form.
    bool startsNewForm() const;
    // The kind whose frame is on show, if any.
    std::optional<MailtoKind> shownKind() const { return shownKind_; }
    const MailtoGrid& grid(MailtoKind kind) const { return *grids_[std::size_t(kind)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct KindControls {
        QWidget* frame = nullptr;
        QLineEdit* entry = nullptr;
        QTableView* gridView = nullptr;
        MailtoGridModel* model = nullptr;
        QLineEdit* key = nullptr;
    };

    void buildControls();
    void setNewFormMode(bool on);
    // The builder window has become the active window (not on return from a message box).
    void activated();
    void hideFrames();
    // The current cell of kind k's grid changed: it counts as selected.
    void cellSelected(int k, const QModelIndex& current);
    void entryChanged(int k, const QString& text);
    // Shows the current cell's text in kind k's entry line.
    void loadEntry(int k);
    void focusDocument();

    std::array<std::unique_ptr<MailtoGrid>, kMailtoKindCount> grids_;
    std::array<KindControls, kMailtoKindCount> kinds_;

    QLineEdit* emailBox_ = nullptr;
    QLineEdit* submitBox_ = nullptr;
    QLineEdit* resetBox_ = nullptr;
    std::array<QLabel*, 3> modeLabels_{};
    QLabel* typeLabel_ = nullptr;
    QListWidget* selectionList_ = nullptr;
    QCheckBox* multipleBox_ = nullptr;
    QComboBox* sizeList_ = nullptr;
    QLineEdit* colsBox_ = nullptr;
    QLineEdit* rowsBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    std::optional<MailtoKind> shownKind_;
    bool loadingEntry_ = false; // the entry line is being set from its cell
};

} // namespace corvel
