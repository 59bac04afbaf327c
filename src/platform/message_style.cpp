/*
 * Decodes a message box style number into its buttons and icon, and names results.
 * MessageButtonResults and MessageIconOf each read their own part of the number.
 * MessageEscapeResult and DescribeMessageStyle are built on them, so changing a button set changes
 * both.
 */
#include "platform/message_style.h"

#include "platform/services.h"

#include <QStringList>

namespace corvel {

QList<int> MessageButtonResults(int style)
{
    // For 36 (32 + 4) the remainder is 4, giving Yes/No. Sets 2 and 5, and negative styles (their
    // remainder is negative), fall to OK alone.
    switch (style % 16) {
    case MbOkCancel:
        return {IdOk, IdCancel};
    case MbYesNoCancel:
        return {IdYes, IdNo, IdCancel};
    case MbYesNo:
        return {IdYes, IdNo};
    default:
        return {IdOk};
    }
}

MessageIcon MessageIconOf(int style)
{
    // The mask keeps the values 16 to 112: 36 & 0x70 is 32, a question. For 80 (16 + 64) it gives
    // 0x50, so no icon.
    switch (style & 0x70) {
    case MbIconCritical:
        return MessageIcon::Critical;
    case MbIconQuestion:
        return MessageIcon::Question;
    case MbIconExclamation:
        return MessageIcon::Exclamation;
    case MbIconInformation:
        return MessageIcon::Information;
    default:
        return MessageIcon::None;
    }
}

// Style 4 has no Cancel button, so Esc gives IdNo.
int MessageEscapeResult(int style)
{
    const QList<int> results = MessageButtonResults(style);
    if (results.contains(IdCancel))
        return IdCancel;
    if (results.contains(IdNo))
        return IdNo;
    return IdOk;
}

QString MessageResultName(int result)
{
    switch (result) {
    case IdOk:
        return QStringLiteral("OK");
    case IdCancel:
        return QStringLiteral("Cancel");
    case IdYes:
        return QStringLiteral("Yes");
    case IdNo:
        return QStringLiteral("No");
    default:
        return QString::number(result);
    }
}

QString DescribeMessageStyle(int style)
{
    QStringList buttons;
    for (int r : MessageButtonResults(style))
        buttons << MessageResultName(r);
    // The array is indexed by the MessageIcon value, so its order must follow the enum. For 33:
    // "OK, Cancel + question".
    static const char* const kIcons[] = {"", " + critical", " + question", " + exclamation", " + information"};
    return buttons.join(QStringLiteral(", ")) + QLatin1String(kIcons[int(MessageIconOf(style))]);
}

} // namespace corvel
