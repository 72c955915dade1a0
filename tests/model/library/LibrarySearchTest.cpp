/*
 * Tests that queries and searched text fold to one form, in lower case, without accents and with
 * single spaces between words, so that a plain substring test can match them.
 */
#include "model/library/LibrarySearch.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

class LibrarySearchTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_previousLocale); }

private:
    QLocale m_previousLocale;
};

TEST_F(LibrarySearchTest, QueryAndTextFoldToOneForm)
{
    // The last row mixes fullwidth letters, an ideographic space, a fullwidth hyphen, a tab and a
    // newline, and still folds to "cafe bar".
    const struct
    {
        QString text;
        QString normalized;
    } cases[] = {
        {u"  Café-Bar "_qs, u"cafe bar"_qs},
        {u"ÉTÉ"_qs, u"ete"_qs},
        {u"--"_qs, QString()},
        {u"   "_qs, QString()},
        {u"Ｃａｆé\u3000－\tBAR\n"_qs, u"cafe bar"_qs},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(normalizeLibrarySearchText(entry.text), entry.normalized)
            << entry.text.toStdString();

    const QString query = normalizeLibrarySearchText(u"  Café-Bar ");
    EXPECT_TRUE(normalizeLibrarySearchText(u"The bar near the CAFE").contains(u"bar"));
    EXPECT_EQ(normalizeLibrarySearchText(u"cafe\u00a0 bar"), query);
}
