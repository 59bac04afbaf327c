/*
 * Builds the help viewer as a top-level window around a text browser, with Contents, Back and
 * Forward buttons above it. The buttons call the browser's home, backward and forward slots. The
 * browser's availability signals enable or disable Back and Forward, so both start disabled until
 * there is history. showHelpFile keeps the last path in file_, so a repeated call mostly just
 * brings the window forward.
 */
#include "app/ui/help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace corvel {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Corvel Help"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links to outside pages open in the system browser instead of replacing the help page.
    browser_->setOpenExternalLinks(true);

    auto* back = new QPushButton(tr("&Back"), this);
    auto* forward = new QPushButton(tr("&Forward"), this);
    auto* contents = new QPushButton(tr("&Contents"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    // The keys scroll and select the text as soon as the window opens.
    browser_->setFocus();
    resize(720, 640);
}

void HelpWindow::showHelpFile(const QString& path)
{
    // Reloads only when the path differs from the one kept or the browser has no source, so asking
    // again for the shown file keeps the current page and its history.
    if (path != file_ || browser_->source().isEmpty()) {
        file_ = path;
        if (QFileInfo(path).isFile()) {
            // Without this, Back could return to pages of a help file shown earlier.
            browser_->clearHistory();
            // The help file is HTML whatever its extension says.
            browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
        } else {
            browser_->setPlainText(tr("The help file %1 cannot be found.").arg(path));
        }
    }
    // Shown, raised and activated on every call, so a help window hidden behind others comes back
    // to the front.
    show();
    raise();
    activateWindow();
}

} // namespace corvel
