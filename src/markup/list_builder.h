// Turning selected lines into an HTML list: every non-empty line becomes one
// item. `BuildList` and the six entries of the Format menu's List submenu.
#pragma once

#include "app/command_table.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace corvel {

class Services;
class TextControl;

struct ListCommand {
    Cmd id;        // the command that runs it
    QString open;  // written between "<" and "> " (may carry attributes)
    QString close; // written between "</" and ">"
    bool gated;    // needs a selection; otherwise an empty list is inserted
};

// Black Bullets, Number 1,2,3, ALPHA A,B,C, alpha a,b,c (the one entry
// without a selection gate), Roman I,II,III, Roman i,ii,iii.
const std::vector<ListCommand>& ListCommands();

// The list made of `lines`: "<" OPEN "> " CR LF, one "<LI> " line per line
// of non-zero length (lines end at a CR; the CR and the character after it
// are dropped), CR LF, "</" CLOSE ">". Lines are not trimmed or examined.
QString ListText(QStringView lines, QStringView open, QStringView close);

// Replaces the selection of `text` by the list made of it (with nothing
// selected, inserts the empty list at the caret).
void BuildList(TextControl& text, QStringView open, QStringView close);

// A List entry on a document (null when no document window is in front).
// A gated entry shows the selection gate's message without a selection; the
// ungated entry inserts an empty list, and does nothing without a document.
void RunListCommand(Services& services, TextControl* text, const ListCommand& command);

} // namespace corvel
