#include "platform/ui/qt_services.h"

#include "platform/key_notation.h"
#include "platform/ui/x11_desktop.h"

#include "platform/file_filter.h"
#include "platform/message_style.h"
#include "platform/native_path.h"
#include "platform/ui/color_value.h"
#include "text/line_breaks.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace corvel {

namespace {

// Dialogs sit over the window the user is working in: a modal dialog that
// is open, else the active window (none when the program has no window yet).
QWidget* DialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// A progress dialog modal to the window it sits over (the rest of the
// program waits, but keeps painting), shown after half a second.
class ProgressDialog : public Progress {
public:
    static constexpr int kSteps = 1000;
    // Events are let through this often while the work goes on, so the
    // window repaints and Cancel can be pressed.
    static constexpr qint64 kEventIntervalMs = 50;

    ProgressDialog(const QString& text, const QString& title)
        : dialog_(text, QStringLiteral("Cancel"), 0, kSteps, DialogParent())
    {
        dialog_.setObjectName(QStringLiteral("ProgressDialog"));
        dialog_.setWindowTitle(title);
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

QMessageBox::StandardButton ButtonFor(int result)
{
    switch (result) {
    case IdCancel:
        return QMessageBox::Cancel;
    case IdYes:
        return QMessageBox::Yes;
    case IdNo:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconFor(int style)
{
    switch (MessageIconOf(style)) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Room beside a window's title for the window manager's title bar: the
// window's icon, its three buttons and the margins between them.
constexpr int kTitleBarExtras = 140;

// QMessageBox fits itself to its text and allows the title little more than
// its own width, so a short message showed its title as "C…" under a window
// manager. A spacer as wide as the title needs keeps the box at least that
// wide (up to nine tenths of the screen). Added last: setting the icon rebuilds
// the box's layout.
void MakeRoomForTitle(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    int needed = QFontMetrics(font).horizontalAdvance(title) + kTitleBarExtras;
    if (const QScreen* screen = box.screen())
        needed = std::min(needed, screen->availableGeometry().width() * 9 / 10);
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Narrows the dialog's file list (folders stay): to files with execute
// permission while an executable-only entry is the selected name filter
// (QDir::Executable on the dialog's own model hides every entry), and to the
// files a pattern in the name box matches while it stands there.
class FileListProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setExecutableOnly(bool on)
    {
        if (on != executableOnly_) {
            executableOnly_ = on;
            invalidateFilter();
        }
    }
    // Masks such as "*.htm"; none lists every file.
    void setNamePatterns(const QStringList& masks)
    {
        if (masks.isEmpty() && patterns_.isEmpty())
            return;
        patterns_.clear();
        // Case as the dialog's own name filters take it.
        for (const QString& mask : masks)
            patterns_ << QRegularExpression::fromWildcard(mask, Qt::CaseInsensitive);
        invalidateFilter();
    }
    bool filtersNames() const { return !patterns_.isEmpty(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        if (!executableOnly_ && patterns_.isEmpty())
            return true;
        const auto* model = static_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex index = model->index(row, 0, parent);
        if (model->isDir(index))
            return true;
        if (executableOnly_ && !QFileInfo(model->filePath(index)).isExecutable())
            return false;
        if (patterns_.isEmpty())
            return true;
        const QString name = model->fileName(index);
        return std::any_of(patterns_.begin(), patterns_.end(),
                           [&name](const QRegularExpression& p) { return p.match(name).hasMatch(); });
    }

private:
    bool executableOnly_ = false;
    QList<QRegularExpression> patterns_;
};

// The masks of a name-box pattern such as "*.htm;*.html"; none when the text
// is a file name (no wildcard).
QStringList NamePatternMasks(const QString& text)
{
    if (!text.contains(u'*') && !text.contains(u'?'))
        return {};
    QStringList masks = text.split(QRegularExpression(QStringLiteral("[; ]")), Qt::SkipEmptyParts);
    return masks;
}

// The dialog. Qt lists no file whose name is not UTF-8 and finds none by a
// name typed in its box, and in its own "existing file" mode it will not even
// take such a name; so the Open dialog takes any name and checks it here: an
// existing file or folder goes on as Qt handles it; a pattern ("*.htm")
// becomes the list's filter, as it does when the dialog starts with one; a
// name that is not UTF-8 typed as it reads in Windows-1252 ("café" for the
// byte E9), or as Qt shows it elsewhere (U+FFFD for the byte, as in the
// document's own name offered by Save As), is taken to its file; anything
// else is not found. The path returned keeps every byte of the name.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* parent, FileListProxy* proxy) : QFileDialog(parent), proxy_(proxy)
    {
        proxy_->setParent(this);
        setProxyModel(proxy_);
    }

    FileListProxy& proxy() { return *proxy_; }

    // The path chosen, with every byte of its name.
    QString chosenPath() const
    {
        if (!chosen_.isEmpty())
            return chosen_;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : PathFromDisplay(files.first());
    }

protected:
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (acceptMode() != AcceptOpen || files.size() != 1 || QFileInfo::exists(files.first())) {
            QFileDialog::accept();
            return;
        }
        auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QStringList masks = nameBox ? NamePatternMasks(nameBox->text()) : QStringList();
        if (!masks.isEmpty()) {
            proxy_->setNamePatterns(masks);
            return;
        }
        QString path = PathFromDisplay(files.first());
        if (path == files.first() || NativePathMissing(path))
            path = ExistingCodePageName(files.first());
        if (path.isEmpty()) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1\nFile not found.\nCheck the file name and try again.")
                                     .arg(QFileInfo(files.first()).fileName()));
            return;
        }
        chosen_ = path;
        QDialog::accept();
    }

private:
    FileListProxy* proxy_;
    QString chosen_;
};

// The folder the dialog can show: the nearest one up whose path Qt can name.
QString ShowableFolder(QString folder)
{
    while (!QtCanName(folder) && folder.contains(u'/'))
        folder = folder.left(folder.lastIndexOf(u'/'));
    return folder;
}

std::optional<QString> RunFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    FileDialog dialog(DialogParent(), new FileListProxy);
    // Callers check for existing files themselves where they need to; the
    // Open dialog checks its own (see FileDialog).
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    dialog.setDirectory(DialogStartFolder(ShowableFolder(request.initialFolder)));

    FileListProxy& proxy = dialog.proxy();
    const FileFilter filter = ParseFileFilter(request.filter);
    if (!filter.entries.isEmpty()) {
        dialog.setNameFilters(filter.nameFilters());
        dialog.selectNameFilter(filter.initialNameFilter());
        auto follow = [&proxy, &filter](const QString& nameFilter) {
            const FileFilterEntry* entry = filter.entryFor(nameFilter);
            proxy.setExecutableOnly(entry && entry->executableOnly);
        };
        follow(filter.initialNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(DisplayPath(request.fileName));
    // A pattern in the name box lists its files until the user picks a
    // filter or types in the name box.
    proxy.setNamePatterns(NamePatternMasks(request.fileName));
    auto stop = [&proxy] {
        if (proxy.filtersNames())
            proxy.setNamePatterns({});
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, stop);
    if (auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        QObject::connect(nameBox, &QLineEdit::textEdited, &dialog, stop);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString path = dialog.chosenPath();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

QtServices::QtServices(const QString& settingsFile) : settingsFile_(settingsFile) {}

QtServices::~QtServices()
{
    // A busy pointer must not outlive the object that showed it.
    if (busyDepth_ > 0)
        QGuiApplication::restoreOverrideCursor();
}

int QtServices::messageBox(const QString& text, int style, const QString& title)
{
    QMessageBox box(DialogParent());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(IconFor(style));

    const QList<int> results = MessageButtonResults(style);
    const int escapeResult = MessageEscapeResult(style);
    QList<QAbstractButton*> buttons;
    for (int result : results) {
        QPushButton* button = box.addButton(ButtonFor(result));
        buttons << button;
        if (result == escapeResult)
            box.setEscapeButton(button);
    }
    box.setDefaultButton(static_cast<QPushButton*>(buttons.first()));
    MakeRoomForTitle(box, title);

    box.exec();
    const qsizetype pressed = buttons.indexOf(box.clickedButton());
    return pressed >= 0 ? results[pressed] : escapeResult;
}

std::optional<QString> QtServices::openFileName(const FileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtServices::saveFileName(const FileDialogRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<ColorValue> QtServices::chooseColor(ColorValue initial)
{
    QColorDialog dialog(ToQColor(initial), DialogParent());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ToColorValue(dialog.selectedColor());
}

std::optional<FontChoice> QtServices::chooseFont(const FontChoice& initial)
{
    QFont font(initial.name);
    if (initial.size > 0)
        font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    QFontDialog dialog(font, DialogParent());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    FontChoice out;
    out.name = chosen.family();
    out.size = chosen.pointSizeF();
    // The dialog offers whole sizes only and shows 9.75 as 10: a size left
    // at that rounded value keeps its fraction.
    if (initial.size > 0 && qRound(initial.size) == qRound(out.size))
        out.size = initial.size;
    out.bold = chosen.bold();
    return out;
}

std::unique_ptr<Progress> QtServices::showProgress(const QString& text, const QString& title)
{
    return std::make_unique<ProgressDialog>(text, title);
}

bool QtServices::printSetup()
{
    QPrintDialog dialog(&currentPrinter(), DialogParent());
    // No selection and no page range: commands print whole documents. Output
    // to a PDF file stays, as it is the only printer a machine without CUPS
    // queues has.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

QPrinter& QtServices::currentPrinter()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

// The per-user file is opened by name: QSettings' own per-user store would
// also read the organisation-wide and system-wide files, any of which could
// block the start as a FIFO.
std::unique_ptr<QSettings> QtServices::openSettings() const
{
    return std::make_unique<QSettings>(settingsFileName(), QSettings::IniFormat);
}

QString QtServices::settingsFileName() const
{
    if (!settingsFile_.isEmpty())
        return settingsFile_;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Corvel/Corvel.ini");
}

bool QtServices::settingsUsable()
{
    const QString file = settingsFileName();
    // A folder is left to QSettings, which fails to read or write it without
    // waiting; a FIFO, a device, a socket or a loop of links is not opened.
    struct stat st;
    const bool usable = ::stat(QFile::encodeName(file).constData(), &st) == 0
                            ? S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)
                            : errno != ELOOP;
    if (!usable && !settingsRefusalShown_) {
        settingsRefusalShown_ = true;
        messageBox(QStringLiteral("The settings file %1 is not a regular file, so it was not read.\r\n"
                                  "Corvel starts with its default settings and cannot store changes to them.")
                       .arg(file),
                   MbIconExclamation);
    }
    return usable;
}

QString QtServices::readSettingBeforeStart(const QString& section, const QString& key,
                                           const QString& defaultValue) const
{
    struct stat st;
    if (::stat(QFile::encodeName(settingsFileName()).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return defaultValue;
    const auto settings = openSettings();
    return settings->value(section + u'/' + key, defaultValue).toString();
}

// Each call opens the store afresh: QSettings keeps an error status once it
// has one, and a fresh object reports the state of this call alone. QSettings
// caches the parsed file, so an unchanged file is not read again.
QString QtServices::readSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    if (!settingsUsable())
        return defaultValue;
    const auto settings = openSettings();
    settings->beginGroup(section);
    const QVariant value = settings->value(key);
    if (!value.isValid())
        return defaultValue;
    // An unquoted value with commas, written by hand, reads back as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool QtServices::writeSetting(const QString& section, const QString& key, const QString& value)
{
    if (!settingsUsable())
        return false;
    const auto settings = openSettings();
    settings->beginGroup(section);
    const QVariant before = settings->value(key);
    settings->setValue(key, value);
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return true;
    // The unwritten value would stay in the shared in-memory copy and be read
    // back; put back what the file holds.
    if (before.isValid())
        settings->setValue(key, before);
    else
        settings->remove(key);
    return false;
}

qint64 QtServices::startProgram(const QString& program, const QString& argument)
{
    if (program.isEmpty())
        return 0;
    QStringList arguments;
    if (!argument.isEmpty())
        arguments << argument;
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        return 0;
    return pid;
}

// Window activation and keystrokes need the X11 window system; until they
// are built on it they fail, as they do where there is no window system to
// ask. Callers take the failure to mean that the program is not running.
bool QtServices::activateWindow(const QString& title)
{
    return X11Desktop::instance().activateTitle(title);
}

bool QtServices::activateTask(qint64 task)
{
    return X11Desktop::instance().activateProcess(task);
}

bool QtServices::sendKeys(const QString& keys, bool wait)
{
    const std::optional<std::vector<KeyStroke>> strokes = ParseKeyNotation(keys);
    return strokes && X11Desktop::instance().send(*strokes, wait);
}

bool QtServices::typeText(const QString& text, bool wait)
{
    KeyStroke stroke;
    stroke.kind = KeyStroke::Kind::Text;
    stroke.text = text;
    return text.isEmpty() || X11Desktop::instance().send({stroke}, wait);
}

void QtServices::clearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

void QtServices::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(ToLf(text));
}

QString QtServices::clipboardText()
{
    return ToCrLf(QGuiApplication::clipboard()->text());
}

// Our own clipboard is at hand; another program's is asked only which
// formats it offers.
bool QtServices::clipboardHasText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (!data)
        return false;
    return clipboard->ownsClipboard() ? !data->text().isEmpty() : data->hasText();
}

void QtServices::beep()
{
    QApplication::beep();
}

void QtServices::setBusy(bool busy)
{
    if (busy) {
        if (busyDepth_++ == 0)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        if (--busyDepth_ == 0)
            QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace corvel
