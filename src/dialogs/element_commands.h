// The element dialogs (headings, rules, images, bullets, links, font size and colour, special characters) and the BODY attribute editor.
#pragma once

#include <QObject>
#include <QPointer>

namespace corvel {

class Bulletform;
class Charform;
class DocumentRegistry;
class Fontcolor;
class Fontform;
class Graphicform;
class MDIForm1;
class Masterform;

class ElementCommands : public QObject {
    Q_OBJECT
public:
    // Wires the commands to the form's menu items and buttons.
    explicit ElementCommands(MDIForm1& form);

    // Insert and Format menu commands.
    void headings();
    void horizontalRule();
    void graphic();
    void bullet();
    void hypertextLink();
    void anchor();
    void email();
    void signature();
    void copyright();
    void fontSize();
    void fontColor();
    void specialCharacters();
    void background();

    // The dialogs that outlive one use while they are hidden (null when not built).
    Graphicform* graphicform() const;
    Bulletform* bulletform() const;
    Fontform* fontform() const;
    Fontcolor* fontcolor() const;
    Charform* charform() const;

private:
    DocumentRegistry& registry();
    // Puts `markup` in place of the document's selection (nothing when it is
    // empty) and, when asked, marks the document as changed.
    void insert(Masterform& doc, const QString& markup, bool markChanged);

    MDIForm1& form_;
    QPointer<Graphicform> graphicform_;
    QPointer<Bulletform> bulletform_;
    QPointer<Fontform> fontform_;
    QPointer<Fontcolor> fontcolor_;
    QPointer<Charform> charform_;
};

} // namespace corvel
