// The progress of reading a file into a document, shown once the reading
// has taken about half a second, with a Cancel button that stops it.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace corvel {

class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    // `done` of `total` units read; false once the user asked to stop.
    virtual bool advance(qint64 done, qint64 total) = 0;
};

// Makes the progress of one load of the file shown as `shownPath`.
using LoadProgressMaker = std::function<std::unique_ptr<LoadProgress>(const QString& shownPath)>;

// A progress dialog over `parent` (window-modal: the rest of the program
// waits, but keeps painting), shown after half a second.
std::unique_ptr<LoadProgress> ShowLoadProgress(QWidget* parent, const QString& shownPath);

} // namespace corvel
