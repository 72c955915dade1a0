#include "model/richtext/rtf/RtfReader.h"

#include <QtCore/QByteArray>
#include <gtest/gtest.h>

namespace {

QString readText(const QByteArray &rtf)
{
    const auto document = RtfReader::read(rtf);
    EXPECT_TRUE(document.has_value()) << rtf.constData();
    return document ? document->text.text() : QString();
}

struct CharsetCase
{
    int charset;
    const char *bytes; // RTF escapes
    const char16_t *expected;
};

TEST(RtfFontCharset, EachFontsCharsetDecodesItsText)
{
    // The document's code page (850) decodes none of these the same way.
    const CharsetCase cases[] = {
        {0, "\\'80\\'e9", u"\u20AC\u00E9"},              // ANSI, 1252
        {128, "\\'87\\'40\\'82\\'a0", u"\u2460\u3042"},  // Shift-JIS, 932
        {129, "\\'81\\'41\\'b0\\'a1", u"\uAC02\uAC00"},  // Hangul, 949
        {134, "\\'c4\\'e3\\'81\\'40", u"\u4F60\u4E02"},  // GB2312, 936
        {136, "\\'a4\\'a4", u"\u4E2D"},                  // Big5, 950
        {161, "\\'e1", u"\u03B1"},                       // Greek, 1253
        {162, "\\'f0", u"\u011F"},                       // Turkish, 1254
        {163, "\\'d0\\'f5", u"\u0110\u01A1"},            // Vietnamese, 1258
        {177, "\\'f9", u"\u05E9"},                       // Hebrew, 1255
        {178, "\\'c7", u"\u0627"},                       // Arabic, 1256
        {186, "\\'c0", u"\u0104"},                       // Baltic, 1257
        {204, "\\'cf\\'f0", u"\u041F\u0440"},            // Russian, 1251
        {222, "\\'ca\\'c7\\'80", u"\u0E2A\u0E27\u20AC"}, // Thai, 874
        {238, "\\'e8", u"\u010D"},                       // Eastern European, 1250
        {77, "\\'8e\\'a5", u"\u00E9\u2022"},             // Mac Roman, 10000
    };
    for (const CharsetCase &c : cases) {
        const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg850{\\fonttbl{\\f0\\fswiss Arial;}"
                               "{\\f1\\fnil\\fcharset" +
                               QByteArray::number(c.charset) + " Font;}}\\f0 a{\\f1 " + c.bytes +
                               "}b}";
        const QString expected = u'a' + QString::fromUtf16(c.expected) + u'b';
        EXPECT_EQ(readText(rtf), expected) << "charset " << c.charset;
    }
}

TEST(RtfFontCharset, TextOutsideSuchFontsKeepsTheDocumentsCodePage)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}"
        "{\\f1\\fnil\\fcharset222 Tahoma;}{\\f2\\fnil\\fcharset128\\cpg936 Mixed;}"
        "{\\f3\\fnil\\fcharset1 Other;}{\\f4\\fnil\\fcharset128 \\'82\\'6c\\'82\\'72 Gothic;}}\n"
        // Default font, Thai in a group, back to the default font, \cpg over \fcharset,
        // a charset without a code page, Shift-JIS, then \plain back to the default font.
        "\\'cf{\\f1\\'ca\\'c7}\\'cf{\\f2\\'c4\\'e3}{\\f3\\'cf}\\f4\\'82\\'a0\\plain\\'cf}";
    const auto document = RtfReader::read(rtf);
    ASSERT_TRUE(document);
    const AttributedText &text = document->text;
    EXPECT_EQ(text.text(), QStringLiteral(u"\u041F\u0E2A\u0E27\u041F\u4F60\u00CF\u3042\u041F"));
    // A font's name is in the font's own code page.
    EXPECT_EQ(text.attributesAt(6).get<QString>(TextAttribute::FontFamily),
              QStringLiteral(u"\uFF2D\uFF33 Gothic"));
}

} // namespace
