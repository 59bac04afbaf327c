// Wrapping the selected text in a fixed pair of tags: the fourteen wrapping
// commands of the Format menu, as a table, and the rule that joins a pair to
// the selection.
#pragma once

#include "app/command_table.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace corvel {

class Services;
class TextControl;

// How a pair is joined to the text it encloses.
enum class WrapForm {
    Inline, // opening tag, text, closing tag
    Block,  // opening tag, CR LF, text, CR LF, closing tag
};

struct WrapCommand {
    Cmd id; // the command that runs it
    QString open;
    QString close;
    WrapForm form;
};

// Bold, Underline, Italic, Superscript, Subscript, Emphasis, Strong Emphasis,
// Blink, Paragraph, Preformatted, Blockquote, Address Block, Centered, Comments.
const std::vector<WrapCommand>& WrapCommands();

// The text with the pair around it. The text is taken as it is: not trimmed,
// not examined for tags.
QString WrapText(QStringView text, QStringView open, QStringView close, WrapForm form);

// The wrapping command on a document: with a selection, replaces it by the
// wrapped selection (caret behind it, nothing selected) and gives true.
// Without one, or without a document (null), shows the selection gate's
// message and changes nothing.
bool WrapSelection(Services& services, TextControl* text, const WrapCommand& command);

} // namespace corvel
