/*
 * Holds one row per command, the menu, popup and toolbar layouts that refer to those rows by id,
 * the arithmetic that places the toolbar buttons, and the checks that keep all of them consistent.
 * CommandTable keeps the rows in id order so that Command can index it directly. The layouts are
 * flat lists in which a Menu row opens a level and an End row closes it. Every table is built by
 * its accessor on the first call. CommandTableProblems first checks the row table itself and only
 * then walks each window's layouts through WindowCommandProblems, one window at a time. As a
 * result, ids, object names and shortcuts must be unique within a window but may repeat across
 * windows.
 */
#include "app/command_table.h"

#include <algorithm>

#include <QHash>
#include <QSet>

namespace corvel {

namespace {

using K = LayoutKind;

// Menus and items enabled at start unless marked otherwise.
constexpr bool kDisabledAtStart = false;
// This equals the default, so it is written only where a later positional flag forces the enabled
// slot to be filled.
constexpr bool kEnabledAtStart = true;
// Only the three View preview toggles set this. Because row fields are positional, those rows also
// spell out the empty text slots and kEnabledAtStart before it.
constexpr bool kCheckable = true;

// Tables laid out by hand: one row a command, layouts indented as menus.
// clang-format off
std::vector<CommandRow> BuildTable()
{
    // One row per id, in id order (the problems check says when a row is out of place).
    return {
        {Cmd::FileMenu, "mnuFile", "&File"},
        {Cmd::EditMenu, "mnuEdit", "&Edit", "", "", "", kDisabledAtStart},
        {Cmd::InsertMenu, "mnuInsert", "&Insert", "", "", "", kDisabledAtStart},
        {Cmd::FormatMenu, "mnuFormat", "F&ormat", "", "", "", kDisabledAtStart},
        {Cmd::FontPropertiesMenu, "mnuFontProp", "Font &Properties"},
        {Cmd::ModifiedCapsMenu, "mnuModCap", "&Modified CAPS"},
        {Cmd::ListMenu, "mnuList", "&List"},
        {Cmd::ToolsMenu, "mnuTools", "&Tools"},
        {Cmd::WindowsMenu, "mnuWindows", "&Windows"},
        {Cmd::ViewMenu, "mnuView", "&View"},
        {Cmd::HelpMenu, "mnuHelp", "&Help"},

        {Cmd::New, "mnuNew", "&New", "", "new", "New file"},
        {Cmd::Open, "mnuOpen", "&Open", "", "open", "Open existing file"},
        {Cmd::Save, "mnuSave", "&Save", "Ctrl+S", "save", "Save File", kDisabledAtStart},
        {Cmd::SaveAs, "mnuSaveas", "Save &As", "Ctrl+A", "", "", kDisabledAtStart},
        {Cmd::Close, "mnuCloseForm", "&Close"},
        {Cmd::Print, "mnuPrint", "&Print", "Ctrl+P", "", "", kDisabledAtStart},
        {Cmd::PrintPreview, "mnuPrintPreview", "Print Pre&view", "", "", "", kDisabledAtStart},
        {Cmd::InsertFile, "mnuInserts", "&Insert File"},
        {Cmd::NewTemplate, "mnuNewTempl", "Create New &Template"},
        {Cmd::RecentFile0, "mnuLastFile0"},
        {Cmd::RecentFile1, "mnuLastFile1"},
        {Cmd::RecentFile2, "mnuLastFile2"},
        {Cmd::RecentFile3, "mnuLastFile3"},
        {Cmd::Exit, "mnuExit", "E&xit"},

        {Cmd::Undo, "mnuUndo", "&Undo", "Ctrl+Z"},
        {Cmd::Redo, "mnuRedo", "&Redo", "Ctrl+Y"},
        {Cmd::Cut, "mnuCut", "Cu&t", "Ctrl+X", "cut", "Cut"},
        {Cmd::Copy, "mnuCopy", "&Copy", "Ctrl+C", "copy", "Copy"},
        {Cmd::Paste, "mnuPaste", "&Paste", "Ctrl+V", "paste", "Paste"},
        {Cmd::SelectAll, "mnuSelectAll", "Select &All"},
        {Cmd::Search, "mnuSearch", "&Search", "F7"},
        {Cmd::Replace, "mnuReplace", "Search and &Replace", "F8"},
        {Cmd::RemoveTagsEdit, "mnuRemove2", "Remove Tags", "Shift+Del"},

        {Cmd::LineBreak, "mnuBreak", "&Line Break", "F9", "break", "Insert Break <BR>"},
        {Cmd::ParagraphInsert, "mnuParagraph2", "&Paragraph", "F11", "paragraph", "Mark Paragraph"},
        {Cmd::Heading, "mnuHeader", "&Heading", "Ctrl+H", "heading", "Create Heading"},
        {Cmd::HorizontalRule, "mnuHorizontal", "Horizontal &Rule", "Ctrl+R", "rule", "Insert Horizontal Line"},
        {Cmd::Bullet, "mnuBullet", "Colored B&ullet Line", "", "bullet", "Insert Bullet Text"},
        {Cmd::Graphic, "mnuGraphic", "&Graphic Image", "", "graphic", "Insert Graphic Image"},
        {Cmd::HypertextLink, "mnuLink", "H&ypertext Link", "", "link", "Insert Hypertext Link"},
        {Cmd::Anchor, "mnuAnchor", "Anchor (&Name)", "", "anchor", "Create Anchor"},
        {Cmd::ReturnToTop, "mnuReturn", "Return to &Top"},
        {Cmd::Tables, "mnuTables", "Tables"},
        {Cmd::Frames, "mnuCreateframes", "Frames"},
        {Cmd::MailtoForm, "mnuMailto", "Mailto Form"},
        {Cmd::EmailLink, "mnuEmail", "&E-mail Link"},
        {Cmd::Signature, "mnuSignature", "&Author Signature"},
        {Cmd::Copyright, "mnuCopyright", "&Copyright Notice"},
        {Cmd::CreditLink, "mnuCorvel", "&Corvel Link"},
        {Cmd::SpecialCharacters, "mnuSpecial", "&Special Characters"},
        {Cmd::DayMonthYear, "mnuDate2", "Current &Date"},
        {Cmd::Background, "mnuBackground", "Bac&kground, Text Color"},
        {Cmd::InsertTemplate, "mnuInsertTemplate", "&Insert Template"},

        {Cmd::FontSize, "mnuFont", "&Font Size"},
        {Cmd::Bold, "mnuBold", "&Bold", "Ctrl+B"},
        {Cmd::Underline, "mnuUnderline", "&Underline"},
        {Cmd::Italic, "mnuItalic", "&Italic"},
        {Cmd::Superscript, "mnuSuperscript", "Supe&rscript"},
        {Cmd::Subscript, "mnuSubscript", "Subs&cript"},
        {Cmd::Emphasis, "mnuEmpahsis", "&Emphasis", "Ctrl+E"},
        {Cmd::Strong, "mnuStrong", "&Strong Emphasis"},
        {Cmd::Blink, "mnuBlink", "Blin&k"},
        {Cmd::FontColor, "mnuFontColor", "Font &Color"},
        {Cmd::ModifiedCaps0, "mnuModCapSub0", "Font &4-5"},
        {Cmd::ModifiedCaps1, "mnuModCapSub1", "Font &5-6"},
        {Cmd::ModifiedCaps2, "mnuModCapSub2", "Font &6-7"},
        {Cmd::Paragraph, "mnuParagraph", "&Paragraph"},
        {Cmd::HeadingFormat, "mnuHeading2", "&Heading"},
        {Cmd::Preformatted, "mnuPreformatted", "Preformatted &Text <PRE>"},
        {Cmd::Blockquote, "mnuOffset", "Block&quote (Indented Text)"},
        {Cmd::Address, "mnuAddress2", "&Address Block"},
        {Cmd::ListBullet, "mnuListBullet", "&Black Bullets"},
        {Cmd::ListNumber, "mnuListNumber", "Number &1,2,3"},
        {Cmd::ListAlpha, "mnuListAlpha", "ALPHA &A,B,C"},
        {Cmd::ListSmallAlpha, "listsmallchar", "alpha a,&b,c"},
        {Cmd::ListRoman, "mnuListRoman", "&Roman I,II,III"},
        {Cmd::ListSmallRoman, "mnuListRomanSmall", "Roman &i,ii,iii"},
        {Cmd::Centered, "mnuCentered", "Centere&d"},
        {Cmd::MediumDate, "mnuDate", "Current Date"},
        {Cmd::Comments, "mnuComments", "Comments"},
        {Cmd::RemoveTags, "mnuRemove", "Remove Tags"},
        {Cmd::SetRepeater, "mnuSetTemplate", "&Set Repeater"},
        {Cmd::UseRepeater, "mnuUsetemplate", "Use &Repeater", "F12"},

        {Cmd::WordSpeller, "mnuSpeller", "MS &Word Speller"},
        {Cmd::OtherSpeller, "mnuSpellexe", "Other Speller"},
        {Cmd::OpenBrowser, "mnuOpenBrowser", "Open &Browser ", "F4"},
        {Cmd::PreviewInDefaultBrowser, "mnuPreviewDefault", "Preview in &Default Browser"},
        {Cmd::SelectSpeller, "mnuChangeSpeller", "Select Speller"},
        {Cmd::SelectBrowser, "mnuChangeBrowser", "Select Browser "},

        {Cmd::Cascade, "mnuCascade", "&Cascade"},
        {Cmd::Tile, "mnuTile", "&Tile"},
        {Cmd::ArrangeIcons, "mnuArrange", "&Arrange Icons"},
        {Cmd::Fonts, "mnuFonts", "&Fonts"},

        {Cmd::LivePreview, "mnuLivePreview", "&Live Preview", "", "", "", kEnabledAtStart, kCheckable},
        {Cmd::PreviewJavaScript, "mnuPreviewJavaScript", "Preview &JavaScript", "", "", "Run the page's scripts in the preview", kEnabledAtStart, kCheckable},
        {Cmd::PreviewRemoteContent, "mnuPreviewRemote", "Preview &Remote Content", "", "", "Load images, stylesheets and scripts from the network", kEnabledAtStart, kCheckable},
        {Cmd::CheckPage, "mnuCheckPage", "&Check Page", "Shift+F6"},

        {Cmd::OnlineHelp, "mnuOnlineHelp", "Online &Help"},
        {Cmd::TechInfo, "mnuTechInfo", "&TechInfo"},
        {Cmd::Help, "helpKey", "Help", "F1", "help", "Help"},

        {Cmd::RotateWindows, "rotateWindows", "Rotate Windows", "", "rotate", "Rotate Windows"},
        {Cmd::BrowserButton, "browserButton", "Browser", "", "browser", "Browser"},

        {Cmd::PopupMenu, "mnupopup"},
        {Cmd::PopupCut, "popcut", "Cut"},
        {Cmd::PopupCopy, "popcopy", "Copy"},
        {Cmd::PopupPaste, "poppaste", "Paste"},
        {Cmd::PopupBold, "popbold", "Bold"},
        {Cmd::PopupItalic, "popitalic", "Italic"},
        {Cmd::PopupBreak, "popbreak", "Break <BR>"},
        {Cmd::PopupParagraph, "poppara", "Paragraph <P>"},
        {Cmd::PopupCenter, "popcenter", "Center"},
        {Cmd::PopupUseRepeater, "mnuTemp", "Use Repeater"},

        {Cmd::QuickFormat0, "Thebutton20", "C", "", "", "Center"},
        {Cmd::QuickFormat1, "Thebutton21", "B", "", "", "Bold"},
        {Cmd::QuickFormat2, "Thebutton22", "I", "", "", "Italic"},
        {Cmd::QuickFormat3, "Thebutton23", "E", "", "", "Emphasis"},
        {Cmd::QuickFormat4, "Thebutton24", "H1", "", "", "Heading X-Large"},
        {Cmd::QuickFormat5, "Thebutton25", "2", "", "", "Heading - Large"},
        {Cmd::QuickFormat6, "Thebutton26", "3", "", "", "Heading Medium"},
        {Cmd::QuickFormat7, "Thebutton27", "4", "", "", "Heading Medium Small"},
        {Cmd::QuickFormat8, "Thebutton28", "5", "", "", "Heading Small"},
        {Cmd::QuickFormat9, "Thebutton29", "6", "", "", "Heading X-Small"},

        {Cmd::TableEditMenu, "mnuEdit", "&Edit"},
        {Cmd::TableUndo, "mnuUndo", "&Undo"},
        {Cmd::TableCut, "mnuCut", "Cu&t", "Ctrl+X"},
        {Cmd::TableCopy, "mnuCopy", "&Copy", "Ctrl+C"},
        {Cmd::TablePaste, "mnuPaste", "&Paste", "Ctrl+V"},
        {Cmd::TableAddRow, "mnuAddRow", "&Add Row"},
        {Cmd::TableRemoveRow, "mnuRemoveRow", "&Remove Row"},
        {Cmd::TableSpreadsheet, "mnuSpreadsheet", "Paste &Spreadsheet"},
        {Cmd::TableInsertBreak, "mnuBR", "Insert <&BR>", "F9"},
        {Cmd::TableHelpMenu, "mnuHelp", "&Help"},
        {Cmd::TableOnlineHelp, "mnuOnlineHelp", "Online &Help"},
    };
}

// A Menu row names a command of its own, which the checks count like an item, and it must be
// matched by a later End in the same layout.
LayoutRow Menu(Cmd id) { return {K::Menu, id}; }
// End and Sep rows carry no command, so the checks read only their kind.
LayoutRow End() { return {K::EndMenu}; }
LayoutRow Sep() { return {K::Separator}; }
LayoutRow Item(Cmd id) { return {K::Item, id}; }

// Format nests three submenus, so the depth reaches 2 there, and the indentation mirrors the
// Menu/End pairing that WindowCommandProblems verifies. The Windows menu closes with a bare
// WindowList row, which has no id and is skipped by the checks.
std::vector<LayoutRow> BuildMainMenu()
{
    return {
        Menu(Cmd::FileMenu),
            Item(Cmd::New), Item(Cmd::Open), Item(Cmd::Save), Item(Cmd::SaveAs), Item(Cmd::Close),
            Sep(),
            Item(Cmd::Print), Item(Cmd::PrintPreview),
            Sep(),
            Item(Cmd::InsertFile), Item(Cmd::NewTemplate),
            Sep(),
            Item(Cmd::RecentFile0), Item(Cmd::RecentFile1), Item(Cmd::RecentFile2), Item(Cmd::RecentFile3),
            Sep(),
            Item(Cmd::Exit),
        End(),
        Menu(Cmd::EditMenu),
            Item(Cmd::Undo), Item(Cmd::Redo),
            Sep(),
            Item(Cmd::Cut), Item(Cmd::Copy), Item(Cmd::Paste), Item(Cmd::SelectAll),
            Sep(),
            Item(Cmd::Search), Item(Cmd::Replace),
            Sep(),
            Item(Cmd::RemoveTagsEdit),
        End(),
        Menu(Cmd::InsertMenu),
            Item(Cmd::LineBreak), Item(Cmd::ParagraphInsert), Item(Cmd::Heading), Item(Cmd::HorizontalRule),
            Item(Cmd::Bullet), Item(Cmd::Graphic), Item(Cmd::HypertextLink), Item(Cmd::Anchor),
            Item(Cmd::ReturnToTop),
            Sep(),
            Item(Cmd::Tables), Item(Cmd::Frames), Item(Cmd::MailtoForm),
            Sep(),
            Item(Cmd::EmailLink), Item(Cmd::Signature), Item(Cmd::Copyright), Item(Cmd::CreditLink),
            Item(Cmd::SpecialCharacters), Item(Cmd::DayMonthYear), Item(Cmd::Background),
            Item(Cmd::InsertTemplate),
        End(),
        Menu(Cmd::FormatMenu),
            Item(Cmd::FontSize),
            Menu(Cmd::FontPropertiesMenu),
                Item(Cmd::Bold), Item(Cmd::Underline), Item(Cmd::Italic), Item(Cmd::Superscript),
                Item(Cmd::Subscript), Item(Cmd::Emphasis), Item(Cmd::Strong), Item(Cmd::Blink),
            End(),
            Item(Cmd::FontColor),
            Menu(Cmd::ModifiedCapsMenu),
                Item(Cmd::ModifiedCaps0), Item(Cmd::ModifiedCaps1), Item(Cmd::ModifiedCaps2),
            End(),
            Sep(),
            Item(Cmd::Paragraph), Item(Cmd::HeadingFormat), Item(Cmd::Preformatted), Item(Cmd::Blockquote),
            Item(Cmd::Address),
            Menu(Cmd::ListMenu),
                Item(Cmd::ListBullet), Item(Cmd::ListNumber), Item(Cmd::ListAlpha), Item(Cmd::ListSmallAlpha),
                Item(Cmd::ListRoman), Item(Cmd::ListSmallRoman),
            End(),
            Item(Cmd::Centered),
            Sep(),
            Item(Cmd::MediumDate), Item(Cmd::Comments), Item(Cmd::RemoveTags),
            Sep(),
            Item(Cmd::SetRepeater), Item(Cmd::UseRepeater),
        End(),
        Menu(Cmd::ToolsMenu),
            Item(Cmd::WordSpeller), Item(Cmd::OtherSpeller),
            Sep(),
            Item(Cmd::OpenBrowser), Item(Cmd::PreviewInDefaultBrowser),
            Sep(),
            Item(Cmd::SelectSpeller), Item(Cmd::SelectBrowser),
        End(),
        Menu(Cmd::WindowsMenu),
            Item(Cmd::Cascade), Item(Cmd::Tile), Item(Cmd::ArrangeIcons),
            Sep(),
            Item(Cmd::Fonts),
            {K::WindowList},
        End(),
        Menu(Cmd::ViewMenu),
            Item(Cmd::LivePreview), Item(Cmd::PreviewJavaScript), Item(Cmd::PreviewRemoteContent),
            Sep(),
            Item(Cmd::CheckPage),
        End(),
        Menu(Cmd::HelpMenu),
            Item(Cmd::OnlineHelp), Item(Cmd::TechInfo),
        End(),
    };
}

// The popup is checked in the same window as the main menu, so its object names must differ from
// the main menu's.
std::vector<LayoutRow> BuildPopup()
{
    return {
        Menu(Cmd::PopupMenu),
        Item(Cmd::PopupCut), Item(Cmd::PopupCopy), Item(Cmd::PopupPaste),
        Sep(),
        Item(Cmd::PopupBold), Item(Cmd::PopupItalic),
        Sep(),
        Item(Cmd::PopupBreak), Item(Cmd::PopupParagraph),
        Sep(),
        Item(Cmd::PopupCenter),
        Sep(),
        Item(Cmd::PopupUseRepeater),
        End(),
    };
}

// These rows reuse main-window object names such as mnuEdit, mnuCut and mnuHelp, and shortcuts
// such as Ctrl+X and F9. That passes only because the table builder is checked as a window of its
// own.
std::vector<LayoutRow> BuildTableBuilderMenu()
{
    return {
        Menu(Cmd::TableEditMenu),
            Item(Cmd::TableUndo),
            Sep(),
            Item(Cmd::TableCut), Item(Cmd::TableCopy), Item(Cmd::TablePaste),
            Sep(),
            Item(Cmd::TableAddRow), Item(Cmd::TableRemoveRow),
            Sep(),
            Item(Cmd::TableSpreadsheet),
            Sep(),
            Item(Cmd::TableInsertBreak),
        End(),
        Menu(Cmd::TableHelpMenu),
            Item(Cmd::TableOnlineHelp),
        End(),
    };
}
// clang-format on

} // namespace

// The table is built on the first call and kept for the program's life, so every caller shares one
// unchanging vector and references to its rows stay valid.
const std::vector<CommandRow>& CommandTable()
{
    static const std::vector<CommandRow> rows = BuildTable();
    return rows;
}

const CommandRow& Command(Cmd id)
{
    const std::vector<CommandRow>& rows = CommandTable();
    // The row is found by position alone, which is right only while CommandTableProblems reports
    // nothing. An id at or past the end, or a negative one converted to a huge size_t, falls back
    // to the last row. On an empty table rows.size() - 1 wraps around and at() throws
    // std::out_of_range.
    const auto i = size_t(id);
    // The problems check makes sure row i holds id i.
    return rows.at(i < rows.size() ? i : rows.size() - 1);
}

// Like CommandTable, each layout accessor builds its vector once and hands out the same reference
// afterwards.
const std::vector<LayoutRow>& MainMenuLayout()
{
    static const std::vector<LayoutRow> rows = BuildMainMenu();
    return rows;
}

const std::vector<LayoutRow>& DocumentPopupLayout()
{
    static const std::vector<LayoutRow> rows = BuildPopup();
    return rows;
}

const std::vector<LayoutRow>& TableBuilderMenuLayout()
{
    static const std::vector<LayoutRow> rows = BuildTableBuilderMenu();
    return rows;
}

const std::vector<Cmd>& MainWindowHiddenCommands()
{
    // These are main-window commands that have no menu row and appear only on the toolbars: Help,
    // RotateWindows and BrowserButton on the main toolbar, and QuickFormat0 to 9 on the
    // quick-format row. Listing them puts their object names, and Help's F1, into the main
    // window's uniqueness and shortcut checks and into MainWindowShortcuts.
    static const std::vector<Cmd> ids = {
        Cmd::Help,         Cmd::RotateWindows, Cmd::BrowserButton, Cmd::QuickFormat0, Cmd::QuickFormat1,
        Cmd::QuickFormat2, Cmd::QuickFormat3,  Cmd::QuickFormat4,  Cmd::QuickFormat5, Cmd::QuickFormat6,
        Cmd::QuickFormat7, Cmd::QuickFormat8,  Cmd::QuickFormat9,
    };
    return ids;
}

// clang-format off
const std::vector<ToolbarButtonRow>& ToolbarLayout()
{
    // Seventeen buttons in placement order. Those before kFirstRightHandButton run left to right,
    // and the rest are placed from the right edge by ToolbarButtonLeftTwips. Every width is 360
    // except BrowserButton's 375.
    static const std::vector<ToolbarButtonRow> rows = {
        {Cmd::New, 360},           {Cmd::Open, 360},          {Cmd::Save, 360},
        {Cmd::Cut, 360},           {Cmd::Copy, 360},          {Cmd::Paste, 360},
        {Cmd::Heading, 360},       {Cmd::Anchor, 360},        {Cmd::Bullet, 360},
        {Cmd::HorizontalRule, 360}, {Cmd::HypertextLink, 360}, {Cmd::Graphic, 360},
        {Cmd::RotateWindows, 360}, {Cmd::ParagraphInsert, 360}, {Cmd::LineBreak, 360},
        {Cmd::Help, 360},          {Cmd::BrowserButton, 375},
    };
    return rows;
}

const std::vector<ToolbarButtonRow>& QuickFormatLayout()
{
    // The quick-format widths total 3045 twips (330 × 3 + 300 + 405 + 270 × 5), and
    // ToolbarButtonLeftTwips adds them when keeping the right-hand buttons clear of this row.
    static const std::vector<ToolbarButtonRow> rows = {
        {Cmd::QuickFormat0, 330}, {Cmd::QuickFormat1, 330}, {Cmd::QuickFormat2, 330, true},
        {Cmd::QuickFormat3, 300}, {Cmd::QuickFormat4, 405}, {Cmd::QuickFormat5, 270},
        {Cmd::QuickFormat6, 270}, {Cmd::QuickFormat7, 270}, {Cmd::QuickFormat8, 270},
        {Cmd::QuickFormat9, 270},
    };
    return rows;
}
// clang-format on

double ToolbarButtonLeftTwips(int index, double screenWidthTwips)
{
    const std::vector<ToolbarButtonRow>& rows = ToolbarLayout();
    if (index >= kFirstRightHandButton) {
        // Each button after the first of them stands directly left of the one
        // before. On a screen too narrow for the whole row they stay right of
        // the quick-format buttons rather than cover them.
        double rowEnd = QuickFormatFirstLeftTwips() + kQuickFormatGapTwips;
        // rowEnd is the smallest left edge for the first right-hand button that still leaves the
        // group clear. It sums the quick-format start, a gap, the 3045 twips of quick-format
        // buttons, and the widths of every right-hand button after the first. With that edge, the
        // leftmost right-hand button begins exactly kQuickFormatGapTwips past the last
        // quick-format button.
        for (const ToolbarButtonRow& row : QuickFormatLayout())
            rowEnd += row.widthTwips;
        for (int i = kFirstRightHandButton + 1; i < int(rows.size()); ++i)
            rowEnd += rows[size_t(i)].widthTwips;
        // The first right-hand button's left edge is kRightHandButtonsFromEdgeTwips in from the
        // screen width, but never below rowEnd.
        double left = std::max(screenWidthTwips - kRightHandButtonsFromEdgeTwips, rowEnd);
        // Each later button is moved left by its own width, so it sits directly left of the one
        // before. At index == kFirstRightHandButton nothing is subtracted, and an index past the
        // table stops at the last row.
        for (int i = kFirstRightHandButton + 1; i <= index && i < int(rows.size()); ++i)
            left -= rows[size_t(i)].widthTwips;
        return left;
    }
    // A left-hand button starts at kToolbarFirstLeftTwips plus the widths of all earlier buttons;
    // index 3, for example, gives kToolbarFirstLeftTwips + 3 × 360 = kToolbarFirstLeftTwips +
    // 1080.
    double left = kToolbarFirstLeftTwips;
    for (int i = 0; i < index && i < int(rows.size()); ++i)
        left += rows[size_t(i)].widthTwips;
    return left;
}

double QuickFormatFirstLeftTwips()
{
    // ToolbarButtonLeftTwips(14, 0) takes the left-hand branch only while kFirstRightHandButton is
    // above 14; otherwise the two functions would call each other without end. The screen width 0
    // is unused on that branch. The result is kToolbarFirstLeftTwips + 14 × 360 + 360 +
    // kQuickFormatGapTwips, that is kToolbarFirstLeftTwips + 5400 + the gap.
    constexpr int kLastSideBySide = 14;
    return ToolbarButtonLeftTwips(kLastSideBySide, 0) + ToolbarLayout()[kLastSideBySide].widthTwips
           + kQuickFormatGapTwips;
}

namespace {

// Every shortcut a layout's items use, in QKeySequence portable text.
QStringList LayoutShortcuts(const std::vector<LayoutRow>& layout)
{
    QStringList keys;
    // Only Item rows count, so a shortcut on a Menu row would be left out. Rows with an empty
    // shortcut string are skipped, and duplicates are kept as found.
    for (const LayoutRow& row : layout)
        if (row.kind == K::Item && Command(row.id).shortcut[0] != '\0')
            keys << Command(row.id).shortcutText();
    return keys;
}

} // namespace

QStringList MainWindowShortcuts()
{
    // The popup layout is not included. Of the hidden commands only Help has a shortcut in the
    // table (F1), so that is all the second loop adds.
    QStringList keys = LayoutShortcuts(MainMenuLayout());
    for (Cmd id : MainWindowHiddenCommands())
        if (Command(id).shortcut[0] != '\0')
            keys << Command(id).shortcutText();
    return keys;
}

QStringList WindowCommandProblems(const QString& window, const std::vector<std::vector<LayoutRow>>& layouts,
                                  const std::vector<Cmd>& hidden)
{
    // Every message is prefixed with the window name, and an empty list means the window passes.
    // The three sets are shared by all layouts and the hidden list, so a command in two layouts,
    // or in a layout and the hidden list, is reported as appearing twice.
    QStringList problems;
    QSet<int> ids;
    QSet<QString> names;
    QSet<QString> shortcuts;
    const auto take = [&](Cmd id) {
        // Out-of-range ids are rejected before Command is called, since Command would otherwise
        // fall back to the last row and check the wrong command. Each key is recorded after its
        // test, so every repeat beyond the first adds one more message.
        if (id == Cmd::Count || int(id) < 0 || int(id) >= kCommandCount) {
            problems << window + QStringLiteral(": a row names no command");
            return;
        }
        const CommandRow& row = Command(id);
        if (ids.contains(int(id)))
            problems << window + QStringLiteral(": %1 appears twice").arg(row.objectName());
        ids.insert(int(id));
        if (names.contains(row.objectName()))
            problems << window + QStringLiteral(": two commands are named %1").arg(row.objectName());
        names.insert(row.objectName());
        // Commands without a shortcut are skipped, so any number of them may share the empty
        // string.
        if (row.shortcut[0] != '\0') {
            if (shortcuts.contains(row.shortcutText()))
                problems << window + QStringLiteral(": shortcut %1 is used twice").arg(row.shortcutText());
            shortcuts.insert(row.shortcutText());
        }
    };
    for (const std::vector<LayoutRow>& layout : layouts) {
        // Depth restarts at 0 for each layout, so a menu left open in one layout is reported there
        // and cannot be closed by the next layout.
        int depth = 0;
        for (const LayoutRow& row : layout) {
            switch (row.kind) {
            case K::Menu:
                // A Menu row goes through take like an item before it opens a level.
                take(row.id);
                ++depth;
                break;
            case K::EndMenu:
                // Once the depth is negative, each further End reports again until enough Menu
                // rows bring it back to 0.
                if (--depth < 0)
                    problems << window + QStringLiteral(": a menu is closed that was not opened");
                break;
            case K::Item:
                take(row.id);
                break;
            case K::Separator:
            case K::WindowList:
                break;
            }
        }
        if (depth > 0)
            problems << window + QStringLiteral(": a menu is left open");
    }
    // Hidden commands are taken after all the layouts, against the same sets.
    for (Cmd id : hidden)
        take(id);
    return problems;
}

QStringList CommandTableProblems()
{
    QStringList problems;
    const std::vector<CommandRow>& rows = CommandTable();
    // Row counts are compared first. Then row i must hold id i, and each row needs a non-empty
    // object name. One row inserted or dropped makes every following row report as out of id
    // order.
    if (int(rows.size()) != kCommandCount)
        problems << QStringLiteral("the table has %1 rows for %2 commands").arg(rows.size()).arg(kCommandCount);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (size_t(rows[i].id) != i)
            problems << QStringLiteral("row %1 (%2) is out of id order").arg(i).arg(rows[i].objectName());
        if (rows[i].name[0] == '\0')
            problems << QStringLiteral("row %1 has no object name").arg(i);
    }
    if (!problems.isEmpty())
        return problems; // the layouts cannot be checked against a broken table

    std::vector<Cmd> toolbar;
    // Both toolbars go into one list, so a command placed on both would be reported as appearing
    // twice.
    for (const auto* layout : {&ToolbarLayout(), &QuickFormatLayout()})
        for (const ToolbarButtonRow& row : *layout)
            toolbar.push_back(row.id);
    // The toolbar buttons run menu commands: they are checked as a window of
    // their own, against each other.
    problems << WindowCommandProblems(QStringLiteral("main window"), {MainMenuLayout(), DocumentPopupLayout()},
                                      MainWindowHiddenCommands());
    // This check runs apart from the main window, whose menus already hold New, Cut and other
    // button commands; checked together, those would all report as appearing twice.
    problems << WindowCommandProblems(QStringLiteral("toolbar"), {}, toolbar);
    problems << WindowCommandProblems(QStringLiteral("table builder"), {TableBuilderMenuLayout()}, {});
    return problems;
}

} // namespace corvel
