/*
 * Runs a page check of the document in front on a worker thread and lists the findings in a dock
 * pane. Activating a finding moves the caret there and marks the spot with an indicator. checkPage
 * builds the pane on first use and gives the thread a copy of the UTF-8 text. When the thread
 * finishes, a handler on this object clears worker_ and passes the result to showFindings. Each
 * row stores its finding's index under kFindingRole, or -1 on message rows, so jumpTo can find it;
 * checkedDoc_ is a guarded pointer, so a document closed mid-check is noticed rather than used.
 */
#include "tools/ui/page_check_commands.h"

#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QThread>
#include <QTreeWidget>

namespace corvel {

namespace {

// Column indices, in the order of the header labels set in buildPane.
enum Column { LineColumn, ColumnColumn, SeverityColumn, MessageColumn };

// The index of the finding an item shows; -1 for a line of text.
constexpr int kFindingRole = Qt::UserRole;

} // namespace

PageCheckCommands::PageCheckCommands(FeatureHost& host) : QObject(&host.window()), host_(host)
{
    host_.commands().setHandler(Cmd::CheckPage, [this] { checkPage(); });
}

PageCheckCommands::~PageCheckCommands()
{
    // A check still running reads its own copy of the text; it is waited for
    // so it never outlives the program's objects.
    if (worker_) {
        // Disconnected first so the finished handler, which touches this object, is never queued
        // once the destructor has begun.
        worker_->disconnect(this);
        worker_->wait();
        delete worker_;
    }
}

void PageCheckCommands::buildPane()
{
    // Parented to the main window, which owns and deletes the pane and, through it, the list.
    pane_ = new QDockWidget(QStringLiteral("Page Check"), &host_.window());
    pane_->setObjectName(QStringLiteral("pageCheckPane"));
    pane_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    list_ = new QTreeWidget(pane_);
    list_->setObjectName(QStringLiteral("pageCheckList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels(
        {QStringLiteral("Line"), QStringLiteral("Column"), QStringLiteral("Severity"), QStringLiteral("Message")});
    list_->header()->setStretchLastSection(true);
    // Filtered on both the list and the pane, so Esc closes the pane from either (see
    // eventFilter).
    list_->installEventFilter(this);
    pane_->installEventFilter(this);
    pane_->setWidget(list_);
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { jumpTo(item); });
    // A host window that is not a QMainWindow has no dock areas, so the pane floats instead.
    if (auto* main = qobject_cast<QMainWindow*>(&host_.window()))
        main->addDockWidget(Qt::BottomDockWidgetArea, pane_);
    else
        pane_->setFloating(true);
}

void PageCheckCommands::checkPage()
{
    // Built lazily, so list_ exists before showMessage is called below.
    if (!pane_)
        buildPane();
    pane_->show();
    pane_->raise();
    DocumentWindow* doc = host_.registry().documentInFront();
    // With no document, old findings are dropped and checked is emitted at once, because no thread
    // is started.
    if (!doc) {
        findings_.clear();
        showMessage(QStringLiteral("There is no document to check."));
        emit checked();
        return;
    }
    if (worker_)
        return; // one check at a time; its findings are on their way
    // Set only once a check really starts, so a request made while a check runs does not retarget
    // the findings coming in.
    checkedDoc_ = doc;
    pane_->setWindowTitle(QStringLiteral("Page Check \u2014 %1").arg(doc->windowTitle()));
    showMessage(QStringLiteral("Checking the page\u2026"));
    // The worker reads a copy: the document may change, or close, meanwhile.
    const QByteArrayView view = doc->textbox()->utf8View();
    QByteArray text(view.data(), view.size());
    // Shared by both lambdas. The thread writes it, and the finished handler reads it only after
    // the thread function has returned.
    auto result = std::make_shared<std::vector<PageFinding>>();
    worker_ = QThread::create([text = std::move(text), result] { *result = CheckPage(text); });
    connect(worker_, &QThread::finished, this, [this, result] {
        // deleteLater rather than delete, because this runs from the thread object's own finished
        // signal.
        worker_->deleteLater();
        worker_ = nullptr;
        showFindings(std::move(*result));
    });
    worker_->start();
}

void PageCheckCommands::showMessage(const QString& text)
{
    // A message is a single row spanning all columns, with role -1, so activating it does nothing.
    list_->clear();
    auto* item = new QTreeWidgetItem(list_, {text});
    item->setData(0, kFindingRole, -1);
    item->setFirstColumnSpanned(true);
    list_->setCurrentItem(item);
}

void PageCheckCommands::showFindings(std::vector<PageFinding> findings)
{
    findings_ = std::move(findings);
    // A QPointer becomes null when its window is destroyed, so this catches a document closed
    // while the worker ran.
    if (!checkedDoc_) {
        findings_.clear();
        showMessage(QStringLiteral("The document was closed before its check ended."));
        emit checked();
        return;
    }
    if (findings_.empty()) {
        showMessage(QStringLiteral("No problems found: the markup of this page is fine."));
        emit checked();
        return;
    }
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (size_t i = 0; i < findings_.size(); ++i) {
        const PageFinding& f = findings_[i];
        auto* item = new QTreeWidgetItem(
            {QString::number(f.line), QString::number(f.column), SeverityText(f.severity), f.message});
        // Rows map back to findings_ only through this stored index.
        item->setData(0, kFindingRole, int(i));
        item->setTextAlignment(LineColumn, Qt::AlignRight);
        item->setTextAlignment(ColumnColumn, Qt::AlignRight);
        items << item;
    }
    list_->addTopLevelItems(items);
    list_->resizeColumnToContents(LineColumn);
    list_->resizeColumnToContents(ColumnColumn);
    list_->resizeColumnToContents(SeverityColumn);
    // items is never empty here, because the empty case returned above.
    list_->setCurrentItem(items.first());
    list_->setFocus();
    emit checked();
}

// The caret goes to the finding's line and column (in characters, a tab
// counting one), and the indicator marks from there to the end of the tag or
// word found there.
void PageCheckCommands::jumpTo(QTreeWidgetItem* item)
{
    // A null item or a message row gives -1. The bounds check also covers findings_ having been
    // replaced since the row was made.
    const int index = item ? item->data(0, kFindingRole).toInt() : -1;
    if (index < 0 || index >= int(findings_.size()) || !checkedDoc_)
        return;
    const PageFinding& f = findings_[size_t(index)];
    ScintillaTextControl* text = checkedDoc_->textbox();
    const long lines = text->SendScintilla(QsciScintilla::SCI_GETLINECOUNT);
    const long line = std::clamp<long>(f.line - 1, 0, lines - 1);
    const long lineStart = text->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
    const long lineEnd = text->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line);
    // Counts the column in characters rather than bytes, so a multibyte UTF-8 character moves one
    // step. A column of 0 or less lands on the line's start; column 5 is 4 characters after it.
    long pos = text->SendScintilla(QsciScintilla::SCI_POSITIONRELATIVE, lineStart, std::max(0, f.column - 1));
    if (pos < lineStart || pos > lineEnd)
        pos = lineEnd; // the text changed since the check: the line's end
    long end = pos;
    // On a '<', the mark runs through the closing '>'. Otherwise it runs through the first space
    // or tab, because end is advanced before the break. For example, "<b>x" marked at '<' covers
    // three characters.
    const bool tag = pos < lineEnd && text->SendScintilla(QsciScintilla::SCI_GETCHARAT, pos) == '<';
    while (end < lineEnd) {
        const int c = int(text->SendScintilla(QsciScintilla::SCI_GETCHARAT, end));
        ++end;
        if (tag ? c == '>' : (c == ' ' || c == '\t'))
            break;
    }
    if (end == pos && pos < lineEnd)
        ++end;

