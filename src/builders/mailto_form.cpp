/*
 * Builds the markup for a group of mailto form fields and places it in the document. MailtoGrid
 * holds the rows typed in the dialog, with row 0 fixed as headings. BuildMailtoGroup checks the
 * dialog's inputs and writes one line per used grid row for the chosen kind. When a new form is
 * asked for, it wraps those lines in a FORM header and a submit/reset footer, and it then clears
 * the rows it used. MailtoFormPlace tells whether the caret lies within an existing form, and
 * InsertMailtoGroup puts the group at the selection.
 */
#include "builders/mailto_form.h"

#include "document/text_control.h"
#include "markup/text_search.h"
#include "platform/services.h"

namespace corvel {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QChar kQ = u'"';

// Wraps a value in double quotes as it stands.
QString Quoted(const QString& value)
{
    return kQ + value + kQ;
}

// Empty, or spaces only.
bool IsBlank(const QString& text)
{
    // Only the space character counts as blank: a text holding a tab or line break is not blank.
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

} // namespace

QString MailtoKindItem(MailtoKind kind)
{
    // The item text for each kind; a value outside the enumeration gives an empty string.
    switch (kind) {
    case MailtoKind::TextBoxes:
        return QStringLiteral("Text Boxes");
    case MailtoKind::RadioButtons:
        return QStringLiteral("Radio Buttons");
    case MailtoKind::PullDownList:
        return QStringLiteral("Pull-down List");
    case MailtoKind::CheckBoxes:
        return QStringLiteral("Check Boxes");
    case MailtoKind::CommentBox:
        return QStringLiteral("Comment Box");
    }
    return QString();
}

QString MailtoKindCaption(MailtoKind kind)
{
    // Only the comment box has a caption that differs from its item text.
    return kind == MailtoKind::CommentBox ? QStringLiteral("Commentbox") : MailtoKindItem(kind);
}

// --- grid ----------------------------------------------------------------------

MailtoGrid::MailtoGrid(MailtoKind kind)
{
    // Text boxes take four columns (name, prompt, width, maximum length); every other kind takes
    // two, keyword and prompt.
    if (kind == MailtoKind::TextBoxes) {
        headings_ = {QStringLiteral("Name"), QStringLiteral("Prompt"), QStringLiteral("Width"),
                     QStringLiteral("Max Len")};
        widths_ = {840, 2100, 720, 960};
    } else {
        headings_ = {QStringLiteral("Keyword"), QStringLiteral("Prompt")};
        widths_ = {1200, 2400};
    }
    // Only rows 1 to kRows − 1 are stored, row after row: with four columns, row 2 column 1 sits
    // at (2 − 1) × 4 + 1 = 5.
    cells_.resize(std::size_t(kRows - 1) * std::size_t(columnCount()));
}

QString MailtoGrid::cell(int row, int column) const
{
    // A cell outside the grid reads as an empty string; row 0 reads the headings.
    if (column < 0 || column >= columnCount() || row < 0 || row >= kRows)
        return QString();
    if (row == 0)
        return headings_.at(column);
    return cells_[std::size_t(row - 1) * std::size_t(columnCount()) + std::size_t(column)];
}

void MailtoGrid::setCell(int row, int column, const QString& text)
{
    // Writes to row 0 or outside the grid are ignored, so the headings cannot change.
    if (column < 0 || column >= columnCount() || row < 1 || row >= kRows)
        return;
    cells_[std::size_t(row - 1) * std::size_t(columnCount()) + std::size_t(column)] = text;
}

void MailtoGrid::clearRow(int row)
{
    for (int c = 0; c < columnCount(); ++c)
        setCell(row, c, QString());
}

bool MailtoGrid::rowIsField(int row) const
{
    // A row becomes a field only when its first column holds more than spaces; a row with a prompt
    // alone is left out of the markup and is not cleared.
    return row >= 1 && !IsBlank(cell(row, 0));
}

// --- messages ------------------------------------------------------------------

MailtoMessage MailtoProblemMessage(MailtoProblem problem)
{
    // None maps to an empty message; both number problems share one message with no icon.
    switch (problem) {
    case MailtoProblem::None:
        break;
    case MailtoProblem::NoEmail:
        return {QStringLiteral("You must specify the email address."), MbOk + MbIconExclamation};
    case MailtoProblem::NoIdentifier:
        return {QStringLiteral("Please enter the Identifier Name"), MbOk + MbIconExclamation};
    case MailtoProblem::RowsNotNumber:
    case MailtoProblem::ColumnsNotNumber:
        return {QStringLiteral("Invalid number"), MbOk};
    }
    return {};
}

bool IsMailtoNumber(const QString& text)
{
    // Accepts ASCII digits with optional spaces around them and nothing else: " 12 " passes, while
    // "1 2", "-3", "1.5" and an empty text fail. For " 1 2" the digits stop at index 2, the space
    // is skipped to index 3, and the "2" left there makes it fail.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    const qsizetype digits = i;
    while (i < n && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    if (i == digits)
        return false;
    while (i < n && text[i] == u' ')
        ++i;
    return i == n;
}

// --- the group -----------------------------------------------------------------

MailtoGroup BuildMailtoGroup(const MailtoInputs& in, MailtoGrid* grid)
{
    MailtoGroup group;
    // A refused group keeps its empty text and zero footer length; only the problem is set.
    const auto refuse = [&group](MailtoProblem problem) {
        group.problem = problem;
        return group;
    };

    // The checks, in the order the builder makes them, before anything is built.
    if (in.newForm && IsBlank(in.email))
        return refuse(MailtoProblem::NoEmail);
    // Only the kinds whose rows share one NAME need the identifier.
    const bool keyed =
        in.kind == MailtoKind::RadioButtons || in.kind == MailtoKind::PullDownList || in.kind == MailtoKind::CheckBoxes;
    if (keyed && IsBlank(in.identifier))
        return refuse(MailtoProblem::NoIdentifier);
    // Rows is checked before columns, so when both are wrong only RowsNotNumber is reported.
    if (in.kind == MailtoKind::CommentBox) {
        if (!IsMailtoNumber(in.rows))
            return refuse(MailtoProblem::RowsNotNumber);
        if (!IsMailtoNumber(in.columns))
            return refuse(MailtoProblem::ColumnsNotNumber);
    }

    QString header;
    if (in.newForm)
        header = QStringLiteral("<FORM METHOD=POST ACTION=") + Quoted(QStringLiteral("mailto:") + in.email) + u'>'
                 + kCrLf + kCrLf;

    QString body;
    // Every line starts with CR LF, so the body begins on a fresh line after the header.
    const auto line = [&body](const QString& text) { body += kCrLf + text; };
    std::vector<int> used;
    // Rows are gathered only when a grid is given and the kind uses one; otherwise the row loops
    // below do nothing.
    if (grid && MailtoKindHasGrid(in.kind)) {
        for (int row = 1; row < grid->rowCount(); ++row) {
            if (grid->rowIsField(row))
                used.push_back(row);
        }
    }
    switch (in.kind) {
    case MailtoKind::TextBoxes:
        for (int row : used) {
            line(grid->cell(row, 1) + QStringLiteral(" <INPUT TYPE=") + Quoted(QStringLiteral("text"))
                 + QStringLiteral(" NAME=") + Quoted(grid->cell(row, 0)) + QStringLiteral(" SIZE=")
                 + Quoted(grid->cell(row, 2)) + QStringLiteral(" MAXLENGTH=") + Quoted(grid->cell(row, 3))
                 + QStringLiteral("> <BR>"));
        }
        break;
    case MailtoKind::RadioButtons:
        for (int row : used) {
            line(QStringLiteral("<INPUT NAME=") + Quoted(in.identifier) + QStringLiteral(" TYPE=")
                 + Quoted(QStringLiteral("radio")) + QStringLiteral(" VALUE=") + Quoted(grid->cell(row, 0))
                 + QStringLiteral("> ") + grid->cell(row, 1) + QStringLiteral(" <BR>"));
        }
        break;
    case MailtoKind::PullDownList:
        // The SELECT line and its closing line are written even when no row is used.
        line(QStringLiteral("<SELECT NAME=") + Quoted(in.identifier) + QStringLiteral(" SIZE=") + Quoted(in.size)
             + (in.multiple ? QStringLiteral(" MULTIPLE") : QString()) + u'>');
        for (int row : used)
            line(QStringLiteral(" <OPTION VALUE=") + Quoted(grid->cell(row, 0)) + u'>' + grid->cell(row, 1));
        line(QStringLiteral("</SELECT><BR>"));
        break;
    case MailtoKind::CheckBoxes:
        for (int row : used) {
            line(QStringLiteral("<INPUT TYPE=") + Quoted(QStringLiteral("checkbox")) + QStringLiteral(" NAME=")
                 + Quoted(in.identifier) + QStringLiteral(" VALUE=") + Quoted(grid->cell(row, 0)) + QStringLiteral("> ")
                 + grid->cell(row, 1) + QStringLiteral(" <BR>"));
        }
        break;
    case MailtoKind::CommentBox:
        // The comment box's numbers go in unquoted and as typed, spaces included.
        line(QStringLiteral("<TEXTAREA NAME=") + Quoted(QStringLiteral("comment")) + QStringLiteral(" ROWS=") + in.rows
             + QStringLiteral(" COLS= ") + in.columns + QStringLiteral("></TEXTAREA><BR>"));
        break;
    }
    // The used rows are emptied once their markup is written.
    for (int row : used)
        grid->clearRow(row);

    QString footer;
    if (in.newForm) {
        footer = kCrLf + kCrLf + QStringLiteral("<BR><INPUT TYPE=") + Quoted(QStringLiteral("submit"))
                 + QStringLiteral(" VALUE=") + Quoted(in.submit) + u'>' + kCrLf + QStringLiteral("<INPUT TYPE=")
                 + Quoted(QStringLiteral("reset")) + QStringLiteral(" VALUE=") + Quoted(in.reset) + u'>' + kCrLf
                 + QStringLiteral("</FORM>");
    }
    // With no new form, header and footer are empty and the group is CR LF, the body lines, then
    // CR LF.
    group.text = kCrLf + header + body + kCrLf + footer;
    // Kept so that the insertion can move the caret back before the footer.
    group.footerLength = int(footer.size());
    return group;
}

// --- the form in the document ----------------------------------------------------

FormPlace MailtoFormPlace(const SearchDocument& doc)
{
    // Only the first opening tag and the first closing tag count, matched in exact letter case.
    const qsizetype open = doc.find(u"<FORM METHOD=", 0, Qt::CaseSensitive);
    const qsizetype close = doc.find(u"</FORM>", 0, Qt::CaseSensitive);
    if (open < 0 && close < 0)
        return FormPlace::NoForm;
    // A form with only one of its two tags counts as broken.
    if (open < 0 || close < 0)
        return FormPlace::Broken;
    // With the opening tag at index 10 and the closing tag at 200, carets 11 to 201 count as
    // inside; 10, before the "<", counts as outside.
    const qsizetype caret = doc.control.selStart();
    // Positions counted from 1, as the caret is compared with them.
    return caret < open + 1 || caret > close + 1 ? FormPlace::Outside : FormPlace::Inside;
}

void InsertMailtoGroup(TextControl& text, const MailtoGroup& group)
{
    text.setSelText(group.text);
    // The caret moves back by the footer's length from where the insertion leaves it; with no new
    // form that length is 0 and the caret stays.
    text.setSelStart(text.selStart() - group.footerLength);
}

} // namespace corvel
