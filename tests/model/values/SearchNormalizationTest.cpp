/*
 * Checks how text is folded and split for search, by comparing raw strings with their expected
 * forms. The tests run under a fixed US English default locale, which the fixture sets before each
 * one and puts back afterwards.
 */
#include "model/values/text/SearchNormalization.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

namespace {

class SearchNormalizationTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_previousLocale); }

private:
    // Default construction copies the default locale of that moment. The fixture is built before
    // SetUp runs, so this holds the earlier locale and not the US English one.
    QLocale m_previousLocale;
};

} // namespace

TEST_F(SearchNormalizationTest, FoldsCaseMarksWidthHyphensAndWhitespace)
{
    const struct
    {
        QString text;
        QString normalized;
    } cases[] = {
        {u"Café-Menu  2024"_qs, u"cafe menu 2024"_qs},
        {u"RÉSUMÉ"_qs, u"resume"_qs},
        {u"Ｇｒｏｃｅｒｙ"_qs, u"grocery"_qs},
        {u"\tone\u2003two\nthree\u00a0four "_qs, u"one two three four"_qs},
        {u" - --\n\t"_qs, QString()},
        {QString(), QString()},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(SearchNormalization::normalized(entry.text), entry.normalized)
            << entry.text.toStdString();
}

TEST_F(SearchNormalizationTest, WordsSplitAtAnyWhitespaceWithoutEmptyPieces)
{
    // U+2029, the paragraph separator, splits like a space, so "e" and "mail" come back as two
    // words.
    EXPECT_EQ(SearchNormalization::words(u"  e\u2029mail\t\tlist "),
              (QStringList{"e", "mail", "list"}));
    EXPECT_TRUE(SearchNormalization::words(u" \n ").isEmpty());
}
