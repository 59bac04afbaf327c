// The File menu's Print and Print Preview: the active document's raw text
// (its HTML source) on the current printer, as print_pages.h lays it out.
#pragma once

#include <QObject>

namespace corvel {

class FeatureHost;

class PrintCommands : public QObject {
    Q_OBJECT
public:
    // Gives Print and Print Preview their handlers on `host`.
    explicit PrintCommands(FeatureHost& host);

    // The print dialog, then the document on the printer chosen there.
    // Cancelling prints nothing; a printer that fails stops the job quietly.
    void print();
    // A preview window over the main window showing the pages Print would
    // print on the current printer.
    void preview();

private:
    FeatureHost& host_;
};

} // namespace corvel
