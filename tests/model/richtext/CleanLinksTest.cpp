#include "model/richtext/CleanLinks.h"
#include "model/richtext/WebLinkDetector.h"

#include <gtest/gtest.h>

namespace {

QString cleanLinksRepeated(QChar character, qsizetype count)
{
    return QString(count, character);
}

TextAttributes cleanLinksBold()
{
    TextAttributes attributes;
    attributes.set(TextAttribute::FontWeight, qint64(700));
    return attributes;
}

} // namespace

TEST(WebLinkDetectorTest, FindsWebAddressesWithoutSentencePunctuation)
{
    const QString text = QStringLiteral(
        "see https://www.example.com/a?utm_source=x&id=7, (www.test.org/x) and mail a@www.b.com.");
    const QList<WebLinkDetector::Match> found = WebLinkDetector::matches(text);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(text.mid(found[0].range.location, found[0].range.length),
              QStringLiteral("https://www.example.com/a?utm_source=x&id=7"));
    EXPECT_EQ(text.mid(found[1].range.location, found[1].range.length),
              QStringLiteral("www.test.org/x"));
    EXPECT_EQ(found[1].url, QUrl(QStringLiteral("https://www.test.org/x")));
    EXPECT_TRUE(
        WebLinkDetector::matches(u"https://en.wikipedia.org/wiki/Set_(mathematics)").size() == 1);
    EXPECT_EQ(WebLinkDetector::matches(u"https://en.wikipedia.org/wiki/Set_(mathematics)")[0]
                  .range.length,
              47);
    EXPECT_TRUE(WebLinkDetector::matches(u"mailto:a@b.com ftp://x.org www. http://").isEmpty());
}

TEST(CleanLinksTest, DisplayTextDropsSchemeWwwTrackingPortAndUser)
{
    const struct
    {
        const char *written;
        const char *display;
    } cases[] = {
        {"https://www.D/a?utm_source=x&id=7#top", "D/a?id=7#top"},
        {"https://WWW.Example.com/a?UTM_Medium=x&fbclid=1", "Example.com/a"},
        {"http://user:secret@example.com:8080/p?q", "example.com/p?q"},
        {"https://example.com/p?a=&b=2#", "example.com/p?a&b=2"},
        {"https://example.com/caf%C3%A9", "example.com/café"},
        {"www.example.com/a?utm_source=x", "www.example.com/a?utm_source=x"},
        {"mailto:a@example.com", "mailto:a@example.com"},
        {"https:///path", "https:///path"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.written);
        EXPECT_EQ(CleanLinks::cleanLinkDisplayText(QString::fromUtf8(entry.written)),
                  QString::fromUtf8(entry.display));
    }
}

TEST(CleanLinksTest, TruncationKeepsSixtyCharactersCountedAsGraphemes)
{
    const QString sixty = cleanLinksRepeated(u'a', 60);
    EXPECT_EQ(CleanLinks::truncatedLinkDisplay(sixty), sixty);

    const QString sixtyOne =
        cleanLinksRepeated(u'a', 47) + cleanLinksRepeated(u'b', 2) + cleanLinksRepeated(u'c', 12);
    EXPECT_EQ(CleanLinks::truncatedLinkDisplay(sixtyOne),
              QString(cleanLinksRepeated(u'a', 47) + QChar(0x2026) + cleanLinksRepeated(u'c', 12)));

    // Sixty accented letters written as letter and combining mark are sixty characters.
    QString combined;
    for (int i = 0; i < 60; ++i)
        combined += QStringLiteral("e\u0301");
    EXPECT_EQ(CleanLinks::truncatedLinkDisplay(combined), combined);
}

TEST(CleanLinksTest, ContainsWebLinkOnlyForHttpAddresses)
{
    EXPECT_TRUE(CleanLinks::containsWebLink(u"go to https://example.com now"));
    EXPECT_TRUE(CleanLinks::containsWebLink(u"www.example.com"));
    EXPECT_FALSE(CleanLinks::containsWebLink(u"write to someone@example.com"));
    EXPECT_FALSE(CleanLinks::containsWebLink(u""));
}

TEST(CleanLinksTest, ApplyReplacesEachAddressWithLinkedDisplayText)
{
    const QString written = QStringLiteral("https://www.example.com/a?utm_source=x&id=7");
    const AttributedText pasted(QString(u"see " + written + u" and https://b.org/?gclid=1 now"),
                                cleanLinksBold());
    const AttributedText cleaned = CleanLinks::applyCleanLinks(pasted);
    EXPECT_EQ(cleaned.text(), QStringLiteral("see example.com/a?id=7 and b.org/ now"));

    const auto first = CleanLinks::hyperlinkAtIndex(cleaned, 4);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->range, (TextRange{4, 18}));
    EXPECT_EQ(first->url, QUrl(written));
    EXPECT_EQ(cleaned.attributesAt(4).get<QString>(TextAttribute::CleanLinksOriginalDisplay),
              written);
    EXPECT_EQ(cleaned.attributesAt(4).get<qint64>(TextAttribute::FontWeight), 700);
    EXPECT_FALSE(cleaned.attributesAt(0).contains(TextAttribute::Link));

    const auto second = CleanLinks::hyperlinkAtIndex(cleaned, 27);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->url, QUrl(QStringLiteral("https://b.org/?gclid=1")));
    EXPECT_FALSE(CleanLinks::hyperlinkAtIndex(cleaned, 33));
    EXPECT_FALSE(CleanLinks::hyperlinkAtIndex(cleaned, -1));
    EXPECT_FALSE(CleanLinks::hyperlinkAtIndex(cleaned, cleaned.length()));
}

TEST(CleanLinksTest, ApplyLeavesLinksToOtherTargetsAndUnchangedAddressesAlone)
{
    const QString written = QStringLiteral("https://www.example.com/a");
    AttributedText linkedElsewhere(written);
    linkedElsewhere.setAttribute(TextAttribute::Link, QStringLiteral("https://other.org/"), 0,
                                 written.size());
    EXPECT_EQ(CleanLinks::applyCleanLinks(linkedElsewhere), linkedElsewhere);

    AttributedText linkedToItself(written);
    linkedToItself.setAttribute(TextAttribute::Link, written, 0, written.size());
    EXPECT_EQ(CleanLinks::applyCleanLinks(linkedToItself).text(), QStringLiteral("example.com/a"));

    const AttributedText schemeless(u"www.example.com/a?utm_source=x");
    EXPECT_EQ(CleanLinks::applyCleanLinks(schemeless), schemeless);
}
