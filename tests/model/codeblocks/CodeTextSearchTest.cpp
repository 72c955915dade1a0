#include "model/codeblocks/CodeTextSearch.h"

#include <gtest/gtest.h>

TEST(CodeTextSearchTest, FindsLiteralHitsIgnoringCaseAndNormalForm)
{
    const struct
    {
        const char *text;
        const char *query;
        QList<TextRange> hits;
    } cases[] = {
        {"aaaa", "aa", {{0, 2}, {2, 2}}},
        {"FOO Foo foo", " foo ", {{0, 3}, {4, 3}, {8, 3}}},
        {"caf\u00e9!", "cafe\u0301", {{0, 4}}},
        {"cafe\u0301!", "CAF\u00c9", {{0, 5}}},
        {"e\u0301x", "X", {{2, 1}}},
        // Diacritics count: a plain e is not the start of é, in either form.
        {"e\u0301 \u00e9 e", "e", {{5, 1}}},
        {"\U0001F600a\U0001F600A", "a", {{2, 1}, {5, 1}}},
        {"a.*b a.*b", ".*", {{1, 2}, {6, 2}}},
        {"abc", "   ", {}},
        {"abc", "", {}},
        {"", "a", {}},
        {"ab", "abc", {}},
    };
    for (const auto &c : cases) {
        const CodeTextSearch search(QString::fromUtf8(c.text));
        EXPECT_EQ(search.findAll(QString::fromUtf8(c.query)), c.hits) << c.text << " / " << c.query;
    }
}

TEST(CodeTextSearchTest, RangesCoverWholeCharactersWithTheirMarks)
{
    // A hit ending on a base letter that carries marks takes the marks along.
    const QString text = QStringLiteral("xo\u0308\u0323y");
    const CodeTextSearch search(text);
    EXPECT_EQ(search.findAll(QStringLiteral("X\u1ECD\u0308")), QList<TextRange>({{0, 4}}));
    EXPECT_TRUE(search.findAll(QStringLiteral("xo")).isEmpty());
}
