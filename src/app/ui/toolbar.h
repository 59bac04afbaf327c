// The toolbar: seventeen picture buttons `Thebutton` 0 to 16 in the toolbar
// strip, made from the toolbar row of the command table. Each shows its "up"
// picture, or its "down" picture from the moment the mouse is pressed on it
// until it is clicked; a click runs the button's command whatever the state
// of the menu item of that command.
#pragma once

#include <QAbstractButton>
#include <QList>

#include <functional>

class QSvgRenderer;

namespace corvel {

class CommandSet;
enum class Cmd;

class ToolbarButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Picture { Up, Down };

    // `iconName` names the button's drawing in the toolbar pictures.
    ToolbarButton(const char* iconName, QWidget* parent);

    Picture picture() const { return picture_; }
    void setPicture(Picture picture);
    // The button's picture as drawn on the screen, at `devicePixelRatio`.
    QImage render(Picture picture, qreal devicePixelRatio) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void draw(QPainter& painter, Picture picture) const;

    Picture picture_ = Picture::Up;
    QSvgRenderer* icon_;
};

class Toolbar : public QObject {
    Q_OBJECT
public:
    static constexpr double kTopTwips = 30;
    static constexpr double kHeightTwips = 330;
    // The buttons that show from the start; the others come with the first document.
    static bool VisibleFromStart(int index);

    // Places the buttons in `strip` by the toolbar table, buttons 15 and 16
    // from the screen's right edge. A click runs the command of the button
    // and then calls `afterClick`.
    Toolbar(QWidget& strip, CommandSet& commands, std::function<void()> afterClick);

    ToolbarButton* button(int index) const { return buttons_.value(index); }
    int count() const { return int(buttons_.size()); }

    // Once a document exists every button shows, for the rest of the run.
    void showDocumentButtons();

private:
    QList<ToolbarButton*> buttons_;
};

} // namespace corvel
