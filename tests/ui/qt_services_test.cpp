/*
 * Tests QtServices, the Qt side of the program's message boxes, file, colour, font and print
 * dialogs, settings store, program start, clipboard and busy pointer, as well as the X11Desktop
 * window helper. Each service call that opens a dialog blocks in that dialog's event loop.
 * ModalWatcher answers it from inside that loop: a 10 ms timer polls
 * QApplication::activeModalWidget, records what the dialog shows and posts the click or key that
 * closes it. The blocking call then returns a result the test can compare. Settings tests use an
 * INI path in a temporary folder, and program tests run a shell script that writes its arguments
 * to a file the test waits for.
 */
#include "platform/ui/qt_services.h"
#include "platform/ui/x11_desktop.h"
#include "support/fifo_watch.h"

#include "platform/native_path.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace corvel {
namespace {

// Calls `handler` each time a different modal widget comes to the top while
// the watcher lives (a dialog is seen again when a box it opened closes),
// from inside that widget's event loop. Handlers must not block: they post their
// clicks (Post) so that a box the click opens is seen too. A modal widget
// still open after 10 seconds fails the test and is closed.
class ModalWatcher {
public:
    // The timer starts at once but fires only while an event loop runs, so polling happens inside
    // the exec of whatever modal dialog the call under test opens.
    explicit ModalWatcher(std::function<void(QWidget*)> handler) : handler_(std::move(handler))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    // The number of times a new modal widget reached the top; CancelGivesNoResult expects 2 for
    // two dialogs.
    int seen() const { return seen_; }

private:
    // current_ is a QPointer, so a closed widget reads as null. Any widget then on top counts as
    // new: its deadline restarts, seen_ rises and the handler runs. A widget still on top after
    // its 10 seconds is reported and closed again on each later tick while it stays open.
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (w != current_.data()) {
            current_ = w;
            deadline_ = QDeadlineTimer(10000);
            ++seen_;
            handler_(w);
        } else if (deadline_.hasExpired()) {
            ADD_FAILURE() << "modal widget " << w->metaObject()->className() << " still open; closing it";
            w->close();
        }
    }

    std::function<void(QWidget*)> handler_;
    QTimer timer_;
    QPointer<QWidget> current_;
    QDeadlineTimer deadline_;
    int seen_ = 0;
};

// QTimer::singleShot with a context object drops the call if that object is destroyed first. The
// action runs once control is back in the event loop, after the handler has returned.
void Post(QObject* context, std::function<void()> action)
{
    QTimer::singleShot(0, context, std::move(action));
}

// --- Message boxes ---

struct BoxCase {
    const char* name;
    // The numeric style passed to messageBox; the case name spells out the buttons and icon it
    // must give.
    int style;
    QList<QMessageBox::StandardButton> buttons; // the first is the default
    QList<int> results;                         // of each button
    QMessageBox::Icon icon;
    // The result expected both for Esc and for the window's close control.
    int escapeResult;
};

TEST(QtServicesMessageBox, ButtonsIconsAndResultOfEveryWayToClose)
{
    const BoxCase cases[] = {
        {"style0_okOnly", 0, {QMessageBox::Ok}, {IdOk}, QMessageBox::NoIcon, IdOk},
        {"style33_okCancelQuestion",
         33,
         {QMessageBox::Ok, QMessageBox::Cancel},
         {IdOk, IdCancel},
         QMessageBox::Question,
         IdCancel},
        {"style35_yesNoCancelQuestion",
         35,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         {IdYes, IdNo, IdCancel},
         QMessageBox::Question,
         IdCancel},
        {"style48_okExclamation", 48, {QMessageBox::Ok}, {IdOk}, QMessageBox::Warning, IdOk},
        {"style49_okCancelExclamation",
         49,
         {QMessageBox::Ok, QMessageBox::Cancel},
         {IdOk, IdCancel},
         QMessageBox::Warning,
         IdCancel},
        {"style64_okInformation", 64, {QMessageBox::Ok}, {IdOk}, QMessageBox::Information, IdOk},
        {"style36_yesNo_escapeIsNo",
         36,
         {QMessageBox::Yes, QMessageBox::No},
         {IdYes, IdNo},
         QMessageBox::Question,
         IdNo},
    };
    QtServices services;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One run per button, then Esc, then the window's close control.
        const int runs = int(c.buttons.size()) + 2;
        for (int run = 0; run < runs; ++run) {
            SCOPED_TRACE(run);
            QList<QMessageBox::StandardButton> shown;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QAbstractButton* defaultButton = nullptr;
            QAbstractButton* firstButton = nullptr;
            // Each run gets a fresh watcher; the handler records the icon, the buttons and the
            // default, then posts the action this run calls for.
            ModalWatcher watcher([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(box, nullptr);
                icon = box->icon();
                for (QAbstractButton* b : box->buttons())
                    shown << box->standardButton(b);
                defaultButton = box->defaultButton();
                firstButton = box->button(c.buttons.first());
                if (run < c.buttons.size()) {
                    QAbstractButton* b = box->button(c.buttons[run]);
                    Post(box, [b] { b->click(); });
                } else if (run == c.buttons.size()) {
                    Post(box, [box] { QTest::keyClick(box, Qt::Key_Escape); });
                } else {
                    Post(box, [box] { box->close(); });
                }
            });
            const int result = services.messageBox("text", c.style, "title");
            // Runs past the last button are Esc and close, and both must give the case's
            // escapeResult.
            const int expected = run < c.buttons.size() ? c.results[run] : c.escapeResult;
            EXPECT_EQ(result, expected);
            EXPECT_EQ(icon, c.icon);
            // Both lists are sorted, so the buttons are compared as sets and the order the box
            // lays them out in does not matter.
            std::sort(shown.begin(), shown.end());
            QList<QMessageBox::StandardButton> want = c.buttons;
            std::sort(want.begin(), want.end());
            EXPECT_EQ(shown, want);
            // The default must be the button for the first entry of the case's list.
            EXPECT_EQ(defaultButton, firstButton) << "the first button is the default";
        }
    }
}

