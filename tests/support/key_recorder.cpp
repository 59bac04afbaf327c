// A stand-in browser for the end-to-end tests: a window titled as the
// variable KEY_RECORDER_TITLE says ("Netscape - [TEST]" by default) that
// appends to the file KEY_RECORDER_LOG one line per key it receives
// ("Alt+V", "Return", "a") and, at start, a line "args: ..." with its
// command-line arguments (after a line "pid: N").
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QTextStream>

namespace {

void Log(const QString& line)
{
    QFile log(qEnvironmentVariable("KEY_RECORDER_LOG"));
    if (log.open(QIODevice::Append | QIODevice::Text))
        QTextStream(&log) << line << '\n';
}

class Recorder : public QLabel {
public:
    Recorder() : QLabel(QStringLiteral("recording keys")) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (key == Qt::Key_Alt || key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Meta)
            return;
        const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
        if (!mods && !event->text().isEmpty() && event->text()[0].isPrint())
            Log(event->text());
        else
            Log(QKeySequence(event->keyCombination()).toString(QKeySequence::PortableText));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    Log(QStringLiteral("pid: %1").arg(QCoreApplication::applicationPid()));
    Log(QStringLiteral("args: ") + args.join(u' '));
    Recorder window;
    const QString title = qEnvironmentVariable("KEY_RECORDER_TITLE", QStringLiteral("Netscape - [TEST]"));
    window.setWindowTitle(title);
    window.resize(400, 200);
    window.show();
    return app.exec();
}
