/*
 * Drives a SpellSession from a modal dialog. The check runs in time-bounded slices that reschedule
 * themselves with a zero-delay timer while the session stays in Checking. A slice stops when a
 * misspelling turns up, which offerWord shows with the answer widgets enabled, or when the session
 * finishes and the dialog accepts. Each answer button calls one session method and then answered,
 * which disables the answers and resumes the check. Cancel rejects, so run returns false.
 */
#include "tools/ui/spelling_dialog.h"

#include "tools/spell_session.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace corvel {

namespace {

// How long one slice of the check may hold the window, in milliseconds.
constexpr int kSliceMs = 25;
// advance checks this many words between clock reads, so a slice can overrun kSliceMs by up to one
// batch.
constexpr int kWordsBetweenClockReads = 256;

QPushButton* MakeButton(const char* objectName, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    // Not auto-default, so Enter triggers only changeButton_, the default, and not whichever
    // button has the focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

SpellingDialog::SpellingDialog(SpellSession& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("SpellingDialog"));
    setWindowTitle(QStringLiteral("Spelling"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("statusLabel"));
    contextView_ = new QTextBrowser(this);
    contextView_->setObjectName(QStringLiteral("contextView"));
    // The context view takes no focus, so Tab moves between the answer widgets only.
    contextView_->setFocusPolicy(Qt::NoFocus);
    contextView_->setMinimumWidth(420);
    contextView_->setMaximumHeight(90);

    auto* changeToLabel = new QLabel(QStringLiteral("C&hange to:"), this);
    changeToBox_ = new QLineEdit(this);
    changeToBox_->setObjectName(QStringLiteral("changeToBox"));
    changeToLabel->setBuddy(changeToBox_);
    auto* suggestionsLabel = new QLabel(QStringLiteral("Su&ggestions:"), this);
    suggestionsList_ = new QListWidget(this);
    suggestionsList_->setObjectName(QStringLiteral("suggestionsList"));
    suggestionsLabel->setBuddy(suggestionsList_);

    changeButton_ = MakeButton("changeButton", QStringLiteral("&Change"), this);
    changeAllButton_ = MakeButton("changeAllButton", QStringLiteral("Change A&ll"), this);
    ignoreButton_ = MakeButton("ignoreButton", QStringLiteral("&Ignore"), this);
    ignoreAllButton_ = MakeButton("ignoreAllButton", QStringLiteral("I&gnore All"), this);
    addButton_ = MakeButton("addButton", QStringLiteral("&Add to Dictionary"), this);
    cancelButton_ = MakeButton("cancelButton", QStringLiteral("Cancel"), this);
    changeButton_->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ignoreButton_, ignoreAllButton_, addButton_, changeButton_, changeAllButton_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cancelButton_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(statusLabel_, 0, 0);
    grid->addWidget(contextView_, 1, 0);
    grid->addWidget(changeToLabel, 2, 0);
    grid->addWidget(changeToBox_, 3, 0);
    grid->addWidget(suggestionsLabel, 4, 0);
    grid->addWidget(suggestionsList_, 5, 0);
    grid->addLayout(buttons, 0, 1, 6, 1);

    // Picking a suggestion copies it into the Change to box.
    connect(suggestionsList_, &QListWidget::currentTextChanged, changeToBox_, &QLineEdit::setText);
    // Double-clicking a suggestion, or pressing Enter on it, acts as Change.
    connect(suggestionsList_, &QListWidget::itemActivated, this, [this] { changeButton_->click(); });
    connect(changeButton_, &QPushButton::clicked, this, [this] {
        // The session gets the box's text, so a word the user typed takes the place of the chosen
        // suggestion.
        session_.change(changeToBox_->text());
        answered();
    });
    connect(changeAllButton_, &QPushButton::clicked, this, [this] {
        session_.changeAll(changeToBox_->text());
        answered();
    });
    connect(ignoreButton_, &QPushButton::clicked, this, [this] {
        session_.ignore();
        answered();
    });
    connect(ignoreAllButton_, &QPushButton::clicked, this, [this] {
        session_.ignoreAll();
        answered();
    });
    connect(addButton_, &QPushButton::clicked, this, [this] {
        session_.addToDictionary();
        answered();
    });
    // Cancel rejects, and closing the window does too, through QDialog's default behaviour; either
    // way run returns false.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

bool SpellingDialog::run()
{
    setAnswering(false);
    statusLabel_->setText(QStringLiteral("Checking..."));
    // The first slice before the window shows: a small page opens on its
    // first misspelling, or not at all when there is none.
    checkOn();
    // A page that finishes in the first slice returns true without showing the dialog. checkOn
    // skipped accept because the window was not yet visible. If the slice stopped on a misspelling
    // or is still checking, exec shows the dialog and its event loop runs any pending slice.
    if (session_.state() == SpellSession::State::Finished)
        return true;
    return exec() == QDialog::Accepted;
}

void SpellingDialog::answered()
{
    setAnswering(false);
    statusLabel_->setText(QStringLiteral("Checking..."));
    checkOn();
}

void SpellingDialog::checkOn()
{
    // Cleared on entry because this call is the one the timer scheduled, or a direct call with
    // none pending.
    scheduled_ = false;
    QElapsedTimer clock;
    clock.start();
    SpellSession::State state = session_.state();
    // Ends as soon as the session stops checking or the slice time is used up.
    while (state == SpellSession::State::Checking && clock.elapsed() < kSliceMs)
        state = session_.advance(kWordsBetweenClockReads);
    switch (state) {
    case SpellSession::State::Misspelled:
        offerWord();
        return;
    case SpellSession::State::Finished:
        // Only a shown dialog is accepted; run handles a check that ends before exec.
        if (isVisible())
            accept();
        return;
    case SpellSession::State::Checking: {
        // Clamped to at least 1 so empty text does not divide by zero: position 500 of 2000
        // characters shows 25%.
        const qint64 size = qMax<qint64>(1, session_.text().size());
        statusLabel_->setText(QStringLiteral("Checking... %1%").arg(qint64(session_.position()) * 100 / size));
        // Keeps at most one zero-delay timer pending, even if checkOn is also called directly.
        if (!scheduled_) {
            scheduled_ = true;
            QTimer::singleShot(0, this, &SpellingDialog::checkOn);
        }
        return;
    }
    }
}

void SpellingDialog::offerWord()
{
    // The text is HTML-escaped, so page markup shows literally around the bold red word.
    const WordInContext context = ContextOf(session_.text(), session_.span());
    contextView_->setHtml(
        QStringLiteral("<p>%1<b><font color=\"#c00000\">%2</font></b>%3</p>")
            .arg(context.before.toHtmlEscaped(), context.word.toHtmlEscaped(), context.after.toHtmlEscaped()));
    statusLabel_->setText(QStringLiteral("Not in dictionary: %1").arg(context.word));
    const QStringList suggestions = session_.suggestions();
    // Signals are blocked so filling the list does not fire currentTextChanged; the box is set
    // explicitly below.
    suggestionsList_->blockSignals(true);
    suggestionsList_->clear();
    suggestionsList_->addItems(suggestions);
    if (!suggestions.isEmpty())
        suggestionsList_->setCurrentRow(0);
    suggestionsList_->blockSignals(false);
    // With no suggestions the box holds the word itself, ready for the user to edit.
    changeToBox_->setText(suggestions.isEmpty() ? context.word : suggestions.first());
    setAnswering(true);
    changeToBox_->setFocus();
    changeToBox_->selectAll();
}

void SpellingDialog::setAnswering(bool answering)
{
    // Cancel is left out of this list, so it stays enabled throughout.
    for (QWidget* w : std::initializer_list<QWidget*>{changeToBox_, suggestionsList_, changeButton_, changeAllButton_,
                                                      ignoreButton_, ignoreAllButton_, addButton_})
        w->setEnabled(answering);
    // Disabled widgets are emptied, so the previous word's context and suggestions are not shown
    // while checking goes on.
    if (!answering) {
        contextView_->clear();
        suggestionsList_->clear();
        changeToBox_->clear();
    }
}

} // namespace corvel
