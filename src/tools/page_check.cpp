#include "tools/page_check.h"

#include <QStringList>

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <climits>

namespace corvel {

namespace {

// Elements of the current HTML standard that Tidy 5.6 does not know. They
// are declared to Tidy, so it still checks what is around them.
constexpr const char* kNewInlineElements = "data slot";
constexpr const char* kNewBlockElements = "search";

// Attributes of the current HTML standard; Tidy may call them proprietary
// or misplaced on some elements.
const QStringList& NewerAttributes()
{
    static const QStringList names = {
        "loading",
        "decoding",
        "inputmode",
        "enterkeyhint",
        "popover",
        "popovertarget",
        "popovertargetaction",
        "referrerpolicy",
        "fetchpriority",
        "blocking",
        "inert",
        "autocapitalize",
        "imagesizes",
        "imagesrcset",
        "playsinline",
        "is",
        "part",
        "slot",
        "nonce",
        "translate",
        "closedby",
        "shadowrootmode",
        "integrity",
        "crossorigin",
        "allow",
        "srcdoc",
        "name",
        "sizes",
        "srcset",
        "hidden",
        "nomodule",
        "as",
        "itemscope",
        "itemprop",
        "itemtype",
        "itemid",
        "itemref",
        "spellcheck",
        "contenteditable",
        "draggable",
        "autofocus",
        "autocomplete",
        "writingsuggestions",
    };
    return names;
}

// "<my-card>", "</my-card>" or "my-card": the element's name.
QString ElementName(QString text)
{
    if (text.startsWith('<'))
        text.remove(0, 1);
    if (text.startsWith('/'))
        text.remove(0, 1);
    if (text.endsWith('>'))
        text.chop(1);
    return text.toLower();
}

// A name with a hyphen is an autonomous custom element.
bool IsAllowedElement(const QString& argument)
{
    const QString name = ElementName(argument);
    if (name.contains('-'))
        return true;
    const QStringList declared =
        (QString::fromLatin1(kNewInlineElements) + ' ' + QString::fromLatin1(kNewBlockElements)).split(' ');
    return declared.contains(name);
}

FindingSeverity SeverityOf(TidyReportLevel level)
{
    return level == TidyWarning || level == TidyAccess ? FindingSeverity::Warning : FindingSeverity::Error;
}

struct Collector {
    std::vector<PageFinding> findings;
};

Bool TIDY_CALL OnMessage(TidyMessage message)
{
    auto* out = static_cast<Collector*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    const int line = tidyGetMessageLine(message);
    // Notes, questions of the console program and the closing summary have no
    // place in the page.
    const bool aboutThePage = line > 0
                              && (level == TidyWarning || level == TidyAccess || level == TidyError
                                  || level == TidyBadDocument || level == TidyFatal);
    if (!out || !aboutThePage)
        return no;
    TidyReport report;
    report.key = QByteArrayView(tidyGetMessageKey(message));
    for (TidyIterator it = tidyGetMessageArguments(message); it;) {
        TidyMessageArgument arg = tidyGetNextMessageArgument(message, &it);
        if (tidyGetArgType(message, &arg) == tidyFormatType_STRING)
            report.arguments << QString::fromUtf8(tidyGetArgValueString(message, &arg));
    }
    if (IsRealProblem(report))
        out->findings.push_back({line, tidyGetMessageColumn(message), SeverityOf(level),
                                 QString::fromUtf8(tidyGetMessage(message)).trimmed(),
                                 QString::fromLatin1(report.key)});
    return no; // nothing goes to the standard error
}

} // namespace

QString SeverityText(FindingSeverity severity)
{
    return severity == FindingSeverity::Error ? QStringLiteral("Error") : QStringLiteral("Warning");
}

bool IsRealProblem(const TidyReport& report)
{
    const QByteArrayView key = report.key;
    const QString first = report.arguments.value(0);
    // Elements Tidy does not know, and the start and end tags it then drops.
    if (key == "UNKNOWN_ELEMENT" || key == "UNKNOWN_ELEMENT_LOOKS_CUSTOM" || key == "DISCARDING_UNEXPECTED")
        return !IsAllowedElement(first);
    // Attributes Tidy does not know on an element: the second argument names
    // the attribute (the first, the element).
    if (key == "PROPRIETARY_ATTRIBUTE" || key == "MISMATCHED_ATTRIBUTE_WARN" || key == "MISMATCHED_ATTRIBUTE_ERROR"
        || key == "PROPRIETARY_ATTR_VALUE")
        return !(report.arguments.size() > 1 && NewerAttributes().contains(report.arguments[1].toLower()))
               && !IsAllowedElement(first);
    // Tidy would percent-escape a non-ASCII URL, as browsers do; a space or a
    // control character in a URL still comes as ILLEGAL_URI_CODEPOINT.
    if (key == "ESCAPED_ILLEGAL_URI")
        return false;
    // An empty element is valid HTML (icons, placeholders filled by scripts).
    if (key == "TRIM_EMPTY_ELEMENT")
        return false;
    // A notice that the custom element is taken as an unknown one.
    if (key == "CUSTOM_TAG_DETECTED")
        return false;
    return true;
}

std::vector<PageFinding> CheckPage(QByteArrayView utf8)
{
    Collector collector;
    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &collector);
    tidySetMessageCallback(doc, OnMessage);
    tidySetCharEncoding(doc, "utf8");
    tidyOptSetInt(doc, TidyShowErrors, INT_MAX); // all of them, not the first 6
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetInt(doc, TidyTabSize, 1); // a tab is one column, as in the editor's caret column
    tidyOptParseValue(doc, "new-inline-tags", kNewInlineElements);
    tidyOptParseValue(doc, "new-blocklevel-tags", kNewBlockElements);

    TidyBuffer input;
    tidyBufInit(&input);
    // Tidy only reads the buffer it is lent.
    tidyBufAttach(&input, reinterpret_cast<byte*>(const_cast<char*>(utf8.data())), uint(utf8.size()));
    tidyParseBuffer(doc, &input);
    tidyBufDetach(&input);
    tidyRelease(doc);

    std::stable_sort(collector.findings.begin(), collector.findings.end(),
                     [](const PageFinding& a, const PageFinding& b) {
                         return a.line != b.line ? a.line < b.line : a.column < b.column;
                     });
    return std::move(collector.findings);
}

} // namespace corvel