TEST(QtServicesMessageBox, ShowsTitleAndPlainTextOverTheActiveWindow)
{
    // A real active window is needed because the box must take it as its parent.
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QtServices services;
    QString title, text;
    QWidget* parent = nullptr;
    bool modal = false;
    Qt::TextFormat format = Qt::AutoText;
    ModalWatcher watcher([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        parent = box->parentWidget();
        modal = box->isModal();
        Post(box, [box] { box->button(QMessageBox::Ok)->click(); });
    });
    // No title is passed, so the box carries the default title checked below. The HTML-looking
    // text must stay PlainText, so the tags show as written.
    services.messageBox("Line one<BR>line <b>two</b>", MbIconInformation);
    EXPECT_EQ(title, "Corvel Win95 ");
    EXPECT_EQ(text, "Line one<BR>line <b>two</b>");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(parent, &window);
    EXPECT_TRUE(modal);
}

struct TitleCase {
    const char* fault;
    const char* title;
    const char* text;
};

// The box is at least as wide as its title needs in the window manager's
// title bar, beside the window's icon and its three buttons.
TEST(QtServicesMessageBox, WideEnoughForItsWholeTitle)
{
    const TitleCase cases[] = {
        {"short_message_cut_the_title_to_C", "Corvel Win95 ", "Unknown error"},
        {"one_letter_message_cut_its_title", "Please Note", "x"},
        {"long_title_cut", "Corvel Win95  -  a title long enough to need a wide message box", "x"},
    };
    QtServices services;
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.fault);
        int width = 0;
        ModalWatcher watcher([&](QWidget* w) {
            width = w->width();
            auto* box = qobject_cast<QMessageBox*>(w);
            Post(box, [box] { box->button(QMessageBox::Ok)->click(); });
        });
        services.messageBox(c.text, MbOk, c.title);
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        // The needed width is the title in the bold MDI title-bar font plus four slots of 24
        // pixels, one for the window icon and one for each of the three title buttons.
        const int needed = QFontMetrics(font).horizontalAdvance(c.title) + 4 * 24;
        EXPECT_GE(width, needed);
    }
}

// --- File dialogs ---

