#include "builders/frameset_text.h"

namespace corvel {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kFrameNameMark = QStringLiteral("NAME=Frame");

QString Tabs(int count)
{
    return QString(std::max(0, count), u'\t');
}

} // namespace

int FrameLevel(const QString& name)
{
    return int(name.size()) - 7;
}

QString FrameTag(const QString& name)
{
    return QStringLiteral("<FRAME SRC=") + kFramePlaceholder + QStringLiteral(" NAME=") + name + u'>';
}

FrameLineSplice LocateFrameLine(const QString& text, const QString& name)
{
    const QString tag = FrameTag(name);
    const qsizetype at = text.indexOf(tag, 0, Qt::CaseSensitive);
    if (at < 0)
        return {};
    // The line's last Tab goes with the tag: the piece brings its own.
    return {true, text.left(std::max<qsizetype>(0, at - 1)), text.mid(at + tag.size())};
}

FramesetPiece::FramesetPiece(FrameOrientation orientation, const QStringList& sizes)
    : orientation_(orientation), sizes_(sizes)
{
}

int FramesetPiece::AppendFrameLine(const QString& name)
{
    const int level = FrameLevel(name);
    if (text_.isEmpty()) {
        // Below level 1 the Tabs left in front of the divided cell's line
        // make up the rest of the indentation.
        text_ += Tabs(level <= 1 ? level : 1);
        text_ += QStringLiteral("<FRAMESET ");
        text_ += orientation_ == FrameOrientation::Columns ? QStringLiteral("COLS") : QStringLiteral("ROWS");
        text_ += u'=' + sizes_.join(u',') + u'>' + kCrLf;
    }
    text_ += Tabs(level + 1) + FrameTag(name) + kCrLf;
    lastLevel_ = level;
    return level;
}

QString FramesetPiece::closed() const
{
    return text_ + Tabs(lastLevel_) + QStringLiteral("</FRAMESET>");
}

QString FillFrameFileNames(const QString& text, const std::function<QString(const QString&)>& fileNameOf)
{
    QString out = text;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = out.indexOf(kFramePlaceholder, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        from = at + kFramePlaceholder.size();
        const qsizetype mark = out.indexOf(kFrameNameMark, from, Qt::CaseSensitive);
        if (mark < 0)
            continue;
        // The digits after the mark, read as written: a deeply nested name
        // has more digits than a floating-point number holds exactly.
        qsizetype end = mark + kFrameNameMark.size();
        while (end < out.size() && out.at(end).isDigit() && out.at(end).unicode() < 128)
            ++end;
        const QString frameName =
            QStringLiteral("Frame") + out.mid(mark + kFrameNameMark.size(), end - mark - kFrameNameMark.size());
        const QString fileName = fileNameOf(frameName);
        if (fileName.trimmed().isEmpty())
            continue;
        const QString filled = fileName + kFrameMarginAttributes;
        out.replace(at, kFramePlaceholder.size(), filled);
        from = at + filled.size();
    }
    return out;
}

} // namespace corvel
