// A copy of a document's text as saving writes it (savedUtf8View()), taken in
// slices so that a large document never holds the user-interface thread for
// more than one slice.
//
// The copy goes into a buffer the copier keeps and reuses, so its pages are
// already mapped the next time (a fresh allocation of 50 MB costs more in
// page faults than the copying itself). An edit in the part already copied
// takes the copy back to the last slice boundary in front of the edit; an
// edit behind it changes nothing copied. So typing near the end of a large
// document costs one slice again, and only typing near its start makes the
// copy begin anew.
#pragma once

#include <QByteArray>
#include <QMetaObject>

#include <vector>

namespace corvel {

class ScintillaTextControl;

class SnapshotCopy {
public:
    static constexpr qsizetype kSliceBytes = 2 * 1024 * 1024;

    explicit SnapshotCopy(ScintillaTextControl& text, qsizetype sliceBytes = kSliceBytes);
    ~SnapshotCopy();
    SnapshotCopy(const SnapshotCopy&) = delete;
    SnapshotCopy& operator=(const SnapshotCopy&) = delete;

    // Begins a copy of the text as it is now (the bytes copied so far count
    // for nothing).
    void start();
    // Copies the next slice (about kSliceBytes of the control's bytes);
    // true once the copy is complete.
    bool step();
    // Copies whatever is left at once.
    void finish();
    bool running() const { return running_; }
    // Times the copy went back because of an edit in the part already copied.
    int setBacks() const { return setBacks_; }
    // The complete copy (its bytes shared, not copied). The copier keeps the
    // buffer for the next copy once nobody else holds it.
    QByteArray take();
    // Stops a copy in progress and lets the buffer go.
    void release();

private:
    void edited(long position);
    void copyUpTo(long end);
    void setBack(long position);
    void followRule();

    ScintillaTextControl& text_;
    const qsizetype sliceBytes_;
    QMetaObject::Connection edits_;
    QByteArray buffer_;
    bool running_ = false;
    bool soft_ = false; // soft breaks are left out
    long copied_ = 0;   // control bytes copied
    qsizetype out_ = 0; // bytes written into buffer_
    int setBacks_ = 0;
    // Slice boundaries: control bytes copied and bytes written there.
    std::vector<std::pair<long, qsizetype>> boundaries_;
};

} // namespace corvel