class QtServicesFileDialog : public testing::Test {
protected:
    // Each test gets a folder holding a.htm and b.txt with one byte each, so the file lists are
    // not empty.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path();
        for (const char* name : {"a.htm", "b.txt"}) {
            QFile f(folder_ + "/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
    }

    // Types `name` into the dialog's file name box and presses its accept
    // button (Open or Save).
    static void TypeAndAccept(QFileDialog* dialog, const QString& name)
    {
        // The name is typed and the button clicked after the handler returns. The children are
        // found by the object names "fileNameEdit" and "buttonBox", and the accept button is
        // chosen by whether the dialog opens or saves.
        Post(dialog, [dialog, name] {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
            auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
            QAbstractButton* accept = buttons->button(
                dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save);
            ASSERT_TRUE(accept && accept->isEnabled());
            accept->click();
        });
    }

    QTemporaryDir dir_;
    QString folder_;
    QtServices services_;
};

TEST_F(QtServicesFileDialog, OpenReturnsTheChosenPathWithTheFirstFilterSelected)
{
    QString selectedFilter, directory, title;
    QStringList filters;
    bool overwritePrompt = true;
    ModalWatcher watcher([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        directory = dialog->directory().absolutePath();
        title = dialog->windowTitle();
        overwritePrompt = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        TypeAndAccept(dialog, "a.htm");
    });
    // The filter string is caption and pattern pairs split by '|'. The dialog must show them as
    // "HTML (*.htm)" and "All (*)", with "*.*" turned into "*", and select the first one.
    const auto path = services_.openFileName({"HTML(*.htm)|*.htm|All(*.*)|*.*", folder_, QString(), "Open a page"});
    EXPECT_EQ(path, folder_ + "/a.htm");
    EXPECT_EQ(filters, (QStringList{"HTML (*.htm)", "All (*)"}));
    EXPECT_EQ(selectedFilter, "HTML (*.htm)");
    EXPECT_EQ(directory, folder_);
    EXPECT_EQ(title, "Open a page");
    // An Open dialog is expected to carry the DontConfirmOverwrite option.
    EXPECT_FALSE(overwritePrompt);
}

TEST_F(QtServicesFileDialog, CancelGivesNoResult)
{
    // Both dialogs are closed with Esc, and both calls must return no value.
    ModalWatcher watcher([](QWidget* w) { Post(w, [w] { QTest::keyClick(w, Qt::Key_Escape); }); });
    EXPECT_EQ(services_.openFileName({"All(*.*)|*.*", folder_, "", ""}), std::nullopt);
    EXPECT_EQ(services_.saveFileName({"All(*.*)|*.*", folder_, "page.htm", ""}), std::nullopt);
    EXPECT_EQ(watcher.seen(), 2);
}

TEST_F(QtServicesFileDialog, SaveOverAnExistingFileAsksNothing)
{
    QString typedName;
    QStringList otherBoxes;
    ModalWatcher watcher([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        // The first dialog has its offered name read back and accepted unchanged. If a dialog
        // comes back to the top after some prompt it is closed, and any other modal widget is
        // recorded so that the test fails when a box asked anything.
        if (dialog && typedName.isEmpty()) {
            typedName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            TypeAndAccept(dialog, typedName);
        } else if (dialog) {
            Post(w, [w] { QTest::keyClick(w, Qt::Key_Escape); }); // back after a prompt
        } else {
            otherBoxes << w->metaObject()->className();
            Post(w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
        }
    });
    const auto path = services_.saveFileName({"HTML(*.htm)|*.htm", folder_, "a.htm", "Save As"});
    EXPECT_EQ(typedName, "a.htm") << "the initial file name is offered";
    EXPECT_EQ(path, folder_ + "/a.htm");
    EXPECT_TRUE(otherBoxes.isEmpty()) << otherBoxes.join(", ").toStdString();
}

TEST_F(QtServicesFileDialog, DriveRootStartsInTheHomeFolder)
{
    QString directory;
    ModalWatcher watcher([&](QWidget* w) {
        directory = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
        Post(w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
    });
    // A Windows drive root given as the start folder opens the dialog in the home folder.
    services_.openFileName({"All(*.*)|*.*", "C:\\", "", ""});
    EXPECT_EQ(directory, QDir::homePath());
}

// The names the dialog's file list shows.
QStringList ListedNames(QFileDialog* dialog)
{
    // Reads the rows under the view's root index, the folder being shown, and sorts them so that
    // tests compare names and ignore the list's order.
    auto* view = dialog->findChild<QListView*>("listView");
    QStringList names;
    for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
        names << view->model()->index(r, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

TEST_F(QtServicesFileDialog, ProgramsFilterListsExecutableFiles)
{
    // An empty file named prog, with no extension, gets the owner's execute bit.
    QFile program(folder_ + "/prog");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    ASSERT_TRUE(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QStringList programsListed, allListed;
    ModalWatcher watcher([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        // The timer is a child of the dialog, so it dies with the dialog. It waits for the list to
        // fill before acting.
        auto* poll = new QTimer(dialog);
        poll->start(20);
        QObject::connect(poll, &QTimer::timeout, dialog, [&, dialog, poll] {
            const QStringList names = ListedNames(dialog);
            if (programsListed.isEmpty()) {
                if (names.isEmpty())
                    return;
                programsListed = names;
                // The user picks the second filter in the list.
                auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
                combo->setFocus();
                // Down in the filter combo picks the second filter, All, after which the list
                // grows to every file and the dialog is rejected.
                QTest::keyClick(combo, Qt::Key_Down);
            } else if (names.size() > programsListed.size()) {
                allListed = names;
                poll->stop();
                dialog->reject();
            }
        });
    });
    services_.openFileName({"Programs(*.exe)|*.exe|All(*.*)|*.*", folder_, "", ""});
    // Under the Programs filter the executable prog is listed despite its *.exe pattern, and the
    // two plain files are not.
    EXPECT_EQ(programsListed, QStringList{"prog"});
    EXPECT_EQ(allListed, (QStringList{"a.htm", "b.txt", "prog"}));
}

// Polls the dialog's file list until `ready` accepts the names it shows,
// then calls `then` with them; stops polling when `then` returns false.
void WatchList(QFileDialog* dialog, std::function<bool(const QStringList&)> step)
{
    // The timer is a child of the dialog and fires every 20 ms. Each tick passes the current names
    // to step, and polling stops the first time step returns false.
    auto* poll = new QTimer(dialog);
    poll->start(20);
    QObject::connect(poll, &QTimer::timeout, dialog, [dialog, poll, step] {
        if (!step(ListedNames(dialog)))
            poll->stop();
    });
}

// The Open dialog's name box starts with the pattern of pages: the list shows
// those files only, whatever the first filter, until the user picks a filter
// or types a name.
TEST_F(QtServicesFileDialog, NameBoxPatternListsItsFilesUntilAFilterIsPickedOrANameTyped)
{
    // b.html and z.txt are added as empty files; with a.htm and b.txt that makes four.
    for (const char* name : {"b.html", "z.txt"}) {
        QFile f(folder_ + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString filter = "All(*.*)|*.*|HTML(*.htm)|*.htm|HTML (*.html)|*.html|Text(*.txt|*.txt";
    for (const bool pickFilter : {true, false}) {
        SCOPED_TRACE(pickFilter ? "filter picked" : "name typed");
        // The dialog's list fills in the background: after the change it may
        // pass through other lists before it settles, given half a second.
        const QStringList expected =
            pickFilter ? QStringList{"a.htm"} : QStringList{"a.htm", "b.html", "b.txt", "z.txt"};
        // 25 polls of 20 ms each are the half second the list is given to settle.
        int pollsLeft = 25;
        QStringList withPattern, afterwards;
        QString nameBox;
        ModalWatcher watcher([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            nameBox = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            WatchList(dialog, [&, dialog](const QStringList& names) {
                // The first list that is not empty is the one the name box pattern gives. The test
                // then either steps the combo from All to HTML (*.htm) or types one letter in the
                // name box.
                if (withPattern.isEmpty()) {
                    if (names.isEmpty())
                        return true;
                    withPattern = names;
                    if (pickFilter) {
                        auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
                        combo->setFocus();
                        QTest::keyClick(combo, Qt::Key_Down); // HTML (*.htm)
                    } else {
                        QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_A);
                    }
                    return true;
                }
                // The last list that differs from the pattern's list is kept. Polling ends when
                // that list matches the expected one or when the polls run out, and then the
                // dialog is rejected.
                if (names != withPattern)
                    afterwards = names;
                if (afterwards != expected && --pollsLeft > 0)
                    return true;
                dialog->reject();
                return false;
            });
        });
        // A start name made of patterns must appear in the name box and list a.htm and b.html
        // under the All filter.
        services_.openFileName({filter, folder_, "*.htm;*.html", "Open"});
        EXPECT_EQ(nameBox, "*.htm;*.html");
        EXPECT_EQ(withPattern, (QStringList{"a.htm", "b.html"}));
        EXPECT_EQ(afterwards, expected);
    }
}

// A pattern typed in the name box and accepted lists its files; the dialog
// stays open.
TEST_F(QtServicesFileDialog, TypedPatternAccepted_becomesTheListsFilter)
{
    // With z.txt there are three files, two of them .txt.
    QFile extra(folder_ + "/z.txt");
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    QStringList before, after;
    ModalWatcher watcher([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        WatchList(dialog, [&, dialog](const QStringList& names) {
            if (before.isEmpty()) {
                if (names.isEmpty())
                    return true;
                before = names;
                // Accepting "*.txt" must not close the dialog; the test waits for the list to
                // change, then rejects.
                TypeAndAccept(dialog, "*.txt");
                return true;
            }
            if (names == before)
                return true;
            after = names;
            dialog->reject();
            return false;
        });
    });
    services_.openFileName({"All(*.*)|*.*", folder_, "", "Open"});
    EXPECT_EQ(before, (QStringList{"a.htm", "b.txt", "z.txt"}));
    EXPECT_EQ(after, (QStringList{"b.txt", "z.txt"}));
}

// Qt lists no file whose name is not UTF-8. Such a name typed as it reads in
// Windows-1252, or as Qt shows it (U+FFFD for the byte), opens that file, and
// the path returned names it byte for byte; Save As offers the document's own
// name and gives it back the same way.
TEST_F(QtServicesFileDialog, NameThatIsNotUtf8_comesBackWithItsBytes)
{
    // The name is built from bytes: the folder's encoded path plus a name holding the single byte
    // 0xE9, which is not valid UTF-8.
    const QByteArray native = QFile::encodeName(folder_) + "/corvel caf\xE9.htm";
    // POSIX open takes the byte path as it is, with no conversion from a QString.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    // The same file is typed two ways, with é and with U+FFFD, and each must open it.
    const QString typedNames[] = {QString::fromUtf16(u"corvel caf\u00E9.htm"),
                                  QString::fromUtf16(u"corvel caf\uFFFD.htm")};
    for (const QString& typed : typedNames) {
        SCOPED_TRACE(typed.toStdString());
        QStringList complaints;
        bool answered = false;
        ModalWatcher watcher([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            // A box opened by the dialog itself is recorded and closed, and the test fails if one
            // appears.
            if (!dialog) { // the dialog's own "File not found"
                complaints << w->metaObject()->className();
                Post(w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
            } else if (answered) {
                Post(w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
            } else {
                answered = true;
                TypeAndAccept(dialog, typed);
            }
        });
        const auto opened = services_.openFileName({"All(*.*)|*.*", folder_, "", "Open"});
        EXPECT_TRUE(complaints.isEmpty()) << complaints.join(", ").toStdString();
        ASSERT_TRUE(opened.has_value());
        // NativePath of the returned path must equal the bytes used to create the file.
        EXPECT_EQ(NativePath(*opened), native);
    }

    QString offered;
    ModalWatcher watcher([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        TypeAndAccept(dialog, offered);
    });
    // The start name is built from the native bytes, and the dialog must offer it with U+FFFD in
    // place of the byte.
    const auto saved = services_.saveFileName({"All(*.*)|*.*", folder_, PathFromNative(native), "Save As"});
    EXPECT_EQ(offered, QString::fromUtf16(u"corvel caf\uFFFD.htm"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(NativePath(*saved), native);
}

// A name typed in Windows-1252 that names no file is not found, as before.
TEST_F(QtServicesFileDialog, CodePageNameOfNoFile_isNotFound)
{
    QStringList complaints;
    ModalWatcher watcher([&](QWidget* w) {
        // The first time, the name is typed and accepted. The message box the dialog then shows is
        // recorded and closed, and when the dialog is back on top it is closed with Esc.
        if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && complaints.isEmpty()) {
            TypeAndAccept(dialog, QString::fromUtf16(u"gone caf\u00E9.htm"));
        } else {
            if (!dialog)
                complaints << w->metaObject()->className();
            Post(w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
        }
    });
    EXPECT_EQ(services_.openFileName({"All(*.*)|*.*", folder_, "", "Open"}), std::nullopt);
    // Exactly one QMessageBox is expected, the dialog's own not-found box.
    EXPECT_EQ(complaints, QStringList{"QMessageBox"});
}

// --- Colour, font and print setup ---

TEST(QtServicesDialogs, ColorStartsFromTheGivenValueAndReturnsTheChoice)
{
    QtServices services;
    QColor shown;
    ModalWatcher watcher([&](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        shown = dialog->currentColor();
        // The chosen colour, red 0x12, green 0x34 and blue 0x56, must come back in the 0x00BBGGRR
        // layout as 0x563412.
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        Post(dialog, [dialog] { dialog->accept(); });
    });
    // 0x00BBGGRR: red 0x33, green 0x22, blue 0x11.
    EXPECT_EQ(services.chooseColor(0x112233), ColorValue(0x563412));
    EXPECT_EQ(shown, QColor(0x33, 0x22, 0x11));
}

TEST(QtServicesDialogs, ColorCancelGivesNoResult)
{
    QtServices services;
    ModalWatcher watcher([](QWidget* w) { Post(w, [w] { QTest::keyClick(w, Qt::Key_Escape); }); });
    EXPECT_EQ(services.chooseColor(0), std::nullopt);
}

TEST(QtServicesDialogs, FontIsPresetAndReturnedWithNameSizeAndBold)
{
    // The first installed family is used, so the dialog can preset a font that exists.
    const QString family = QFontDatabase::families().value(0);
    ASSERT_FALSE(family.isEmpty());
    QtServices services;
    QFont shown;
    ModalWatcher watcher([&](QWidget* w) {
        auto* dialog = qobject_cast<QFontDialog*>(w);
        shown = dialog->currentFont();
        Post(dialog, [dialog] { dialog->accept(); });
    });
    const auto chosen = services.chooseFont({family, 12, true});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(shown.family(), family);
    EXPECT_EQ(*chosen, (FontChoice{family, 12, true}));
    const auto fractional = services.chooseFont({family, 9.75, false});
    ASSERT_TRUE(fractional.has_value());
    // The dialog is accepted without changes, and the size 9.75 must come back as given rather
    // than rounded.
    EXPECT_EQ(fractional->size, 9.75) << "a fractional size left alone is kept";
}

TEST(QtServicesDialogs, FontCancelGivesNoResult)
{
    QtServices services;
    ModalWatcher watcher([](QWidget* w) { Post(w, [w] { QTest::keyClick(w, Qt::Key_Escape); }); });
    EXPECT_EQ(services.chooseFont({"Arial", 12, true}), std::nullopt);
}

TEST(QtServicesDialogs, PrintSetupConfiguresTheCurrentPrinter)
{
    QtServices services;
    QPrinter* dialogPrinter = nullptr;
    bool pageRange = true, selection = true;
    ModalWatcher watcher([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialogPrinter = dialog->printer();
        pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
        selection = dialog->testOption(QAbstractPrintDialog::PrintSelection);
        Post(dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
    });
    // A cancelled setup returns false. The dialog must work on currentPrinter itself, with the
    // page range and selection options off.
    EXPECT_FALSE(services.printSetup());
    EXPECT_EQ(dialogPrinter, &services.currentPrinter());
    EXPECT_FALSE(pageRange);
    EXPECT_FALSE(selection);
}

TEST(QtServicesDialogs, PrintSetupConfirmedKeepsTheChoiceOnThePrinter)
{
    QtServices services;
    services.currentPrinter().setCopyCount(1);
    ModalWatcher watcher([](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        Post(dialog, [dialog] {
            // The copies spin box is found by its object name; setting it to 3 and accepting must
            // leave 3 copies on the printer.
            auto* copies = dialog->findChild<QSpinBox*>("copies");
            ASSERT_NE(copies, nullptr);
            copies->setValue(3);
            dialog->accept();
        });
    });
    EXPECT_TRUE(services.printSetup());
    EXPECT_EQ(services.currentPrinter().copyCount(), 3);
}

// --- Settings ---

class QtServicesSettings : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString iniPath() const { return dir_.path() + "/Corvel.ini"; }
    QTemporaryDir dir_;
};

TEST_F(QtServicesSettings, ValuesComeBackExactlyAfterARestart)
{
    // The values include spaces, commas, an "@Variant(" prefix, backslashes, quotes, non-ASCII
    // letters and an empty string, which an INI reader could turn into lists, variants or escapes;
    // each must come back exactly.
    const QList<QPair<QString, QString>> values = {
        {"Spaces", "   "},           {"Decimal", "9.75"},
        {"Commas", "a, b,c"},        {"At", "@Variant(x)"},
        {"Backslashes", "C:\\a\\b"}, {"Quotes", "say \"hi\"; ok=1"},
        {"Accents", "é € ü"},        {"Empty", ""},
    };
    {
        // This instance is destroyed before the second is built, so the values read afterwards
        // come from the file, not from memory.
        QtServices services(iniPath());
        for (const auto& [key, value] : values)
            EXPECT_TRUE(services.writeSetting("Defaults", key, value)) << key.toStdString();
    }
    QtServices reopened(iniPath());
    for (const auto& [key, value] : values)
        EXPECT_EQ(reopened.readSetting("Defaults", key, "absent"), value) << key.toStdString();
    // A missing key and a missing section both give the fallback passed in.
    EXPECT_EQ(reopened.readSetting("Defaults", "Missing", "fallback"), "fallback");
    EXPECT_EQ(reopened.readSetting("NoSuchSection", "Decimal", "fallback"), "fallback");

    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    // The raw file is checked too: the section is an INI group, and the number is stored as plain
    // text.
    EXPECT_TRUE(ini.contains("[Defaults]")) << "sections are groups";
    EXPECT_TRUE(ini.contains("Decimal=9.75")) << "numbers are plain text";
}

TEST_F(QtServicesSettings, HandEditedListValueReadsAsText)
{
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A hand-written value with a comma must read back as the one string.
    file.write("[Browser]\nSendKeys=%(VR), ^F\n");
    file.close();
    EXPECT_EQ(QtServices(iniPath()).readSetting("Browser", "SendKeys", ""), "%(VR), ^F");
}

TEST_F(QtServicesSettings, WriteToAnUnwritableStoreFails)
{
    // A directory where the INI file should be: not writable, even for root.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Corvel.ini"));
    QtServices services(iniPath());
    EXPECT_FALSE(services.writeSetting("Fonts", "Name", "Arial"));
    // A failed write is not kept in memory either, so the read still gives the fallback.
    EXPECT_EQ(services.readSetting("Fonts", "Name", "default"), "default")
        << "a value that was not written is not read back";

    // Once the folder is gone the same instance writes again, and a new instance reads the value
    // from the file.
    ASSERT_TRUE(QDir(dir_.path()).rmdir("Corvel.ini"));
    EXPECT_TRUE(services.writeSetting("Fonts", "Name", "Arial")) << "recovers once writable";
    EXPECT_EQ(QtServices(iniPath()).readSetting("Fonts", "Name", ""), "Arial");
}

enum class StoreNode { Fifo, LinkLoop, CharDevice };

struct StoreCase {
    const char* fault;
    StoreNode node;
};

// A settings file that is a FIFO, a device or a loop of links is neither
// opened nor replaced: defaults stand, writes fail, and the user is told once.
TEST_F(QtServicesSettings, StoreThatIsNotARegularFileIsNotOpened)
{
    const StoreCase cases[] = {
        {"fifo_blocked_the_start_for_ever", StoreNode::Fifo},
        {"link_loop_replaced_by_a_file", StoreNode::LinkLoop},
        {"device_node_read_and_replaced", StoreNode::CharDevice},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.fault);
        // Making a device node needs root, so that case is skipped for other users.
        if (c.node == StoreNode::CharDevice && getuid() != 0)
            continue; // making a device node needs root
        QTemporaryDir dir;
        const QString ini = dir.path() + "/Corvel.ini";
        const QByteArray native = QFile::encodeName(ini);
        switch (c.node) {
        case StoreNode::Fifo:
            ASSERT_EQ(mkfifo(native.constData(), 0600), 0);
            break;
        case StoreNode::LinkLoop:
            // The link points to its own path, so resolving it loops.
            ASSERT_EQ(symlink(native.constData(), native.constData()), 0);
            break;
        case StoreNode::CharDevice:
            ASSERT_EQ(mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
            break;
        }
        struct stat before;
        // lstat describes the node itself rather than any target. Type and inode are compared
        // afterwards to show the node was neither removed nor replaced.
        ASSERT_EQ(lstat(native.constData(), &before), 0);
        std::optional<FifoWatch> watch;
        // For the FIFO case a FifoWatch is set on the path, and its opens() must stay 0.
        if (c.node == StoreNode::Fifo)
            watch.emplace(ini);
        QStringList shown;
        ModalWatcher watcher([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            shown << box->text();
            Post(box, [box] { box->button(QMessageBox::Ok)->click(); });
        });

        QtServices services(ini);
        // Reads give the defaults and the write fails. Exactly one message box must appear, and
        // its text must name the path.
        EXPECT_EQ(services.readSetting("Fonts", "Name", "Arial"), "Arial");
        EXPECT_EQ(services.readSetting("Fonts", "Size", "10"), "10");
        EXPECT_FALSE(services.writeSetting("Fonts", "Name", "Courier"));
        if (watch) {
            EXPECT_EQ(watch->opens(), 0) << "the FIFO was opened";
        }
        ASSERT_EQ(shown.size(), 1) << "said once";
        EXPECT_TRUE(shown[0].contains(ini)) << qPrintable(shown[0]);
        struct stat after;
        ASSERT_EQ(lstat(native.constData(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << "replaced";
        EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
    }
}

TEST(QtServicesSettingsStore, DefaultStoreIsThePerUserCorvelIni)
{
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Corvel/Corvel.ini";
    // With no path given, the store is Corvel/Corvel.ini under the generic config location.
    EXPECT_EQ(QtServices().settingsFileName(), expected);
}

// --- Starting programs ---

class QtServicesStartProgram : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Both the folder and the script have spaces in their names, so a path split at spaces
        // would fail to start.
        ASSERT_TRUE(QDir(dir_.path()).mkdir("my prog"));
        folder_ = dir_.path() + "/my prog";
        script_ = folder_ + "/show args";
        QFile f(script_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes its argument count and arguments, one a line, then renames
        // the file into place so the test never reads it half-written.
        f.write("#!/bin/sh\n"
                "out=\"$(dirname \"$0\")/args.txt\"\n"
                "printf '%s\\n' \"$#\" \"$@\" > \"$out.part\" && mv \"$out.part\" \"$out\"\n");
        f.close();
        ASSERT_TRUE(f.setPermissions(f.permissions() | QFile::ExeOwner));
    }

    QString waitForArgs()
    {
        QFile out(folder_ + "/args.txt");
        QDeadlineTimer deadline(10000);
        // Polls every 20 ms for up to 10 seconds; returning a marker string instead of failing
        // lets the comparison show what went wrong.
        while (!out.exists() && !deadline.hasExpired())
            QTest::qWait(20);
        if (!out.open(QIODevice::ReadOnly))
            return "(program did not run)";
        return QString::fromUtf8(out.readAll());
    }

    QTemporaryDir dir_;
    QString folder_;
    QString script_;
    QtServices services_;
};

TEST_F(QtServicesStartProgram, ArgumentArrivesAsOneWord)
{
    // The argument is full of shell metacharacters. It must arrive as one argument, so the count
    // is 1, and no file x may appear.
    const QString argument = "a b; echo $HOME > x & \"q\" 'r' `id` *";
    EXPECT_GT(services_.startProgram(script_, argument), 0);
    EXPECT_EQ(waitForArgs(), "1\n" + argument + "\n");
    EXPECT_FALSE(QFile::exists(folder_ + "/x")) << "no shell ran the argument";
}

TEST_F(QtServicesStartProgram, NoArgumentGivesNone)
{
    EXPECT_GT(services_.startProgram(script_), 0);
    EXPECT_EQ(waitForArgs(), "0\n");
}

TEST_F(QtServicesStartProgram, ProgramThatCannotStartGivesZero)
{
    QFile plain(folder_ + "/not executable");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("#!/bin/sh\n");
    plain.close();
    ASSERT_TRUE(plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner));

    // A missing file, a file without the execute bit, an empty path and a folder must each give 0.
    EXPECT_EQ(services_.startProgram(folder_ + "/missing program"), 0) << "missing";
    EXPECT_EQ(services_.startProgram(plain.fileName()), 0) << "not executable";
    EXPECT_EQ(services_.startProgram(""), 0) << "empty path";
    EXPECT_EQ(services_.startProgram(folder_), 0) << "a folder";
}

// --- Clipboard, busy pointer, window services ---

TEST(QtServicesClipboard, PutsLfAndGivesCrLf)
{
    QtServices services;
    QClipboard* clipboard = QGuiApplication::clipboard();

    // Going in, CRLF and a lone CR both become LF.
    services.setClipboardText("one\r\ntwo\rthree\nfour");
    EXPECT_EQ(clipboard->text(), "one\ntwo\nthree\nfour");

    clipboard->setText("a\nb\r\nc\rd");
    // Coming out, LF, CRLF and a lone CR each become CRLF: "a\nb\r\nc\rd" reads as
    // "a\r\nb\r\nc\r\nd".
    EXPECT_EQ(services.clipboardText(), "a\r\nb\r\nc\r\nd");

    services.clearClipboard();
    EXPECT_EQ(services.clipboardText(), "");
}

TEST(QtServicesBusy, PointerComesBackWhateverEndsTheScope)
{
    QtServices services;
    try {
        // BusyPointer objects nest, and the wait cursor stays while any is alive. The exception
        // leaves both scopes, after which no override cursor remains and the depth is 0.
        BusyPointer outer(services);
        {
            BusyPointer inner(services);
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "still busy while nested";
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(services.busyDepth(), 0);

    // A setBusy(false) without a matching setBusy(true) leaves the depth at 0.
    services.setBusy(false); // unbalanced: ignored
    EXPECT_EQ(services.busyDepth(), 0);

    {
        QtServices shortLived;
        // The instance ends while busy, and the override cursor must be gone afterwards.
        shortLived.setBusy(true);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "restored when the services end";
}

// Without an X11 display (none named, or one that cannot be reached, as in a
// Wayland-only session) every call fails: the browser counts as not running.
TEST(QtServicesWindows, NoDisplayMeansNotRunning)
{
    // An empty name means no display; ":987" names one that cannot be reached. Every call must
    // then return false.
    for (const char* display : {"", ":987"}) {
        X11Desktop desktop(QString::fromLatin1(display));
        EXPECT_FALSE(desktop.available()) << display;
        EXPECT_FALSE(desktop.activateTitle("Netscape - [TEST]"));
        EXPECT_FALSE(desktop.activateProcess(1));
        EXPECT_FALSE(desktop.send({KeyStroke{KeyStroke::Kind::Chord, {"alt"}, "v", {}}}, true));
    }
    // A malformed keystroke string sends nothing, whatever the display.
    QtServices services;
    // "%(VR" lacks the closing parenthesis the settings value "%(VR)" has, so nothing is sent and
    // the call returns false.
    EXPECT_FALSE(services.sendKeys("%(VR", true));
}

} // namespace
} // namespace corvel
