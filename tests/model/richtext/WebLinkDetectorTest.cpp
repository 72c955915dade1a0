/*
 * Checks how WebLinkDetector finds web addresses in running text and how it measures what is
 * shown. The searches return ranges in UTF-16 units together with the address to open, which can
 * differ from the text matched. Matching a whole text is stricter than searching in it, and the
 * two are checked side by side.
 */
#include "model/richtext/WebLinkDetector.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each row expects either one match or none. The text and the address to open are given apart
// because a bare www gains https, and because QUrl writes the scheme and host in lower case.
TEST(WebLinkDetectorTest, FindsAddressesWhereTheyStartAndEnd)
{
    const struct
    {
        const char *what;
        QString text;
        QString address; // the matched text, empty for none
        QString url;
    } cases[] = {
        {"https in a sentence", u"see https://www.example.com/a?utm_source=x&id=7 now"_s,
         u"https://www.example.com/a?utm_source=x&id=7"_s,
         u"https://www.example.com/a?utm_source=x&id=7"_s},
        {"bare www opens as https", u"go to www.example.com."_s, u"www.example.com"_s,
         u"https://www.example.com"_s},
        {"http, upper case", u"HTTP://Example.org/x"_s, u"HTTP://Example.org/x"_s,
         u"http://example.org/x"_s},
        {"sentence punctuation stays out", u"(at https://a.io/b), then"_s, u"https://a.io/b"_s,
         u"https://a.io/b"_s},
        {"a bracket the address opened stays in", u"https://en.wikipedia.org/wiki/C_(language)"_s,
         u"https://en.wikipedia.org/wiki/C_(language)"_s,
         u"https://en.wikipedia.org/wiki/C_(language)"_s},
        {"ends at an object character", u"https://a.io/b\uFFFCtail"_s, u"https://a.io/b"_s,
         u"https://a.io/b"_s},
        {"www glued to a word is no address", u"xwww.example.com"_s, {}, {}},
        {"www without a dotted host", u"www.example"_s, {}, {}},
        {"other schemes are not web links", u"ftp://a.io mailto:a@b.io"_s, {}, {}},
        {"a scheme with no host", u"https:// nothing"_s, {}, {}},
        {"an e-mail host", u"me@www.example.com"_s, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QList<WebLinkDetector::Match> found = WebLinkDetector::matches(c.text);
        // Rows without an address stop here, as there is no first match to look into.
        if (c.address.isEmpty()) {
            EXPECT_TRUE(found.isEmpty());
            continue;
        }
        ASSERT_EQ(found.size(), 1);
        // Cutting the text by the returned range proves location and length together, without
        // offsets written into the table.
        EXPECT_EQ(c.text.sliced(found[0].range.location, found[0].range.length), c.address);
        EXPECT_EQ(found[0].url, QUrl(c.url));
    }
}

TEST(WebLinkDetectorTest, FindsEveryAddressAndMatchesWholeTextsOnly)
{
    // The first address starts after the 5 units of "a.io " and has 14, so it ends at 19; " and "
    // takes 5 more and the second starts at 24. "a.io" has neither scheme nor www and is skipped,
    // and the exclamation mark stays outside.
    const QString text = u"a.io https://one.io and www.two.io!"_s;
    const QList<WebLinkDetector::Match> found = WebLinkDetector::matches(text);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].range, (TextRange{5, 14}));
    EXPECT_EQ(found[1].range, (TextRange{24, 10}));

    EXPECT_EQ(WebLinkDetector::exactMatch(u"www.two.io"_s), QUrl(u"https://www.two.io"_s));
    // One full stop, one leading space or a second address is enough to refuse, since the match
    // has to cover the whole text.
    EXPECT_FALSE(WebLinkDetector::exactMatch(u"www.two.io."_s));
    EXPECT_FALSE(WebLinkDetector::exactMatch(u" https://one.io"_s));
    EXPECT_FALSE(WebLinkDetector::exactMatch(u"https://one.io https://two.io"_s));
}

TEST(WebLinkDetectorTest, DisplayLengthCountsWhatTheEyeSees)
{
    EXPECT_EQ(WebLinkDetector::displayLength(u"example.com"_s), 11);
    // A combining accent and an emoji flag are one character each.
    EXPECT_EQ(WebLinkDetector::displayLength(u"cafe\u0301/\U0001F1EB\U0001F1F7"_s), 6);
}
