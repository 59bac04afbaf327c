/*
 * Tests CheckPage, which runs an HTML page through HTML Tidy and returns findings with line,
 * column, severity, message and key. It also tests IsRealProblem, the filter that drops findings
 * about valid modern markup. Page() wraps a body fragment in a fixed HTML5 document, so every body
 * finding sits at kBodyLine plus its line within the body. Describe() flattens findings to text:
 * an empty string means nothing was reported, and a failure prints everything that was found.
 */
#include "tools/page_check.h"

#include <QString>

#include <gtest/gtest.h>

namespace corvel {
namespace {

QByteArray Page(const char* body)
{
    return QByteArray("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>t</title>\n"
                      "</head>\n<body>\n")
           + body + "\n</body>\n</html>\n";
}

// The body starts on line 8 of Page().
constexpr int kBodyLine = 8;

QString Describe(const std::vector<PageFinding>& findings)
{
    // Each finding becomes one line, "line:column SEVERITY message (key)".
    QString out;
    for (const PageFinding& f : findings)
        out += QStringLiteral("%1:%2 %3 %4 (%5)\n")
                   .arg(f.line)
                   .arg(f.column)
                   .arg(SeverityText(f.severity), f.message, f.key);
    return out;
}

// Pages written to the current HTML standard: nothing to report.
TEST(PageCheck, ModernPagesGiveNoFinding)
{
    // Each body uses custom elements, newer elements or attributes, UTF-8 in a URL, or
    // deliberately empty elements. Any finding at all fails the test and prints the full list.
    const char* bodies[] = {
        "<p>Price: <data value=\"42\">forty-two</data></p>",
        "<search><form action=\"/s\"><input type=\"search\" name=\"q\" inputmode=\"search\" "
        "enterkeyhint=\"search\"></form></search>",
        "<template><slot name=\"x\"></slot></template>",
        "<my-card><div>block inside</div></my-card>",
        "<p>An <x-icon name=\"star\"></x-icon> inline custom element</p>",
        "<img src=\"a.png\" alt=\"A\" loading=\"lazy\" decoding=\"async\" fetchpriority=\"high\">",
        "<a href=\"https://example.com/caf\xc3\xa9/\xc3\xbc?q=\xc3\xa9\" referrerpolicy=\"no-referrer\">Caf\xc3\xa9</a>",
        "<button popovertarget=\"tip\">Show</button><div id=\"tip\" popover>Tip</div>",
        "<p><span class=\"icon\"></span><i class=\"fa\"></i> empty elements</p><div id=\"app\"></div>",
        "<dialog open><p>Hi</p></dialog><details><summary>More</summary><p>Text</p></details>",
        "<picture><source srcset=\"a.webp\" type=\"image/webp\"><img src=\"a.png\" alt=\"x\"></picture>",
        "<p hidden=\"until-found\" translate=\"no\" inert data-x=\"1\" aria-label=\"p\">Hidden</p>",
        "<iframe src=\"x.htm\" loading=\"lazy\" allow=\"fullscreen\" sandbox=\"allow-scripts\"></iframe>",
        "<script type=\"module\" integrity=\"sha384-x\" crossorigin>import x from './x.js';</script>",
    };
    for (const char* body : bodies)
        EXPECT_EQ(Describe(CheckPage(Page(body))), "") << body;
}

struct Broken {
    const char* body;
    int line; // from the start of the body
    int column;
    const char* key;
};

// Broken markup: the finding expected, where it is. Columns count
// characters, a tab as one, whatever stands before the error.
TEST(PageCheck, BrokenMarkupIsFoundWhereItIs)
{
    // Columns count characters, not bytes. In "<p>Grüße, 漢字 <img", the "<" of img is character 14
    // although it is far later in the UTF-8 bytes. In the first case, the finding sits at column
    // 7, where "<i>" begins.
    const Broken cases[] = {
        {"<p><b><i>x</b></i></p>", 0, 7, "NON_MATCHING_ENDTAG"},
        {"<div><p>open", 0, 1, "MISSING_ENDTAG_FOR"},
        {"<p id=\"a\">1</p><p id=\"a\">2</p>", 0, 16, "ANCHOR_NOT_UNIQUE"},
        {"<p>x</p>\n\t<img src=\"x.png\">", 1, 2, "MISSING_ATTRIBUTE"},
        {"<p>Gr\xc3\xbc\xc3\x9f"
         "e, \xe6\xbc\xa2\xe5\xad\x97 <img src=\"y.png\"></p>",
         0, 14, "MISSING_ATTRIBUTE"},
        {"<p>\t\xf0\x9f\x98\x80\t<b>x</i></b></p>", 0, 15, "DISCARDING_UNEXPECTED"},
        {"<a href=\"a\"><a href=\"b\">x</a></a>", 0, 1, "MISSING_ENDTAG_BEFORE"},
        {"<span><div>block</div></span>", 0, 1, "MISSING_ENDTAG_BEFORE"},
        {"<a href=\"a b\">space</a>", 0, 1, "ILLEGAL_URI_CODEPOINT"},
        {"<p>&foo; </p>", 0, 4, "UNKNOWN_ENTITY"},
        {"<p><data>open</p>", 0, 4, "MISSING_ENDTAG_BEFORE"},
        {"<p>\xc3\xa9</p>\n<foo>x</foo>", 1, 1, "UNKNOWN_ELEMENT"},
    };
    for (const Broken& c : cases) {
        const std::vector<PageFinding> findings = CheckPage(Page(c.body));
        // A case passes when a finding with this key at this exact line and column is among the
        // results. Other findings in the list do not matter.
        const auto hit = std::find_if(findings.begin(), findings.end(), [&](const PageFinding& f) {
            return f.key == QLatin1String(c.key) && f.line == kBodyLine + c.line && f.column == c.column;
        });
        EXPECT_NE(hit, findings.end()) << c.body << "\nwanted " << c.key << " at " << kBodyLine + c.line << ":"
                                       << c.column << ", found:\n"
                                       << Describe(findings).toStdString();
    }
}

// Tidy stops after 6 errors unless told otherwise; a page with many keeps
// every one, in line order.
TEST(PageCheck, EveryFindingIsListedInLineOrder)
{
    QByteArray body;
    // 20 images without alt, one per line, exceed the 6 errors Tidy stops at by default. Getting
    // all 20 shows the limit is lifted.
    for (int i = 0; i < 20; ++i)
        body += "<img src=\"x.png\">\n";
    const std::vector<PageFinding> findings = CheckPage(Page(body.constData()));
    ASSERT_EQ(findings.size(), 20u) << Describe(findings).toStdString();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(findings[size_t(i)].line, kBodyLine + i);
    EXPECT_EQ(findings[0].message, "<img> lacks \"alt\" attribute");
    EXPECT_EQ(findings[0].severity, FindingSeverity::Warning);
}

// The filter on its own, for what Tidy 5.6 happens not to say today.
TEST(PageCheck, FilterKeepsRealProblemsOnly)
{
    // Each case gives a key with its message arguments as Tidy would pass them. New elements,
    // custom elements and modern attributes are dropped, and attribute names match regardless of
    // case ("DECODING"). Obsolete markup such as <blink> or lowsrc, bad URIs and a missing alt
    // still count.
    const struct {
        const char* key;
        QStringList arguments;
        bool real;
    } cases[] = {
        {"UNKNOWN_ELEMENT", {"<search>"}, false},
        {"UNKNOWN_ELEMENT_LOOKS_CUSTOM", {"<my-widget>"}, false},
        {"DISCARDING_UNEXPECTED", {"</my-widget>"}, false},
        {"UNKNOWN_ELEMENT", {"<blink>"}, true},
        {"DISCARDING_UNEXPECTED", {"</a>"}, true},
        {"PROPRIETARY_ATTRIBUTE", {"<img>", "loading"}, false},
        {"PROPRIETARY_ATTRIBUTE", {"<img>", "DECODING"}, false},
        {"MISMATCHED_ATTRIBUTE_WARN", {"<input>", "inputmode"}, false},
        {"PROPRIETARY_ATTRIBUTE", {"<div>", "popover"}, false},
        {"PROPRIETARY_ATTRIBUTE", {"<a>", "referrerpolicy"}, false},
        {"PROPRIETARY_ATTRIBUTE", {"<my-widget>", "size"}, false},
        {"PROPRIETARY_ATTRIBUTE", {"<img>", "lowsrc"}, true},
        {"ESCAPED_ILLEGAL_URI", {"<a>"}, false},
        {"ILLEGAL_URI_CODEPOINT", {"<a>"}, true},
        {"TRIM_EMPTY_ELEMENT", {"<span>"}, false},
        {"MISSING_ATTRIBUTE", {"<img>", "alt"}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRealProblem({QByteArrayView(c.key), c.arguments}), c.real)
            << c.key << " " << c.arguments.join(' ').toStdString();
}

} // namespace
} // namespace corvel
