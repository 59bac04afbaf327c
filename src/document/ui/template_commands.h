// Templates: File > Insert File and Insert > Insert Template put a chosen
// file's text at the caret of the active document; File > Create New
// Template writes the active document's selection to a new template file.
// Both dialogs are the main window's, not the document's, so the document's
// own file name is never touched; they start in the template folder and
// share the file name last chosen.
#pragma once

#include <QObject>

#include <functional>

namespace corvel {

class FeatureHost;
class Services;

class TemplateCommands : public QObject {
    Q_OBJECT
public:
    // Gives Insert File, Insert Template and Create New Template their handlers.
    explicit TemplateCommands(FeatureHost& host);

    void insertFile();
    void newTemplate();

    // The template folder: "Template" beside the program when that folder
    // can be written, otherwise in the user's data folder, made on first use
    // with a copy of the templates the program ships.
    QString templateFolder();

    // Seams for tests: whether a folder can be written, and the user's data folder.
    std::function<bool(const QString&)> canWriteFolder;
    QString userDataFolder;

private:
    FeatureHost& host_;
    Services& services_;
    // The file name last chosen in the dialogs; empty at start.
    QString chosenName_;
};

} // namespace corvel
