// The element dialogs (headings, rules, images, bullets, links, font size and colour, special characters) and the BODY
// attribute editor.
#pragma once

#include <QObject>
#include <QPointer>

namespace corvel {

class BulletDialog;
class SpecialCharactersWindow;
class DocumentRegistry;
class FontColorWindow;
class FontSizeDialog;
class GraphicDialog;
class FeatureHost;
class DocumentWindow;

class ElementCommands : public QObject {
    Q_OBJECT
public:
    // Wires the commands to the form's menu items and buttons.
    explicit ElementCommands(FeatureHost& host);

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
    GraphicDialog* graphicDialog() const;
    BulletDialog* bulletDialog() const;
    FontSizeDialog* fontSizeDialog() const;
    FontColorWindow* fontColorWindow() const;
    SpecialCharactersWindow* specialCharactersWindow() const;

private:
    DocumentRegistry& registry();
    // Puts `markup` in place of the document's selection (nothing when it is
    // empty) and, when asked, marks the document as changed.
    void insert(DocumentWindow& doc, const QString& markup, bool markChanged);

    FeatureHost& host_;
    QPointer<GraphicDialog> graphicDialog_;
    QPointer<BulletDialog> bulletDialog_;
    QPointer<FontSizeDialog> fontSizeDialog_;
    QPointer<FontColorWindow> fontColorWindow_;
    QPointer<SpecialCharactersWindow> specialCharactersWindow_;
};

} // namespace corvel
