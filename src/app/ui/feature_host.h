// What a feature may reach of the program: the services, the program-wide
// values and remembered folders, the document registry, the commands of the
// main window, and the few shell steps a feature takes part in. The main
// window is the program's host; tests use a light one.
#pragma once

#include <functional>

class QMdiArea;
class QWidget;

namespace corvel {

class CommandSet;
class DocumentRegistry;
class Services;
struct ProgramValues;
struct RememberedFolders;

class FeatureHost {
public:
    virtual ~FeatureHost() = default;

    virtual Services& services() = 0;
    virtual ProgramValues& values() = 0;
    virtual RememberedFolders& folders() = 0;
    virtual DocumentRegistry& registry() = 0;
    virtual CommandSet& commands() = 0;

    // The window dialogs belong to, and that owns the features' objects.
    virtual QWidget& window() = 0;
    // The workspace that holds the document windows and the builders' child windows.
    virtual QMdiArea& workspace() = 0;
    // The strip the toolbar and quick-format buttons stand in.
    virtual QWidget& toolbarStrip() = 0;
    // Puts `pane` at the right of the workspace, with a splitter between them.
    virtual void placeBesideWorkspace(QWidget& pane) = 0;

    // Once a document exists: the Edit, Insert and Format menus become
    // available for the rest of the run.
    virtual void showDocumentControls() = 0;
    // Opens the help file in the editor's help window.
    virtual void showHelp() = 0;
    // Asked when the main window is about to close; false keeps it open.
    virtual void setCloseGuard(std::function<bool()> guard) = 0;
    // Ends the program.
    virtual void endProgram() = 0;
};

} // namespace corvel
