// Every command of the program, declared once: its id, object name, caption,
// shortcut, icon, tooltip and state at start-up. The menu bar, the document
// pop-up menu, the toolbar, the quick-format row and the builder windows'
// menus are layouts of ids into this table; windows build their menus and
// buttons from the layouts, and features give each id its handler.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace corvel {

enum class Cmd {
    // Menus of the menu bar and their submenus.
    FileMenu,
    EditMenu,
    InsertMenu,
    FormatMenu,
    FontPropertiesMenu,
    ModifiedCapsMenu,
    ListMenu,
    ToolsMenu,
    WindowsMenu,
    ViewMenu,
    HelpMenu,
    // File
    New,
    Open,
    Save,
    SaveAs,
    Close,
    Print,
    PrintPreview,
    InsertFile,
    NewTemplate,
    RecentFile0,
    RecentFile1,
    RecentFile2,
    RecentFile3,
    Exit,
    // Edit
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    Search,
    Replace,
    RemoveTagsEdit,
    // Insert
    LineBreak,
    ParagraphInsert,
    Heading,
    HorizontalRule,
    Bullet,
    Graphic,
    HypertextLink,
    Anchor,
    ReturnToTop,
    Tables,
    Frames,
    MailtoForm,
    EmailLink,
    Signature,
    Copyright,
    CreditLink,
    SpecialCharacters,
    DayMonthYear,
    Background,
    InsertTemplate,
    // Format
    FontSize,
    Bold,
    Underline,
    Italic,
    Superscript,
    Subscript,
    Emphasis,
    Strong,
    Blink,
    FontColor,
    ModifiedCaps0,
    ModifiedCaps1,
    ModifiedCaps2,
    Paragraph,
    HeadingFormat,
    Preformatted,
    Blockquote,
    Address,
    ListBullet,
    ListNumber,
    ListAlpha,
    ListSmallAlpha,
    ListRoman,
    ListSmallRoman,
    Centered,
    MediumDate,
    Comments,
    RemoveTags,
    SetRepeater,
    UseRepeater,
    // Tools
    WordSpeller,
    OtherSpeller,
    OpenBrowser,
    PreviewInDefaultBrowser,
    SelectSpeller,
    SelectBrowser,
    // Windows
    Cascade,
    Tile,
    ArrangeIcons,
    Fonts,
    // View
    LivePreview,
    PreviewJavaScript,
    PreviewRemoteContent,
    CheckPage,
    // Help; F1 opens the help from every window.
    OnlineHelp,
    TechInfo,
    Help,
    // Toolbar only.
    RotateWindows,
    BrowserButton,
    // The document pop-up menu and its items.
    PopupMenu,
    PopupCut,
    PopupCopy,
    PopupPaste,
    PopupBold,
    PopupItalic,
    PopupBreak,
    PopupParagraph,
    PopupCenter,
    PopupUseRepeater,
    // The quick-format buttons, left to right.
    QuickFormat0,
    QuickFormat1,
    QuickFormat2,
    QuickFormat3,
    QuickFormat4,
    QuickFormat5,
    QuickFormat6,
    QuickFormat7,
    QuickFormat8,
    QuickFormat9,
    // The Table Builder window's menus.
    TableEditMenu,
    TableUndo,
    TableCut,
    TableCopy,
    TablePaste,
    TableAddRow,
    TableRemoveRow,
    TableSpreadsheet,
    TableInsertBreak,
    TableHelpMenu,
    TableOnlineHelp,

    Count
};

inline constexpr int kCommandCount = int(Cmd::Count);

// The id `offset` places after `first` (the recent-file items, the
// quick-format buttons, the Modified CAPS sizes).
constexpr Cmd NthCommand(Cmd first, int offset)
{
    return Cmd(int(first) + offset);
}

struct CommandRow {
    Cmd id;
    const char* name;          // the object name of its menu item or button
    const char* caption = "";  // menu caption with its access key, or button caption
    const char* shortcut = ""; // QKeySequence portable text, empty for none
    const char* icon = "";     // resource name of its picture, empty for none
    const char* tooltip = "";  // shown over its toolbar or quick-format button
    bool startEnabled = true;  // state at start-up, before any document exists
    bool checkable = false;    // a menu item with a check mark (an option that is on or off)

    QString objectName() const { return QString::fromLatin1(name); }
    QString captionText() const { return QString::fromLatin1(caption); }
    // The caption as words in a sentence or a title: without its access-key mark.
    QString captionWords() const { return captionText().remove(u'&'); }
    QString shortcutText() const { return QString::fromLatin1(shortcut); }
    QString tooltipText() const { return QString::fromLatin1(tooltip); }
};

// Every command, in id order.
const std::vector<CommandRow>& CommandTable();
const CommandRow& Command(Cmd id);

// --- layouts ------------------------------------------------------------------------

enum class LayoutKind {
    Menu, // opens a menu (top-level or submenu) named by its id; rows up to its EndMenu belong to it
    EndMenu,
    Item,
    Separator,
    WindowList, // the toolkit's list of open child windows
};

struct LayoutRow {
    LayoutKind kind;
    Cmd id = Cmd::Count;
};

// The main window's menu bar, top-level menus in order.
const std::vector<LayoutRow>& MainMenuLayout();
// The document pop-up menu.
const std::vector<LayoutRow>& DocumentPopupLayout();
// The Table Builder window's menu bar.
const std::vector<LayoutRow>& TableBuilderMenuLayout();
// Commands the main window holds without showing them in a menu: F1 (its
// shortcut works in every window of the program) and the toolbar's own.
const std::vector<Cmd>& MainWindowHiddenCommands();

struct ToolbarButtonRow {
    Cmd id;
    double widthTwips;
    bool italic = false; // the caption is shown in italic type
};

// The toolbar buttons `Thebutton` 0 to 16, by index.
const std::vector<ToolbarButtonRow>& ToolbarLayout();
// The quick-format buttons `Thebutton2` 0 to 9, left to right.
const std::vector<ToolbarButtonRow>& QuickFormatLayout();

// Toolbar geometry in twips: button 0 stands 60 twips from the left, buttons
// 1 to 14 side by side after it; the quick-format row starts 120 twips right
// of button 14. Button 15 stands 420 twips left of the screen's right edge
// and button 16 directly left of it.
inline constexpr double kToolbarFirstLeftTwips = 60;
inline constexpr double kQuickFormatGapTwips = 120;
inline constexpr int kFirstRightHandButton = 15;
inline constexpr double kRightHandButtonsFromEdgeTwips = 420;
double ToolbarButtonLeftTwips(int index, double screenWidthTwips);
double QuickFormatFirstLeftTwips();

// The main window's shortcuts: its menus' and F1.
QStringList MainWindowShortcuts();

// What is wrong with the table and the layouts: a row out of id order or
// missing, an id used twice in one layout or window, a menu left open, two
// object names or shortcuts alike in one window. Empty when all is well.
// (Whether each shortcut parses as one key is the windows' check: that
// takes QtGui.)
QStringList CommandTableProblems();
// The same checks for one window: its layouts and the commands it holds outside them.
QStringList WindowCommandProblems(const QString& window, const std::vector<std::vector<LayoutRow>>& layouts,
                                  const std::vector<Cmd>& hidden);

} // namespace corvel
