#include "recovery/ui/snapshot_copy.h"

#include "document/ui/scintilla_text_control.h"
#include "text/soft_rows.h"

#include <QObject>

#include <algorithm>
#include <cstring>

namespace corvel {

namespace {

using Sci = QsciScintillaBase;

} // namespace

SnapshotCopy::SnapshotCopy(ScintillaTextControl& text, qsizetype sliceBytes) : text_(text), sliceBytes_(sliceBytes)
{
    // Only the before-insert and before-delete events reach here (the
    // control's event mask): the bytes in front of `position` stay as they are.
    edits_ = QObject::connect(
        &text_, &Sci::SCN_MODIFIED, &text_,
        [this](int position, int, const char*, int, int, int, int, int, int, int) { edited(position); });
}

SnapshotCopy::~SnapshotCopy()
{
    QObject::disconnect(edits_);
}

void SnapshotCopy::start()
{
    // The writing thread may still hold the last copy: then this one gets a
    // buffer of its own rather than a copy of that one.
    if (!buffer_.isDetached())
        buffer_ = QByteArray();
    running_ = true;
    soft_ = text_.hasSoftBreaks();
    copied_ = 0;
    out_ = 0;
    setBacks_ = 0;
    boundaries_.assign(1, {0, 0});
}

bool SnapshotCopy::step()
{
    if (!running_)
        return true;
    followRule();
    const long length = text_.SendScintilla(Sci::SCI_GETLENGTH);
    copyUpTo(std::min<long>(length, copied_ + long(sliceBytes_)));
    boundaries_.emplace_back(copied_, out_);
    if (copied_ >= length)
        running_ = false;
    return !running_;
}

// Rows made or ended since the copy began: it begins anew under the new rule.
void SnapshotCopy::followRule()
{
    if (text_.hasSoftBreaks() == soft_)
        return;
    soft_ = !soft_;
    if (copied_ > 0)
        setBack(0);
}

void SnapshotCopy::finish()
{
    if (!running_)
        return;
    followRule();
    copyUpTo(text_.SendScintilla(Sci::SCI_GETLENGTH));
    running_ = false;
}

QByteArray SnapshotCopy::take()
{
    buffer_.resize(out_);
    return buffer_;
}

void SnapshotCopy::release()
{
    running_ = false;
    buffer_ = QByteArray();
    boundaries_.clear();
}

// Room for the rest of the control's bytes, with some to spare so that a
// document growing by typing does not need a new buffer each time.
void SnapshotCopy::copyUpTo(long end)
{
    if (end <= copied_)
        return;
    const qsizetype need = out_ + (end - copied_);
    if (buffer_.size() < need) {
        const qsizetype total = out_ + (text_.SendScintilla(Sci::SCI_GETLENGTH) - copied_);
        buffer_.resize(need <= buffer_.capacity() ? buffer_.capacity() : std::max(need, total + total / 16 + 4096));
    }
    // The range pointer moves Scintilla's gap only when the range holds it,
    // unlike the whole-text pointer, which would move it to the very end.
    const auto* from = reinterpret_cast<const char*>(
        text_.SendScintilla(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(copied_), end - copied_));
    const QByteArrayView bytes(from, end - copied_);
    char* to = buffer_.data() + out_;
    if (soft_) {
        const bool lfOfPair =
            copied_ > 0
            && char(text_.SendScintilla(Sci::SCI_GETCHARAT, static_cast<unsigned long>(copied_ - 1))) == '\r';
        out_ += CopyWithoutSoftBreaks(bytes, lfOfPair, to);
    } else {
        std::memcpy(to, bytes.data(), size_t(bytes.size()));
        out_ += bytes.size();
    }
    copied_ = end;
}

void SnapshotCopy::edited(long position)
{
    if (running_ && position < copied_)
        setBack(position);
}

void SnapshotCopy::setBack(long position)
{
    // The last boundary at or in front of the edit: everything before it is
    // still the text.
    auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), position,
                               [](long p, const std::pair<long, qsizetype>& b) { return p < b.first; });
    --it; // the first boundary is 0, never behind an edit
    copied_ = it->first;
    out_ = it->second;
    boundaries_.erase(it + 1, boundaries_.end());
    ++setBacks_;
}

} // namespace corvel
