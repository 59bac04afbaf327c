/*
 * Builds a window's widgets from a table of ControlRow in table order, placing each by twips
 * converted to pixels. LayOutControls makes each widget through Make and parents it to the window
 * or to the earlier row named in `in`. It then names and positions the widget and hands the list
 * to LaidOutControls, which finds widgets by object name. Table errors such as an unknown
 * container or a missing Own control stop the program through qFatal instead of returning.
 */
#include "platform/ui/dialog_layout.h"

#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

namespace corvel {

namespace {

QWidget* Make(const ControlRow& row, QWidget* parent)
{
    // Row text is read as UTF-8, while row names are read as Latin-1.
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case Kind::Label:
        return new QLabel(text, parent);
    case Kind::WrapLabel: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        return label;
    }
    case Kind::LineBox: {
        auto* box = new QLineEdit(text, parent);
        // This lifts QLineEdit's default limit of 32767 characters.
        box->setMaxLength(std::numeric_limits<int>::max());
        return box;
    }
    case Kind::ComboBox:
        return new QComboBox(parent);
    case Kind::EditCombo: {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        // Typed text is not added to the list.
        box->setInsertPolicy(QComboBox::NoInsert);
        return box;
    }
    case Kind::CheckBox:
        return new QCheckBox(text, parent);
    case Kind::Option:
        return new QRadioButton(text, parent);
    case Kind::Button:
        return new QPushButton(text, parent);
    case Kind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        return frame;
    }
    case Kind::GroupBox:
        return new QGroupBox(text, parent);
    case Kind::Own:
        // An Own row makes nothing. It adopts the widget the window already created, with the
        // row's name, as a direct child of the container, and then gets the row's geometry like
        // any other.
        if (auto* widget = parent->findChild<QWidget*>(QString::fromLatin1(row.name), Qt::FindDirectChildrenOnly))
            return widget;
        qFatal("LayOutControls: the window made no control %s", row.name);
    }
    return nullptr;
}

} // namespace

LaidOutControls LayOutControls(QWidget* parent, const ControlRow* rows, std::size_t count)
{
    std::vector<QWidget*> widgets;
    widgets.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const ControlRow& row = rows[k];
        QWidget* in = parent;
        if (row.in) {
            // Only widgets from earlier rows are searched, so a container must come before its
            // contents, and the first row with the name wins.
            const auto frame = std::find_if(widgets.begin(), widgets.end(), [&row](const QWidget* widget) {
                return widget->objectName() == QLatin1String(row.in);
            });
            if (frame == widgets.end())
                qFatal("LayOutControls: %s is in %s, which no earlier row makes", row.name, row.in);
            in = *frame;
        }
        QWidget* widget = Make(row, in);
        widget->setObjectName(QString::fromLatin1(row.name));
        widget->setGeometry(TwipsToPixelsX(row.place.left), TwipsToPixelsY(row.place.top),
                            TwipsToPixelsX(row.place.width), TwipsToPixelsY(row.place.height));
        widgets.push_back(widget);
    }
    return LaidOutControls(std::move(widgets));
}

QWidget* LaidOutControls::find(const QString& name) const
{
    // This is a linear search by name: the first match, or nullptr when no row has that name.
    for (QWidget* widget : widgets_) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

void LaidOutControls::missing(const QString& name)
{
    // Stops the program, naming the control.
    qFatal("LaidOutControls: no control %s of the expected class", qPrintable(name));
}

} // namespace corvel
