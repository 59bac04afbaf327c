/*
 * Drives the mailto form builder: MailtoInputs and a filled MailtoGrid go through
 * BuildMailtoGroup, which yields either group text or a MailtoProblem, and InsertMailtoGroup
 * writes that group into a TextBuffer at the caret. The golden test pairs each input page of the
 * "mailto" golden set with its entry in GoldenCases and compares the result, caret marked, with
 * the expected page. The other tests pin the grids, the order and messages of the checks, the
 * comment box's number rule, the caret's place against a form and where a second group goes.
 */
#include "builders/mailto_form.h"
#include "document/text_buffer.h"
#include "markup/text_search.h"
#include "platform/services.h"
#include "support/golden.h"

#include <gtest/gtest.h>

#include <map>

namespace corvel {
namespace {

// Where a golden input holds the caret, and where the expected page shows it
// after the group went in.
const QString kCaret = QStringLiteral("{caret}");

// A golden case as the builder dialog holds it at OK; rows is sparse, so a row not listed keeps
// what a fresh MailtoGrid gives it.
struct GoldenCase {
    MailtoInputs inputs;
    // Grid rows filled before OK: row number and its cells.
    std::map<int, QStringList> rows;
};

// Every case starts with a non-empty address so new-form cases pass the address check, which runs
// before the identifier check (see ProblemsStopBeforeAnythingChanges); all other fields keep their
// MailtoInputs defaults.
MailtoInputs Inputs(MailtoKind kind, bool newForm)
{
    MailtoInputs in;
    in.kind = kind;
    in.newForm = newForm;
    in.email = QStringLiteral("webmaster@example.com");
    return in;
}

// Each golden case of tests/logic/golden/mailto: the builder's boxes and
// grid as OK finds them. The input page holds {caret} where the caret is.
std::map<QString, GoldenCase> GoldenCases()
{
    std::map<QString, GoldenCase> cases;
    {
        // The one-row text-box form of the help and the first use.
        GoldenCase c{Inputs(MailtoKind::TextBoxes, true), {{1, {"email", "Your e-mail:", "40", "60"}}}};
        c.inputs.email = QStringLiteral("A");
        cases["example"] = c;
    }
    // Rows 3 and 7 only, each with one of Width and Max Len blank, so the expected page fixes how
    // an empty number cell and non-adjacent rows are written.
    cases["text_boxes_rows_3_and_7"] = {Inputs(MailtoKind::TextBoxes, false),
                                        {{3, {"name", "Name:", "30", ""}}, {7, {"town", "Town:", "", "20"}}}};
    {
        // Row 4's keyword is spaces only, so the last loop of the golden test counts it as no
        // field and expects both its cells untouched after the build.
        GoldenCase c{Inputs(MailtoKind::RadioButtons, false),
                     {{1, {"yes", "Yes, please"}}, {2, {"no", "No, thanks"}}, {4, {"  ", "skipped"}}}};
        c.inputs.identifier = QStringLiteral("answer");
        cases["radio_buttons"] = c;
    }
    {
        GoldenCase c{Inputs(MailtoKind::PullDownList, true), {{1, {"red", "Red"}}, {2, {"blue", "Blue"}}}};
        c.inputs.identifier = QStringLiteral("colour");
        c.inputs.multiple = true;
        c.inputs.submit = QStringLiteral("Order");
        c.inputs.reset = QStringLiteral("Start again");
        cases["pull_down_list_multiple"] = c;
    }
    {
        GoldenCase c{Inputs(MailtoKind::PullDownList, false), {{5, {"one", ""}}}};
        c.inputs.identifier = QStringLiteral("single");
        c.inputs.size = QStringLiteral("1");
        cases["pull_down_list_single"] = c;
    }
    {
        GoldenCase c{Inputs(MailtoKind::CheckBoxes, false),
                     {{1, {"news", "Newsletter"}}, {12, {" tips ", "Tips, with spaces kept"}}}};
        c.inputs.identifier = QStringLiteral("wants");
        cases["check_boxes"] = c;
    }
    cases["comment_box"] = {Inputs(MailtoKind::CommentBox, false), {}};
    {
        // Empty fields still give their groups' fixed lines.
        GoldenCase c{Inputs(MailtoKind::CommentBox, true), {}};
        // Each number carries a space on one side; IsMailtoNumber accepts digits with spaces
        // around them, so both pass the number checks.
        c.inputs.rows = QStringLiteral(" 4");
        c.inputs.columns = QStringLiteral("72 ");
        cases["comment_box_new_form_in_lower_case_page"] = c;
    }
    return cases;
}

TEST(MailtoForm, GoldenFiles)
{
    // The golden directory's names and this table must agree: equal counts here plus the lookup
    // below make a golden file without inputs, or inputs without a file, fail the test.
    const std::map<QString, GoldenCase> cases = GoldenCases();
    const QStringList names = corvel::GoldenCases("mailto");
    EXPECT_EQ(names.size(), qsizetype(cases.size()));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto it = cases.find(name);
        ASSERT_NE(it, cases.end()) << "no inputs for this case";
        QString page = GoldenInput("mailto", name);
        const qsizetype caret = page.indexOf(kCaret);
        ASSERT_GE(caret, 0) << "the input shows no caret";
        page.remove(caret, kCaret.size());

        const MailtoInputs& in = it->second.inputs;
        MailtoGrid grid(in.kind);
        for (const auto& [row, cells] : it->second.rows) {
            for (int c = 0; c < cells.size(); ++c)
                grid.setCell(row, c, cells[c]);
        }
        // The grid goes in by pointer because the build empties the rows it turns into fields, as
        // the loop at the end checks.
        const MailtoGroup group = BuildMailtoGroup(in, &grid);
        ASSERT_EQ(group.problem, MailtoProblem::None);

        TextBuffer text(page);
        text.setSelStart(int(caret));
        // InsertMailtoGroup moves the selection; putting the marker back at the new selStart lets
        // the golden page record where the caret ends up.
        InsertMailtoGroup(text, group);
        QString result = text.text();
        result.insert(text.selStart(), kCaret);
        EXPECT_TRUE(MatchesGolden("mailto", name, result));

        // Every row that became a field is emptied; a row that did not keeps its cells.
        for (const auto& [row, cells] : it->second.rows) {
            // A row is a field exactly when its first cell is non-empty after trimming; row 4 of
            // radio_buttons holds two spaces, so it keeps "  " and "skipped".
            const bool field = !cells[0].trimmed().isEmpty();
            for (int c = 0; c < cells.size(); ++c)
                EXPECT_EQ(grid.cell(row, c), field ? QString() : cells[c]) << "row " << row << " column " << c;
        }
    }
}

TEST(MailtoForm, GridsHaveTheirHeadingsAndWidths)
{
    MailtoGrid text(MailtoKind::TextBoxes);
    EXPECT_EQ(text.rowCount(), 13);
    EXPECT_EQ(text.columnCount(), 4);
    EXPECT_EQ(QStringList({text.cell(0, 0), text.cell(0, 1), text.cell(0, 2), text.cell(0, 3)}),
              QStringList({"Name", "Prompt", "Width", "Max Len"}));
    EXPECT_EQ(text.widths(), std::vector<double>({840, 2100, 720, 960}));
    for (MailtoKind kind : {MailtoKind::RadioButtons, MailtoKind::PullDownList, MailtoKind::CheckBoxes}) {
        MailtoGrid grid(kind);
        EXPECT_EQ(QStringList({grid.cell(0, 0), grid.cell(0, 1)}), QStringList({"Keyword", "Prompt"}));
        EXPECT_EQ(grid.widths(), std::vector<double>({1200, 2400}));
    }
    // The headings are no cells to type into.
    text.setCell(0, 0, "x");
    // The write to heading row 0 is ignored, and that row is not reported as a field row.
    EXPECT_EQ(text.cell(0, 0), "Name");
    EXPECT_FALSE(text.rowIsField(0));
}

// The first failing check decides: the address only for a new form, then the identifier for radio
// buttons, lists and check boxes, then rows before columns for the comment box. Any failure leaves
// group.text empty and the grid untouched.
TEST(MailtoForm, ProblemsStopBeforeAnythingChanges)
{
    struct Case {
        const char* name;
        MailtoKind kind;
        bool newForm;
        QString email;
        QString identifier;
        QString rows;
        QString columns;
        MailtoProblem problem;
    };
    const Case cases[] = {
        {"newForm_emptyAddress", MailtoKind::TextBoxes, true, "", "", "6", "50", MailtoProblem::NoEmail},
        {"newForm_spacesOnlyAddress", MailtoKind::RadioButtons, true, "   ", "", "6", "50", MailtoProblem::NoEmail},
        {"addressChecked_beforeIdentifier", MailtoKind::CheckBoxes, true, "", "", "6", "50", MailtoProblem::NoEmail},
        {"adding_addressNotNeeded", MailtoKind::TextBoxes, false, "", "", "6", "50", MailtoProblem::None},
        {"radio_noIdentifier", MailtoKind::RadioButtons, false, "", "", "6", "50", MailtoProblem::NoIdentifier},
        {"list_spacesIdentifier", MailtoKind::PullDownList, false, "", "  ", "6", "50", MailtoProblem::NoIdentifier},
        {"checks_noIdentifier", MailtoKind::CheckBoxes, true, "a@b", "", "6", "50", MailtoProblem::NoIdentifier},
        {"comment_rowsWord", MailtoKind::CommentBox, false, "", "", "abc", "50", MailtoProblem::RowsNotNumber},
        {"comment_rowsFirst", MailtoKind::CommentBox, false, "", "", "", "x", MailtoProblem::RowsNotNumber},
        {"comment_columnsWord", MailtoKind::CommentBox, false, "", "", "6", "5O", MailtoProblem::ColumnsNotNumber},
        {"comment_noIdentifierNeeded", MailtoKind::CommentBox, false, "", "", "6", "50", MailtoProblem::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailtoInputs in;
        in.kind = c.kind;
        in.newForm = c.newForm;
        in.email = c.email;
        in.identifier = c.identifier;
        in.rows = c.rows;
        in.columns = c.columns;
        MailtoGrid grid(c.kind);
        // Row 2 holds a non-blank keyword that a build which went ahead could turn into a field
        // and empty; on a problem both cells must survive.
        grid.setCell(2, 0, "kept");
        grid.setCell(2, 1, "cell");
        const MailtoGroup group = BuildMailtoGroup(in, &grid);
        EXPECT_EQ(group.problem, c.problem);
        if (c.problem != MailtoProblem::None) {
            EXPECT_EQ(group.text, QString());
            EXPECT_EQ(grid.cell(2, 0), "kept");
            EXPECT_EQ(grid.cell(2, 1), "cell");
        }
    }
}

TEST(MailtoForm, ProblemMessages)
{
    struct Case {
        MailtoProblem problem;
        QString text;
        int style;
    };
    const Case cases[] = {
        {MailtoProblem::NoEmail, "You must specify the email address.", MbOk + MbIconExclamation},
        {MailtoProblem::NoIdentifier, "Please enter the Identifier Name", MbOk + MbIconExclamation},
        {MailtoProblem::RowsNotNumber, "Invalid number", MbOk},
        {MailtoProblem::ColumnsNotNumber, "Invalid number", MbOk},
    };
    for (const Case& c : cases) {
        const MailtoMessage message = MailtoProblemMessage(c.problem);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.style, c.style) << c.text.toStdString();
    }
}

TEST(MailtoForm, NumbersOfTheCommentBox)
{
    // Accepted are plain digits, leading zeros and spaces on either side; refused below are empty
    // or blank text, letters, inner spaces, signs, decimals, exponents, a hex prefix, and a tab or
    // line break even at the edges.
    for (const char* yes : {"6", "50", "0", "007", " 6", "6 ", "  12  "})
        EXPECT_TRUE(IsMailtoNumber(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"", " ", "abc", "6a", "6 6", "-6", "+6", "6.5", "1e3", "&H10", "\t6", "6\r\n", "\xd9\xa3"})
        EXPECT_FALSE(IsMailtoNumber(QString::fromUtf8(no))) << no;
}

TEST(MailtoForm, CommentBoxExampleLine)
{
    MailtoInputs in = Inputs(MailtoKind::CommentBox, false);
    // With no grid the comment box still builds; the default rows and columns come out as ROWS=6
    // and COLS= 50, and with newForm false no footer is counted.
    const MailtoGroup group = BuildMailtoGroup(in, nullptr);
    EXPECT_EQ(group.text, "\r\n\r\n<TEXTAREA NAME=\"comment\" ROWS=6 COLS= 50></TEXTAREA><BR>\r\n");
    EXPECT_EQ(group.footerLength, 0);
}

// Only upper-case "<FORM" and "</FORM>" count: lower or mixed case finds no form, one tag without
// the other is Broken, and a close before the open leaves the caret Outside. The caret is Inside
// from one past the start of "<FORM" through one past the start of "</FORM>".
TEST(MailtoForm, CaretAgainstTheForm)
{
    const QString form = "<P><FORM METHOD=POST ACTION=x></FORM><P>";
    const int open = int(form.indexOf("<FORM")); // position open + 1 counted from 1
    const int close = int(form.indexOf("</FORM>"));
    struct Case {
        const char* name;
        QString text;
        int caret;
        FormPlace place;
    };
    const Case cases[] = {
        {"empty_noForm", "", 0, FormPlace::NoForm},
        {"lowerCase_noForm", "<form method=post></form>", 10, FormPlace::NoForm},
        {"mixedCase_noForm", "<Form Method=post></Form>", 10, FormPlace::NoForm},
        {"openOnly_broken", "<FORM METHOD=POST>", 18, FormPlace::Broken},
        {"closeOnly_broken", "x</FORM>", 0, FormPlace::Broken},
        {"lowerCaseClose_broken", "<FORM METHOD=POST></form>", 18, FormPlace::Broken},
        {"start_outside", form, 0, FormPlace::Outside},
        {"beforeOpen_outside", form, open, FormPlace::Outside},
        {"afterFirstCharOfOpen_inside", form, open + 1, FormPlace::Inside},
        {"beforeClose_inside", form, close, FormPlace::Inside},
        {"afterFirstCharOfClose_inside", form, close + 1, FormPlace::Inside},
        {"insideClose_outside", form, close + 2, FormPlace::Outside},
        {"end_outside", form, int(form.size()), FormPlace::Outside},
        {"closeBeforeOpen_outside", "</FORM><FORM METHOD=POST>", 10, FormPlace::Outside},
        // Four code units in front: "<FORM" at index open + 4.
        {"accentsBefore_countedInCodeUnits", "\u00e9\u65e5\U0001F600" + form, open + 4, FormPlace::Outside},
        {"accentsBefore_inside", "\u00e9\u65e5\U0001F600" + form, open + 5, FormPlace::Inside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBuffer text(c.text);
        text.setSelStart(c.caret);
        EXPECT_EQ(MailtoFormPlace(SearchDocument{text, {}}), c.place);
        // The same through a view of the text as UTF-8 bytes, as a document window gives it.
        const QByteArray bytes = c.text.toUtf8();
        // Both views must give the same place in every case, including the accents cases, where
        // UTF-8 byte offsets and UTF-16 indices differ.
        EXPECT_EQ(MailtoFormPlace(SearchDocument{text, [&bytes] { return QByteArrayView(bytes); }}), c.place);
    }
}

// The first insert, a new form, opens it and leaves the caret inside; the second, with newForm
// off, adds no second FORM and goes in after "a" but in front of the submit and reset footer.
TEST(MailtoForm, SecondGroupGoesInFrontOfTheFooter)
{
    TextBuffer text;
    MailtoInputs in = Inputs(MailtoKind::TextBoxes, true);
    MailtoGrid grid(MailtoKind::TextBoxes);
    grid.setCell(1, 0, "a");
    InsertMailtoGroup(text, BuildMailtoGroup(in, &grid));
    EXPECT_EQ(MailtoFormPlace(SearchDocument{text, {}}), FormPlace::Inside);
    in.newForm = false;
    grid.setCell(1, 0, "b");
    InsertMailtoGroup(text, BuildMailtoGroup(in, &grid));
    const QString t = text.text();
    EXPECT_LT(t.indexOf("NAME=\"a\""), t.indexOf("NAME=\"b\""));
    EXPECT_LT(t.indexOf("NAME=\"b\""), t.indexOf("<BR><INPUT TYPE=\"submit\""));
    EXPECT_EQ(t.count("<FORM METHOD="), 1);
    EXPECT_EQ(t.count("</FORM>"), 1);
    // The caret is left just before the footer, so a further group would go in there as well.
    EXPECT_EQ(t.mid(text.selStart()), "\r\n\r\n<BR><INPUT TYPE=\"submit\" VALUE=\"SEND\">\r\n"
                                      "<INPUT TYPE=\"reset\" VALUE=\"RESET\">\r\n</FORM>");
}

} // namespace
} // namespace corvel
