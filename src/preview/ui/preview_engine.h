// The interface between the editor and its preview module. The module (the
// only part of Corvel that links Qt WebEngine) is loaded with QPluginLoader
// the first time the preview pane opens; its root object implements
// PreviewEngine and makes the views. Plain abstract classes and callbacks, so
// no meta-object code is shared between the program and the module.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace corvel {

// One document as the preview shows it.
struct PreviewPage {
    int key = 0;     // which document: one address per key
    QString folder;  // where its relative links, images and stylesheets are read from; may be empty
    QString name;    // its file name in that folder ("untitled.html" while it has none)
    QByteArray utf8; // its text as it is in the editor
};

class PreviewView {
public:
    virtual ~PreviewView() = default;

    // The widget that shows the page; owned by the view's parent.
    virtual QWidget* widget() = 0;
    // Shows `page` (another document) or updates it (the same key): the
    // scroll position is kept across updates of one document.
    virtual void showPage(const PreviewPage& page) = 0;
    // JavaScript in the page, and resources from the network; both off until set.
    virtual void setJavaScript(bool on) = 0;
    virtual void setRemoteResources(bool on) = 0;

    // Called when a page has been shown, with the milliseconds it took.
    std::function<void(qint64 ms)> onShown;
    // Called when the engine cannot show pages any more, with what happened
    // in words (the pane adds how to start it again).
    std::function<void(const QString& why)> onFailed;
};

class PreviewEngine {
public:
    virtual ~PreviewEngine() = default;
    // A view in `parent`. The caller deletes it before the engine goes.
    virtual PreviewView* createView(QWidget* parent) = 0;
};

} // namespace corvel

#define CorvelPreviewEngine_iid "org.corvel.Corvel.PreviewEngine/1"
Q_DECLARE_INTERFACE(corvel::PreviewEngine, CorvelPreviewEngine_iid)
