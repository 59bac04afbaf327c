/*
 * Shows the left recovery copies as a list and collects one decision per copy. Each row stores the
 * position of its document in the given list, so decisions_, all Later at first, is filled in by
 * that position even after decided rows are deleted. The dialog accepts once the list is empty,
 * while rejecting it leaves every remaining document at Later. ask() runs it modally and returns
 * decisions_ however it was closed.
 */
#include "recovery/ui/recovery_dialog.h"

#include "platform/native_path.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvel {

namespace {

// Rows are deleted as they are decided, so a row's place in the tree says nothing about its
// document; this role holds the index into decisions_.
constexpr int kIndexRole = Qt::UserRole;

// A document without a file is told apart by the start of its text, and an empty preview gets its
// own label.
QString DocumentName(const RecoveryInfo& info)
{
    if (!info.path.isEmpty())
        return DisplayPath(info.path);
    if (info.preview.isEmpty())
        return QStringLiteral("Untitled (empty)");
    return QStringLiteral("Untitled: %1").arg(info.preview);
}

// Without autoDefault a button does not become the default when it gets focus, so Enter keeps
// going to Restore All.
QPushButton* Button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

RecoveryDialog::RecoveryDialog(const QList<RecoveryInfo>& documents, QWidget* parent)
    : QDialog(parent), decisions_(documents.size(), Decision::Later), list_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("RecoveryDialog"));
    setWindowTitle(QStringLiteral("Recover Documents"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral("Corvel did not end normally last time. The text of these documents had changes that were "
                       "not saved, and a copy of it was kept.\n"
                       "Restore opens a document in its own window with that text, marked as changed, so you can "
                       "save it. Discard deletes the copy for good. Documents you do not decide on now are offered "
                       "again at the next start."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    list_->setObjectName(QStringLiteral("RecoveryList"));
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setHeaderLabels({QStringLiteral("Document"), QStringLiteral("Kept at"), QStringLiteral("Size")});
    const QLocale locale;
    for (int i = 0; i < documents.size(); ++i) {
        const RecoveryInfo& d = documents[i];
        auto* item =
            new QTreeWidgetItem(list_, {DocumentName(d), locale.toString(d.time.toLocalTime(), QLocale::ShortFormat),
                                        locale.formattedDataSize(d.size, 1, QLocale::DataSizeTraditionalFormat)});
        item->setData(0, kIndexRole, i);
        item->setToolTip(0, DocumentName(d));
    }
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setStretchLastSection(false);
    list_->resizeColumnToContents(1);
    list_->resizeColumnToContents(2);
    // With the first row selected, Restore and Discard are usable at once.
    if (list_->topLevelItemCount() > 0)
        list_->topLevelItem(0)->setSelected(true);
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox(this);
    restore_ = Button(QStringLiteral("RestoreButton"), QStringLiteral("&Restore"), this);
    discard_ = Button(QStringLiteral("DiscardButton"), QStringLiteral("&Discard"), this);
    QPushButton* restoreAll = Button(QStringLiteral("RestoreAllButton"), QStringLiteral("Restore &All"), this);
    QPushButton* discardAll = Button(QStringLiteral("DiscardAllButton"), QStringLiteral("D&iscard All"), this);
    QPushButton* later = Button(QStringLiteral("LaterButton"), QStringLiteral("Decide &Later"), this);
    buttons->addButton(restore_, QDialogButtonBox::ActionRole);
    buttons->addButton(discard_, QDialogButtonBox::ActionRole);
    buttons->addButton(restoreAll, QDialogButtonBox::ActionRole);
    buttons->addButton(discardAll, QDialogButtonBox::ActionRole);
    // Decide Later rejects the dialog, as Esc and the close box do, leaving every undecided
    // document at Later.
    buttons->addButton(later, QDialogButtonBox::RejectRole);
    restoreAll->setDefault(true);
    layout->addWidget(buttons);

    connect(restore_, &QPushButton::clicked, this, [this] { decideSelected(Decision::Restore); });
    connect(discard_, &QPushButton::clicked, this, [this] { decideSelected(Decision::Discard); });
    connect(restoreAll, &QPushButton::clicked, this, [this] { decideAll(Decision::Restore); });
    connect(discardAll, &QPushButton::clicked, this, [this] { decideAll(Decision::Discard); });
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &RecoveryDialog::updateButtons);
    updateButtons();
    resize(640, 360);
}

void RecoveryDialog::updateButtons()
{
    const bool any = !list_->selectedItems().isEmpty();
    restore_->setEnabled(any);
    discard_->setEnabled(any);
}

// selectedItems() returns a list, so rows can be deleted while it is walked. With rows left and
// none selected, the first is selected so the buttons stay enabled.
void RecoveryDialog::decideSelected(Decision d)
{
    for (QTreeWidgetItem* item : list_->selectedItems()) {
        decisions_[item->data(0, kIndexRole).toInt()] = d;
        delete item;
    }
    if (list_->topLevelItemCount() == 0) {
        accept();
        return;
    }
    if (list_->selectedItems().isEmpty())
        list_->topLevelItem(0)->setSelected(true);
}

// Row 0 is taken each time because every delete moves the rest up; documents decided earlier are
// no longer listed, so their decisions stay.
void RecoveryDialog::decideAll(Decision d)
{
    while (list_->topLevelItemCount() > 0) {
        QTreeWidgetItem* item = list_->topLevelItem(0);
        decisions_[item->data(0, kIndexRole).toInt()] = d;
        delete item;
    }
    accept();
}

// The result of exec() is not used: decisions_ holds whatever was decided before the dialog
// closed.
QList<RecoveryDialog::Decision> RecoveryDialog::ask(const QList<RecoveryInfo>& documents, QWidget* parent)
{
    RecoveryDialog dialog(documents, parent);
    dialog.exec();
    return dialog.decisions();
}

} // namespace corvel
