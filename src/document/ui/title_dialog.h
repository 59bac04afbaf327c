// The Title dialog of a new document: asks for the page title.
#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;

namespace corvel {

class TitleDialog : public QDialog {
    Q_OBJECT
public:
    explicit TitleDialog(QWidget* parent = nullptr);

    QLineEdit* titleBox() const { return titleBox_; }

    // Shows the dialog modally: the title exactly as typed after OK,
    // nullopt after Close or Esc.
    static std::optional<QString> askTitle(QWidget* parent);

private:
    QLineEdit* titleBox_;
};

} // namespace corvel
