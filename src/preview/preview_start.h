// Whether the live preview's web engine can start in this run, and if not,
// why, in words for the pane. The engine is a separate module loaded when the
// pane first opens, so the editor starts as fast without it and keeps working
// when it is missing or cannot run.
#pragma once

#include <QString>

namespace corvel {

struct PreviewStartFacts {
    bool moduleFound = false;        // the preview module file exists beside the program
    QString moduleFile;              // where it was looked for
    QString platform;                // the windowing platform, e.g. "xcb"
    bool runningAsRoot = false;      // the effective user is root
    bool sandboxSwitchedOff = false; // QTWEBENGINE_DISABLE_SANDBOX is set (or --no-sandbox given)
    bool sharedContexts = false;     // the program was prepared for the engine at start
};

// The pane's message when the engine cannot start; empty when it can.
// Asked before the module is loaded: loading it where it cannot run would
// end the program or leave a blank pane.
QString PreviewStartProblem(const PreviewStartFacts& facts);

// The message when the module exists but cannot be loaded (a library of the
// engine missing); `error` is the loader's own description.
QString PreviewModuleLoadProblem(const QString& moduleFile, const QString& error);

// How long to wait after the last change before the preview is updated: at
// least a short pause in typing, and never less than the last update took, so
// a slow page does not update all the time while the user types.
int PreviewUpdatePauseMs(qint64 lastUpdateMs);
inline constexpr int kPreviewMinimumPauseMs = 300;

} // namespace corvel
