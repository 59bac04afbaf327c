// The text of a mail-to form, one group of fields at a time: the FORM header
// with its "mailto:" action (a new form only), the group's lines, and the
// footer with the submit and reset buttons (a new form only). Also where the
// caret stands in relation to the form already in a document.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace corvel {

struct SearchDocument;
class TextControl;

// The kinds of group, in the order of the builder's type list.
enum class MailtoKind { TextBoxes = 0, RadioButtons, PullDownList, CheckBoxes, CommentBox };
inline constexpr int kMailtoKindCount = 5;

// The type list's item and the caption of the kind's frame.
QString MailtoKindItem(MailtoKind kind);
QString MailtoKindCaption(MailtoKind kind);
// Whether the kind's fields come from a grid (all but the comment box).
inline bool MailtoKindHasGrid(MailtoKind kind)
{
    return kind != MailtoKind::CommentBox;
}

// A kind's field grid: row 0 holds the headings, rows 1 to 12 a field each.
// Text boxes have the columns Name, Prompt, Width and Max Len; the others
// Keyword and Prompt.
class MailtoGrid {
public:
    static constexpr int kRows = 13;

    explicit MailtoGrid(MailtoKind kind);

    int rowCount() const { return kRows; }
    int columnCount() const { return int(headings_.size()); }
    // Widths of the columns, in twips.
    const std::vector<double>& widths() const { return widths_; }

    // Row 0 reads as the headings; rows 1 to 12 as typed.
    QString cell(int row, int column) const;
    // Sets a cell of rows 1 to 12; other rows are left alone.
    void setCell(int row, int column, const QString& text);
    void clearRow(int row);

    // A row whose first column is empty or holds only spaces is no field.
    bool rowIsField(int row) const;

private:
    QStringList headings_;
    std::vector<double> widths_;
    std::vector<QString> cells_; // rows 1..12, row-major
};

// What the builder's controls hold when OK is pressed.
struct MailtoInputs {
    MailtoKind kind = MailtoKind::TextBoxes;
    // The e-mail box is enabled: the group starts a new form.
    bool newForm = true;
    QString email;
    QString submit = QStringLiteral("SEND");
    QString reset = QStringLiteral("RESET");
    QString identifier;                 // radio buttons, pull-down list, check boxes
    bool multiple = false;              // pull-down list
    QString size = QStringLiteral("3"); // pull-down list
    QString rows = QStringLiteral("6"); // comment box
    QString columns = QStringLiteral("50");
};

// Why OK wrote nothing; each stops the builder with a message.
enum class MailtoProblem { None, NoEmail, NoIdentifier, RowsNotNumber, ColumnsNotNumber };

struct MailtoMessage {
    QString text;
    int style = 0; // message box style number
};
MailtoMessage MailtoProblemMessage(MailtoProblem problem);

struct MailtoGroup {
    MailtoProblem problem = MailtoProblem::None;
    // CR LF, the header, the group's lines, CR LF, the footer.
    QString text;
    // Length of the footer at the end of `text`: the caret goes back by it.
    int footerLength = 0;
};

// Builds the group OK inserts. Cell values, identifier, size, rows and columns
// go in unchanged; e-mail address and button captions too (the builder writes
// the user's own markup). On success the grid rows that became fields are
// emptied; on a problem nothing changes. `grid` is the kind's grid (unused,
// and may be null, for the comment box).
MailtoGroup BuildMailtoGroup(const MailtoInputs& inputs, MailtoGrid* grid);

// Rows and columns of the comment box: digits, with spaces before and after
// allowed.
bool IsMailtoNumber(const QString& text);

// Where the document's caret stands in relation to its form, found by the
// first "<FORM METHOD=" and the first "</FORM>" (exact case).
enum class FormPlace {
    NoForm,  // neither is there: a new form
    Inside,  // a group is added to the form
    Outside, // ask whether to start a new form
    Broken,  // only one of the two is there
};
// The caret is inside when it stands at or after the position counted from 1
// of "<FORM METHOD=" and at or before that of "</FORM>".
FormPlace MailtoFormPlace(const SearchDocument& doc);

inline const QString kNewFormQuestion = QStringLiteral("OK to create a new Mailto Form?");
inline const QString kBrokenFormMessage = QStringLiteral("Incorrect Mailto syntax.  Please review the HTML text.");

// Puts the group in place of the control's selection and the caret back in
// front of its footer.
void InsertMailtoGroup(TextControl& text, const MailtoGroup& group);

} // namespace corvel