    // The document is brought to the front before its text takes the focus.
    host_.workspace().setActiveSubWindow(checkedDoc_);
    text->SendScintilla(QsciScintilla::SCI_INDICSETSTYLE, kFindingIndicator, QsciScintilla::INDIC_ROUNDBOX);
    text->SendScintilla(QsciScintilla::SCI_INDICSETFORE, kFindingIndicator, 0x0000D0L); // BGR: red
    text->SendScintilla(QsciScintilla::SCI_INDICSETALPHA, kFindingIndicator, 60L);
    text->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, kFindingIndicator);
    // The whole document is cleared first, so only the latest finding stays marked.
    text->SendScintilla(QsciScintilla::SCI_INDICATORCLEARRANGE, 0L, text->SendScintilla(QsciScintilla::SCI_GETLENGTH));
    if (end > pos)
        text->SendScintilla(QsciScintilla::SCI_INDICATORFILLRANGE, pos, end - pos);
    text->SendScintilla(QsciScintilla::SCI_GOTOPOS, pos);
    text->setFocus();
}

bool PageCheckCommands::eventFilter(QObject* watched, QEvent* event)
{
    // Esc in the list or pane hides the pane and returns the focus to the checked document. The
    // event is consumed, and all other events pass on.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        pane_->hide();
        if (checkedDoc_)
            checkedDoc_->textbox()->setFocus();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvel
