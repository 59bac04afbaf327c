// The registry through which every command reaches a document: the table of
// document windows by number (`DocWindows`), the number of the active
// document (`ActiveDoc`) and the changed flag of each number (`DocChanged`).
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace corvel {

class DocumentWindow;
struct ProgramValues;
struct RememberedFolders;

class DocumentRegistry : public QObject {
    Q_OBJECT
public:
    DocumentRegistry(QMdiArea& workspace, const ProgramValues& values, const RememberedFolders& folders);

    // Number of slots; slot 0 exists, empty, from the start.
    int slotCount() const { return int(slots_.size()); }
    // The open window in slot `number`, or null.
    DocumentWindow* window(int number) const;
    QList<DocumentWindow*> openWindows() const;

    int activeDoc() const { return activeDoc_; }

    // Changed flags, by document number; a number never used reads 0.
    bool changed(int number) const;
    void setChanged(int number, bool changed);

    // A window in a fresh slot (the highest number plus one), shown, active.
    DocumentWindow& newDocumentWindow(const QString& caption);
    // The window a file is read into: the active document's when its text is
    // empty, otherwise a new window captioned "Untitled ".
    DocumentWindow& windowForLoading();
    // The active document's window; when its slot holds no open window, an
    // empty "Untitled" window is made in that slot first.
    DocumentWindow& active();

    // The document window in front among the main window's child windows;
    // null when no child window is open or the one in front is no document
    // window. Commands that must not make a window use this instead of active().
    DocumentWindow* documentInFront() const;

    // The editor font of the program-wide values on this window's text.
    void applyEditorFont(DocumentWindow& window) const;

    // Called for every window made, before it is shown (to hook up closing).
    std::function<void(DocumentWindow&)> onWindowCreated;

signals:
    // A window was made (after onWindowCreated, before it is shown).
    void windowMade(corvel::DocumentWindow* window);
    // setChanged() was called for `number`.
    void changedFlagSet(int number, bool changed);

private:
    DocumentWindow& createWindow(int number, const QString& caption);
    void windowActivated(QMdiSubWindow* window);

    QMdiArea& workspace_;
    const ProgramValues& values_;
    const RememberedFolders& folders_;
    std::vector<QPointer<DocumentWindow>> slots_;
    std::vector<qint16> changed_;
    int activeDoc_ = 0;
};

} // namespace corvel
