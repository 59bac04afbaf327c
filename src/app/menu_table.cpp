/*
 * Describes the main window's menu bar as one flat, ordered list of rows and builds that list
 * once. The small builders (Menu, End, Sep, Item, Indexed) fill MenuRow aggregates and leave every
 * field they skip at its default member value. Nesting comes only from row order: each Menu row
 * opens a menu, and the next unmatched End row closes it. MainMenuRows hands out the single shared
 * list, and MainMenuShortcuts walks that list to collect the keys the menus claim, adding F1 at
 * the end.
 */
#include "app/menu_table.h"

namespace corvel {

QString MenuRow::objectName() const
{
    const QString base = QString::fromLatin1(name);
    // A row with index -1 keeps its bare name; an array element gets its index appended, so
    // "mnuLastFile" with index 2 gives "mnuLastFile2".
    return index < 0 ? base : base + QString::number(index);
}

namespace {

using K = MenuRowKind;

// Menu rows carry no shortcut and index -1. Only startEnabled varies: the Edit, Insert and Format
// menus pass false here.
MenuRow Menu(const char* name, const char* caption, bool startEnabled = true)
{
    return {K::Menu, name, caption, "", startEnabled, -1};
}
// Only the kind is set here, so name, caption and shortcut stay "", startEnabled stays true and
// index stays -1.
MenuRow End() { return {K::EndMenu}; }
MenuRow Sep() { return {K::Separator}; }
MenuRow Item(const char* name, const char* caption, const char* shortcut = "",
             bool startEnabled = true, int index = -1)
{
    return {K::Item, name, caption, shortcut, startEnabled, index};
}
// Elements of one item array share a name and differ by index. The four mnuLastFile slots, 0 to 3,
// match kRecentFileCount and have empty captions.
MenuRow Indexed(const char* name, int index, const char* caption)
{
    return {K::Item, name, caption, "", true, index};
}

std::vector<MenuRow> BuildRows()
{
    // Every Menu row must be matched by an End row, including the submenus Font Properties,
    // Modified CAPS and List inside Format. The indentation is only visual. The WindowList row
    // under Windows is written as a bare aggregate, so its caption and shortcut stay empty.
    return {
        Menu("mnuFile", "&File"),
            Item("mnuNew", "&New"),
            Item("mnuOpen", "&Open"),
            Item("mnuSave", "&Save", "Ctrl+S", false),
            Item("mnuSaveas", "Save &As", "Ctrl+A", false),
            Item("mnuCloseForm", "&Close"),
            Sep(),
            Item("mnuPrint", "&Print", "Ctrl+P", false),
            Sep(),
            Item("mnuInserts", "&Insert File"),
            Item("mnuNewTempl", "Create New &Template"),
            Sep(),
            Indexed("mnuLastFile", 0, ""),
            Indexed("mnuLastFile", 1, ""),
            Indexed("mnuLastFile", 2, ""),
            Indexed("mnuLastFile", 3, ""),
            Sep(),
            Item("mnuExit", "E&xit"),
        End(),
        Menu("mnuEdit", "&Edit", false),
            Item("mnuUndo", "&Undo", "Ctrl+Z"),
            Item("mnuRedo", "&Redo", "Ctrl+Y"),
            Sep(),
            Item("mnuCut", "Cu&t", "Ctrl+X"),
            Item("mnuCopy", "&Copy", "Ctrl+C"),
            Item("mnuPaste", "&Paste", "Ctrl+V"),
            Item("mnuSelectAll", "Select &All"),
            Sep(),
            Item("mnuSearch", "&Search", "F7"),
            Item("mnuReplace", "Search and &Replace", "F8"),
            Sep(),
            Item("mnuRemove2", "Remove Tags", "Shift+Del"),
        End(),
        Menu("mnuInsert", "&Insert", false),
            Item("mnuBreak", "&Line Break", "F9"),
            Item("mnuParagraph2", "&Paragraph", "F11"),
            Item("mnuHeader", "&Heading", "Ctrl+H"),
            Item("mnuHorizontal", "Horizontal &Rule", "Ctrl+R"),
            Item("mnuBullet", "Colored B&ullet Line"),
            Item("mnuGraphic", "&Graphic Image"),
            Item("mnuLink", "H&ypertext Link"),
            Item("mnuAnchor", "Anchor (&Name)"),
            Item("mnuReturn", "Return to &Top"),
            Sep(),
            Item("mnuTables", "Tables"),
            Item("mnuCreateframes", "Frames"),
            Item("mnuMailto", "Mailto Form"),
            Sep(),
            Item("mnuEmail", "&E-mail Link"),
            Item("mnuSignature", "&Author Signature"),
            Item("mnuCopyright", "&Copyright Notice"),
            Item("mnuCorvel", "&Corvel Link"),
            Item("mnuSpecial", "&Special Characters"),
            Item("mnuDate2", "Current &Date"),
            Item("mnuBackground", "Bac&kground, Text Color"),
            Item("mnuInsertTemplate", "&Insert Template"),
        End(),
        Menu("mnuFormat", "F&ormat", false),
            Item("mnuFont", "&Font Size"),
            Menu("mnuFontProp", "Font &Properties"),
                Item("mnuBold", "&Bold", "Ctrl+B"),
                Item("mnuUnderline", "&Underline"),
                Item("mnuItalic", "&Italic"),
                Item("mnuSuperscript", "Supe&rscript"),
                Item("mnuSubscript", "Subs&cript"),
                Item("mnuEmpahsis", "&Emphasis", "Ctrl+E"),
                Item("mnuStrong", "&Strong Emphasis"),
                Item("mnuBlink", "Blin&k"),
            End(),
            Item("mnuFontColor", "Font &Color"),
            Menu("mnuModCap", "&Modified CAPS"),
                Indexed("mnuModCapSub", 0, "Font &4-5"),
                Indexed("mnuModCapSub", 1, "Font &5-6"),
                Indexed("mnuModCapSub", 2, "Font &6-7"),
            End(),
            Sep(),
            Item("mnuParagraph", "&Paragraph"),
            Item("mnuHeading2", "&Heading"),
            Item("mnuPreformatted", "Preformatted &Text <PRE>"),
            Item("mnuOffset", "Block&quote (Indented Text)"),
            Item("mnuAddress2", "&Address Block"),
            Menu("mnuList", "&List"),
                Item("mnuListBullet", "&Black Bullets"),
                Item("mnuListNumber", "Number &1,2,3"),
                Item("mnuListAlpha", "ALPHA &A,B,C"),
                Item("listsmallchar", "alpha a,&b,c"),
                Item("mnuListRoman", "&Roman I,II,III"),
                Item("mnuListRomanSmall", "Roman &i,ii,iii"),
            End(),
            Item("mnuCentered", "Centere&d"),
            Sep(),
            Item("mnuDate", "Current Date"),
            Item("mnuComments", "Comments"),
            Item("mnuRemove", "Remove Tags"),
            Sep(),
            Item("mnuSetTemplate", "&Set Repeater"),
            Item("mnuUsetemplate", "Use &Repeater", "F12"),
        End(),
        Menu("mnuTools", "&Tools"),
            Item("mnuSpeller", "MS &Word Speller"),
            Item("mnuSpellexe", "Other Speller"),
            Sep(),
            Item("mnuOpenBrowser", "Open &Browser ", "F4"),
            Sep(),
            Item("mnuChangeSpeller", "Select Speller"),
            Item("mnuChangeBrowser", "Select Browser "),
        End(),
        Menu("mnuWindows", "&Windows"),
            Item("mnuCascade", "&Cascade"),
            Item("mnuTile", "&Tile"),
            Item("mnuArrange", "&Arrange Icons"),
            Sep(),
            Item("mnuFonts", "&Fonts"),
            {K::WindowList, "mnuWindowList"},
        End(),
        Menu("mnuHelp", "&Help"),
            Item("mnuOnlineHelp", "Online &Help"),
            Item("mnuTechInfo", "&TechInfo"),
        End(),
    };
}

} // namespace

const std::vector<MenuRow>& MainMenuRows()
{
    // A function-local static: it is built on the first call, its initialisation is thread-safe in
    // C++11, and every caller shares the same vector. Its strings are literals, so the rows stay
    // valid for the whole run.
    static const std::vector<MenuRow> rows = BuildRows();
    return rows;
}

QStringList MainMenuShortcuts()
{
    // Only Item rows with a non-empty shortcut count, in row order and with no removal of
    // duplicates. This reads shortcut[0], which is safe because every row's shortcut defaults to
    // "" rather than null.
    QStringList keys;
    for (const MenuRow& row : MainMenuRows())
        if (row.kind == MenuRowKind::Item && row.shortcut[0] != '\0')
            keys << QString::fromLatin1(row.shortcut);
    // F1 opens the help file from every window.
    keys << QStringLiteral("F1");
    // The current rows give 19 keys, from "Ctrl+S" through "F4", so F1 makes 20.
    return keys;
}

} // namespace corvel
