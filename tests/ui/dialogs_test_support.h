// Shared pieces of the element dialog window tests: a main window with a
// document, and a way to act on a modal dialog once it shows.
#pragma once

#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "dialogs/ui/element_commands.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace corvel {

// Calls `step` with the next modal dialog of class D once it is shown. The
// step must end the dialog (OK, Close, Esc); one still open 10 s after it
// showed is closed and the test fails.
template <typename D>
void OnModal(std::function<void(D*)> step)
{
    struct Watch {
        QDeadlineTimer deadline{10000};
        bool stepped = false;
        QPointer<QWidget> dialog;
    };
    // Owned by the application: the timer stops and deletes itself only when
    // an event loop runs after the dialog has gone, which may never happen
    // once the test is over.
    auto* timer = new QTimer(QCoreApplication::instance());
    auto watch = std::make_shared<Watch>();
    auto stop = [timer] {
        timer->stop();
        timer->deleteLater();
    };
    QObject::connect(timer, &QTimer::timeout, [timer, watch, step, stop] {
        QWidget* w = QApplication::activeModalWidget();
        if (watch->stepped) {
            if (w && w == watch->dialog.data() && watch->deadline.hasExpired()) {
                ADD_FAILURE() << "dialog " << w->objectName().toStdString() << " left open";
                w->close();
            } else if (!w || w != watch->dialog.data()) {
                stop();
            }
            return;
        }
        auto* d = qobject_cast<D*>(w);
        if (!d) {
            if (watch->deadline.hasExpired()) {
                ADD_FAILURE() << "the expected dialog did not show";
                stop();
                if (w)
                    w->close();
            }
            return;
        }
        watch->stepped = true;
        watch->dialog = d;
        watch->deadline = QDeadlineTimer(10000);
        step(d);
    });
    timer->start(5);
}

// Clicks the button `name` of `dialog`; fails when there is none.
inline void Click(QWidget* dialog, const char* name)
{
    auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button) {
        ADD_FAILURE() << "no button " << name;
        dialog->close();
        return;
    }
    button->click();
}

template <typename W>
W* Child(QWidget* parent, const char* name)
{
    W* w = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// A main window with its features, and documents made on demand.
class DialogsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TestHost>(fake);
        features = InstallFeatures(*form);
        form->showDocumentControls();
    }
    void TearDown() override
    {
        form.reset();
        fake.discardUnusedAnswers();
    }

    DocumentRegistry& registry() { return form->registry(); }
    ElementCommands& commands() { return *form->findChild<ElementCommands*>(); }

    // A new document holding `text`, the selection [start, start + length).
    DocumentWindow& Document(const QString& text, int start = 0, int length = 0)
    {
        DocumentWindow& doc = registry().newDocumentWindow(QStringLiteral("Untitled"));
        doc.textbox()->setText(text);
        doc.textbox()->setSelStart(start);
        doc.textbox()->setSelLength(length);
        return doc;
    }
    void Trigger(Cmd item) { form->action(item)->trigger(); }
    bool Changed(const DocumentWindow& doc) { return registry().changed(doc.number()); }

    QTemporaryDir dir;
    FakeServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
};

} // namespace corvel
