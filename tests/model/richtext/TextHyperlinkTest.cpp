/*
 * Exercises TextHyperlink along the way a link travels: read from JSON, cleaned against its text,
 * laid into an AttributedText, collected again and taken from clipboard data. A shared convention
 * runs through the checks: a list with no surviving link comes back as nullopt, not as an empty
 * list. Locations and lengths count UTF-16 units, which is why accents and emoji appear beside
 * plain digits. The colour checks share one process-wide cache, so the check that counts its
 * entries has to clear it first.
 */
#include "JsonTestSupport.h"
#include "model/appearance/ColorMath.h"
#include "model/objects/ObjectColorCache.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "model/richtext/TextHyperlink.h"

#include <QtCore/QMimeData>

// The text has 23 units, with "cafe" at 4 to 7 and its combining accent at 8. A link of 4 units
// from 4 would leave the accent outside and is dropped, while 5 units take the whole character and
// stay. A link from 20 with length 10 would end at 30, so it is dropped rather than shortened to
// the text.
TEST(TextHyperlinkTest, SanitisingKeepsLinksThatFitTheText)
{
    const QString text = QStringLiteral("see cafe\u0301 and more text");
    const auto link = [](qint64 location, qint64 length, const char *destination = "https://a.b") {
        return TextHyperlink{location, length, QString::fromLatin1(destination)};
    };
    const struct
    {
        const char *what;
        QList<TextHyperlink> links;
        // Holds nullopt when none of the row's links survives.
        std::optional<QList<TextHyperlink>> expected;
    } cases[] = {
        {"sorted by location", {link(14, 4), link(0, 3)}, QList{link(0, 3), link(14, 4)}},
        {"past the end", {link(20, 10)}, std::nullopt},
        {"empty", {link(2, 0)}, std::nullopt},
        {"negative", {link(-1, 3)}, std::nullopt},
        {"overlapping the previous survivor", {link(0, 5), link(4, 3)}, QList{link(0, 5)}},
        {"splitting a character", {link(4, 4)}, std::nullopt},
        {"whole character", {link(4, 5)}, QList{link(4, 5)}},
        {"no scheme", {link(0, 3, "a.b/c")}, std::nullopt},
        {"mail link", {link(0, 3, "mailto:a@b.c")}, QList{link(0, 3, "mailto:a@b.c")}},
    };
    // The row's name goes into the failure message, since a failed comparison of two lists would
    // not tell which rule broke.
    for (const auto &c : cases)
        EXPECT_EQ(TextHyperlink::sanitized(c.links, text), c.expected) << c.what;
    // Having no list at all is accepted too and gives the same answer as a list that loses all its
    // links.
    EXPECT_EQ(TextHyperlink::sanitized(std::nullopt, text), std::nullopt);
}

