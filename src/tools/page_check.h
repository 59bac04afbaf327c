// The page checker: HTML Tidy reads the page's UTF-8 text in memory and
// reports what is wrong with the markup; a filter of ours drops what Tidy
// gets wrong about today's HTML (newer elements and attributes, custom
// elements, non-ASCII URLs, empty elements), so a valid HTML5 page gives no
// finding. The text is only read.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace corvel {

enum class FindingSeverity { Error, Warning };

struct PageFinding {
    int line = 0;   // 1-based
    int column = 0; // 1-based, in characters (code points); a tab is one
    FindingSeverity severity = FindingSeverity::Warning;
    QString message;
    QString key; // Tidy's name for the kind of message, e.g. MISSING_ENDTAG_FOR
};

QString SeverityText(FindingSeverity severity);

// One message as Tidy gives it, before the filter.
struct TidyReport {
    QByteArrayView key;
    QStringList arguments; // its string arguments, e.g. "<search>", "a"
};

// Whether a message of Tidy is a real problem of an HTML5 page.
bool IsRealProblem(const TidyReport& report);

// Checks the page; the findings in line and column order.
std::vector<PageFinding> CheckPage(QByteArrayView utf8);

} // namespace corvel
