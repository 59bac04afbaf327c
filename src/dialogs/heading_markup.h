// The one-line markup of the Headings and Horizontal Rule dialogs.
#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace corvel {

// "<Hn ALIGN = a> text </Hn> " and CR LF, where every line break of `text`
// gains "<br>" before its CR. `level` is 1 to 6, `alignment` "Left",
// "Center" or "Right". Nothing when `text` is empty or only spaces (the
// dialog then closes without inserting); otherwise the text is kept as typed.
std::optional<QString> HeadingMarkup(const QString& text, int level, const QString& alignment);

// "<HR SIZE=s WIDTH=w ALIGN=a NOSHADE>" and CR LF. `size` is 1 to 6. The
// width is written exactly as entered when it is a number, optionally
// followed by one "%"; an empty or blank width writes no WIDTH. Nothing when
// the width is not such a number ("Width value is not valid"). The alignment
// is written as given.
std::optional<QString> RuleMarkup(int size, const QString& width, const QString& alignment, bool noShade);

inline const QString kWidthNotValidMessage = QStringLiteral("Width value is not valid");

// The key filter of the rule's width box: digits, backspace, "." and "%".
bool RuleWidthKeyAccepted(QChar c);

} // namespace corvel