TEST(TextHyperlinkTest, AllThreeKeysAreRequired)
{
    EXPECT_TRUE(Json<TextHyperlink>::read(
        jsonValue(R"({"location": 1, "length": 2, "destination": "https://x.y"})")));
    EXPECT_FALSE(Json<TextHyperlink>::read(jsonValue(R"({"location": 1, "length": 2})")));
    // A location must be a whole number: 1.5 makes the read fail and is not rounded to a nearby
    // position.
    EXPECT_FALSE(Json<TextHyperlink>::read(
        jsonValue(R"({"location": 1.5, "length": 2, "destination": "https://x.y"})")));
}

// With plain digits each position equals its index, so the limits can be checked by adding: a link
// is kept when location plus length is at most 10. Links are weighed against the survivors before
// them, so an overlap costs the later link and not both.
TEST(TextHyperlinkTest, SanitisingOnPlainDigitsAndEmoji)
{
    const QString digits = QStringLiteral("0123456789");
    using Links = QList<TextHyperlink>;
    const TextHyperlink first{0, 5, "https://a.b"};
    // The first link covers 0 to 4 and the second starts at 4, so they share one unit and the
    // second is dropped whole instead of being cut to start at 5.
    EXPECT_EQ(TextHyperlink::sanitized(Links{first, {4, 3, "https://c.d"}}, digits), Links{first});
    EXPECT_EQ(TextHyperlink::sanitized(Links{first, {5, 3, "https://c.d"}}, digits),
              (Links{first, {5, 3, "https://c.d"}}))
        << "a link may start where the previous one ends";
    EXPECT_EQ(TextHyperlink::sanitized(Links{{2, 1, "https://one"}, {2, 4, "https://two"}}, digits),
              (Links{{2, 1, "https://one"}}))
        << "of two at one place the earlier stored wins";
    // 5 + 5 is exactly the length of the text, the last end that is allowed; the 6 units tried
    // next would end at 11.
    EXPECT_EQ(TextHyperlink::sanitized(Links{{5, 5, "https://end"}}, digits),
              (Links{{5, 5, "https://end"}}));
    EXPECT_EQ(TextHyperlink::sanitized(Links{{5, 6, "https://end"}}, digits), std::nullopt);
    EXPECT_EQ(TextHyperlink::sanitized(Links{}, digits), std::nullopt);

    // The emoji takes two UTF-16 units, 1 and 2, with "b" at 3. A link of length 1 from 1 would
    // cut the surrogate pair in half and is dropped; length 2 covers the pair and is kept.
    const QString emoji = QStringLiteral("a\U0001F600b");
    EXPECT_EQ(TextHyperlink::sanitized(Links{{1, 1, "https://x.y"}}, emoji), std::nullopt);
    EXPECT_EQ(TextHyperlink::sanitized(Links{{1, 2, "https://x.y"}}, emoji),
              (Links{{1, 2, "https://x.y"}}));
    // The range fits, so the missing scheme alone is what drops this link.
    EXPECT_EQ(TextHyperlink::sanitized(Links{{0, 3, "example.com"}}, digits), std::nullopt);
    EXPECT_EQ(TextHyperlink::sanitized(Links{{0, 3, "mailto:a@b.example"}}, digits),
              (Links{{0, 3, "mailto:a@b.example"}}));
}

// Runs are appended one at a time to the same list, and a run without a usable target adds
// nothing. The third target keeps its capitals, so a link can be written back as it was read.
TEST(TextHyperlinkTest, LinkRunsKeepTheirTargetAsWritten)
{
    QList<TextHyperlink> links;
    TextHyperlink::appendLinkRun(std::nullopt, 0, 2, links);
    // The square bracket opens a host that is never closed, so the address does not parse and its
    // run is left out.
    TextHyperlink::appendLinkRun(QStringLiteral("http://[broken"), 2, 2, links);
    TextHyperlink::appendLinkRun(QStringLiteral("HTTPS://Example.com/A"), 4, 2, links);
    EXPECT_EQ(links, (QList<TextHyperlink>{{4, 2, "HTTPS://Example.com/A"}}));
}

// A link starts from one base blue and moves away from it only when the background makes it hard
// to read. On black the result must reach a contrast of at least 4.5.
TEST(TextHyperlinkTest, LinkColourReadsAgainstItsBackground)
{
    const Rgb base{0, 0.4, 0.85, 1};
    EXPECT_EQ(TextHyperlink::linkColor(Rgb{1, 1, 1, 1}), base) << "already readable on white";
    const Rgb onBlack = TextHyperlink::linkColor(Rgb{0, 0, 0, 1});
    EXPECT_GT(onBlack.red, base.red) << "lightened on black";
    EXPECT_GE(ColorMath::minimumContrastRatio(onBlack, {Rgb{0, 0, 0, 1}}), 4.5);
}

// Pins exact figures, so a change to the colour arithmetic shows here even when the result is
// still readable. It then fills the cache to its limit and goes one colour past it.
TEST(TextHyperlinkTest, LinkColourFiguresAndItsBoundedCache)
{
    const Rgb white{1, 1, 1, 1};
    EXPECT_EQ(TextHyperlink::linkColor(white), (Rgb{0, 0.4, 0.85, 1}));
    // At about 5.38 the base colour is already above 4.5 on white, which is why it comes back
    // unchanged.
    EXPECT_NEAR(Rgb::contrastRatio(TextHyperlink::linkColor(white), white), 5.38, 0.005);
    EXPECT_EQ(TextHyperlink::linkColor(Rgb{0, 0, 0, 1}).hex(), QStringLiteral("1A75DD"));

    // The second argument ends up as the alpha of the foreground; red, green and blue stay those
    // of the opaque link colour.
    const TextHyperlink::LinkAttributes attributes = TextHyperlink::linkAttributes(white, 0.5);
    EXPECT_EQ(attributes.foreground, (Rgb{0, 0.4, 0.85, 0.5}));
    EXPECT_EQ(attributes.underlineStyle, UnderlineStyleBits::Single);
    EXPECT_EQ(attributes.cursor, Qt::PointingHandCursor);

    ObjectColorCache<Rgb> &cache = TextHyperlink::linkColorCache();
    // The calls above have already stored colours. With two left over, the 511th new colour would
    // find the cache full and empty it, and the count after the loop would be wrong.
    cache.clear();
    // Red runs from 0 to 255 and green takes 0 and 1, so the 512 backgrounds are all different and
    // each adds an entry.
    for (int i = 0; i < ObjectColorCache<Rgb>::capacity; ++i)
        TextHyperlink::linkColor(Rgb::fromBytes(i % 256, i / 256, 7));
    EXPECT_EQ(cache.size(), 512);
    // Blue is 200 here and 7 in the loop, so this background cannot be found in the full cache and
    // has to be added.
    TextHyperlink::linkColor(Rgb::fromBytes(1, 2, 200));
    EXPECT_EQ(cache.size(), 1) << "a full cache is emptied before the next colour";
}

namespace {

std::optional<QString> linkAt(const AttributedText &text, qsizetype index)
{
    // Gives nullopt where the character has no link, so a missing link and a wrong one are told
    // apart.
    return text.attributesAt(index).get<QString>(TextAttribute::Link);
}

} // namespace

// Follows the layering of attributedText: base attributes first, then addresses found in the text,
// then stored links on top. A link in the base would otherwise spread over the whole text, so it
// is taken out together with the display text that belongs to it, while the font size stays.
TEST(TextHyperlinkTest, AttributedTextDetectsThenLaysStoredLinksOver)
{
    TextAttributes base;
    base.set(TextAttribute::FontSize, 13.0);
    base.set(TextAttribute::Link, QStringLiteral("https://base.example"));
    base.set(TextAttribute::CleanLinksOriginalDisplay, QStringLiteral("was"));
    const Rgb color{0.1, 0.2, 0.3, 1};

    // The address starts at 6 and has 17 units, the same range the stored link below uses, so the
    // two compete for exactly the same characters.
    const QString text = QStringLiteral("go to https://a.example now");
    const AttributedText detected = TextHyperlink::attributedText(text, std::nullopt, base, color);
    EXPECT_EQ(linkAt(detected, 0), std::nullopt) << "the base link is not carried";
    EXPECT_FALSE(detected.attributesAt(0).contains(TextAttribute::CleanLinksOriginalDisplay));
    EXPECT_EQ(detected.attributesAt(0).get<double>(TextAttribute::FontSize), 13.0);
    EXPECT_EQ(linkAt(detected, 6), QStringLiteral("https://a.example"));
    EXPECT_EQ(detected.attributesAt(6).get<Rgb>(TextAttribute::ForegroundColor), color);
    EXPECT_EQ(detected.attributesAt(6).get<qint64>(TextAttribute::UnderlineStyle),
              UnderlineStyleBits::Single);
    EXPECT_EQ(detected.attributesAt(6).get<double>(TextAttribute::FontSize), 13.0);

    const AttributedText stored = TextHyperlink::attributedText(
        text, (QList<TextHyperlink>{{6, 17, "myapp:open"}}), {}, color);
    EXPECT_EQ(linkAt(stored, 6), QStringLiteral("myapp:open")) << "stored wins over detected";

    const AttributedText none =
        TextHyperlink::attributedText(QStringLiteral("www example com"), std::nullopt, {}, color);
    EXPECT_EQ(TextHyperlink::collected(none), std::nullopt) << "no ':', '.' or '@'";
}

// Richer formats are tried before plain text, and each part offers something different so the text
// that comes back shows which format was used.
TEST(TextHyperlinkTest, ClipboardTextKeepsItsLinks)
{
    AttributedText rich(u"see ");
    TextAttributes link;
    link.set(TextAttribute::Link, QStringLiteral("myapp:x"));
    rich.append(u"here", link);
    QMimeData rtf;
    rtf.setData(QStringLiteral("text/rtf"), RtfWriter::write(rich));
    // A wrong order of formats would return this word in place of "see here".
    rtf.setText(QStringLiteral("plain"));
    const auto fromRtf = TextHyperlink::pasteboardAttributedString(rtf);
    ASSERT_TRUE(fromRtf);
    EXPECT_EQ(fromRtf->text(), QStringLiteral("see here"));
    EXPECT_EQ(TextHyperlink::collected(*fromRtf), (QList<TextHyperlink>{{4, 4, "myapp:x"}}));

    // HTML gives its text and link targets only.
    QMimeData html;
    // The paragraph break becomes a newline and the image leaves no character behind. "Read "
    // takes 5 units, so the link on "this" is found at 5 with length 4.
    html.setHtml(
        QStringLiteral("<html><body><p><b>Read</b> <a href=\"https://a.example/x\">this</a>"
                       "<img src=\"picture.png\"></p><p>two</p></body></html>"));
    const auto fromHtml = TextHyperlink::pasteboardAttributedString(html);
    ASSERT_TRUE(fromHtml);
    EXPECT_EQ(fromHtml->text(), QStringLiteral("Read this\ntwo"));
    EXPECT_EQ(TextHyperlink::collected(*fromHtml),
              (QList<TextHyperlink>{{5, 4, "https://a.example/x"}}));
    EXPECT_FALSE(fromHtml->attributesAt(0).contains(TextAttribute::FontWeight));

    QMimeData plain;
    plain.setText(QStringLiteral("at www.example.org."));
    const auto fromPlain = TextHyperlink::pasteboardAttributedString(plain);
    ASSERT_TRUE(fromPlain);
    EXPECT_EQ(TextHyperlink::collected(*fromPlain),
              (QList<TextHyperlink>{{3, 15, "https://www.example.org"}}));

    // The HTML is a single byte over the limit, so it is passed over as a whole and the plain text
    // is used. Were it read, the result would be a long run of x instead.
    QMimeData oversized;
    oversized.setData(QStringLiteral("text/html"),
                      QByteArray(TextHyperlink::maximumPasteboardRichBytes + 1, 'x'));
    oversized.setText(QStringLiteral("fallback"));
    EXPECT_EQ(TextHyperlink::pasteboardAttributedString(oversized)->text(),
              QStringLiteral("fallback"));
    EXPECT_EQ(TextHyperlink::pasteboardAttributedString(QMimeData()), std::nullopt);
}
