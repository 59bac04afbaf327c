// What a message box style number means: the style is the sum of a button
// set (style % 16) and an icon (style & 0x70). The real message box and the
// test fake both read styles through these functions.
#pragma once

#include <QList>
#include <QString>

namespace corvel {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };

// The results of the style's buttons, in the order they are shown:
// 0 OK; 1 OK, Cancel; 3 Yes, No, Cancel; 4 Yes, No. Any other button set
// shows OK alone.
QList<int> MessageButtonResults(int style);

// The icon of the style: 16 critical, 32 question, 48 exclamation,
// 64 information; anything else none.
MessageIcon MessageIconOf(int style);

// The result of closing the box by Esc or its window control: Cancel where
// the box has a Cancel button, else No where it has a No button, else OK.
int MessageEscapeResult(int style);

// "OK, Cancel + question": the buttons and icon, for diagnostics.
QString DescribeMessageStyle(int style);

// "Yes" for IdYes, and so on; the number itself for anything else.
QString MessageResultName(int result);

} // namespace corvel
