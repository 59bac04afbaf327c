// A window's controls read from a table: one row per control with its object
// name, its kind, its caption and its place in twips. The controls are made
// in the order of the rows, and Tab moves through them in that order.
#pragma once

#include <QString>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace corvel {

// Left, top, width and height in twips.
struct TwipsRect {
    double left, top, width, height;
};

enum class Kind {
    Label,     // a QLabel on one line
    WrapLabel, // a QLabel that wraps at word boundaries
    LineBox,   // a QLineEdit that takes text of any length
    ComboBox,  // a QComboBox to choose from its list
    EditCombo, // an editable QComboBox; typed text is not added to the list
    CheckBox,  // a QCheckBox
    Option,    // a QRadioButton
    Button,    // a QPushButton
    Frame,     // a QFrame drawn as a box
    GroupBox,  // a QGroupBox, the text as its title
    Own,       // a control the window made itself (see LayOutControls)
};

struct ControlRow {
    const char* name; // the object name
    Kind kind;
    const char* text; // caption, text or title (UTF-8)
    TwipsRect place;  // within the window, or within the row named by `in`
    // The name of an earlier Frame or GroupBox row the control sits in.
    const char* in = nullptr;
};

// The controls of a table, in the order of its rows.
class LaidOutControls {
public:
    explicit LaidOutControls(std::vector<QWidget*> widgets) : widgets_(std::move(widgets)) {}

    QWidget* at(std::size_t row) const { return widgets_.at(row); }

    // The control named `name` as a W; a missing name or another class ends
    // the program (the table and the code that reads it disagree).
    template <typename W>
    W* get(const QString& name) const
    {
        W* widget = qobject_cast<W*>(find(name));
        if (!widget)
            missing(name);
        return widget;
    }

private:
    QWidget* find(const QString& name) const;
    [[noreturn]] static void missing(const QString& name);

    std::vector<QWidget*> widgets_;
};

// Makes the controls of `rows` in `parent`, in the order of the rows, names
// them and places them. A row of kind Own only places the child of `parent`
// (or of its `in` row) with that object name, which the window made itself
// for set-up no kind gives; Tab reaches it in the order it was made, so it is
// made before the controls that follow it.
LaidOutControls LayOutControls(QWidget* parent, const ControlRow* rows, std::size_t count);

template <std::size_t N>
LaidOutControls LayOutControls(QWidget* parent, const ControlRow (&rows)[N])
{
    return LayOutControls(parent, rows, N);
}

} // namespace corvel
