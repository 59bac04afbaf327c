#include "document/ui/load_progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace corvel {

namespace {

constexpr int kSteps = 1000;
// Events are let through this often while reading, so the window repaints
// and Cancel can be pressed.
constexpr qint64 kEventIntervalMs = 50;

class ProgressDialog : public LoadProgress {
public:
    ProgressDialog(QWidget* parent, const QString& shownPath)
        : dialog_(QStringLiteral("Opening %1").arg(shownPath), QStringLiteral("Cancel"), 0, kSteps, parent)
    {
        dialog_.setWindowTitle(QStringLiteral("Opening"));
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(500);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
        clock_.start();
    }

    bool advance(qint64 done, qint64 total) override
    {
        if (clock_.elapsed() >= kEventIntervalMs) {
            clock_.restart();
            // A modal dialog lets events through as its value changes.
            dialog_.setValue(total > 0 ? int(done * kSteps / total) : 0);
            QCoreApplication::processEvents();
        }
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
    QElapsedTimer clock_;
};

} // namespace

std::unique_ptr<LoadProgress> ShowLoadProgress(QWidget* parent, const QString& shownPath)
{
    return std::make_unique<ProgressDialog>(parent, shownPath);
}

} // namespace corvel
