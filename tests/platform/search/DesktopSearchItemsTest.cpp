/*
 * Checks which ids a search of the item table returns for a list of words, and in what order.
 * Upper and lower case count as the same.
 */
#include "platform/search/DesktopSearchItems.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every query word must be in the title or the text; the description only shows the item.
TEST(DesktopSearchItems, MatchesWordsOfTitlesAndTextsOnly)
{
    DesktopSearchItems items{QString()};
    items.upsert({{u"A"_s, u"Groceries"_s, u"milk and bread"_s, u"milk and bread"_s, 1},
                  {u"B"_s, u"Diary"_s, u"Locked note"_s, QString(), 2},
                  {u"C"_s, u"Bread recipes"_s, u"flour"_s, u"flour, water"_s, 3}});
    struct Case
    {
        QStringList terms;
        QStringList ids;
    };
    // C comes before A although A was inserted first. The word "locked" stands only in B's
    // description and so finds nothing. Blank words are ignored beside a real one, but when no
    // real word is left the result is empty, not the whole table.
    for (const Case &c : {Case{{u"bread"_s}, {u"C"_s, u"A"_s}},
                          Case{{u"MILK"_s, u"bread"_s}, {u"A"_s}},
                          Case{{u"locked"_s}, {}},
                          Case{{u"diary"_s}, {u"B"_s}},
                          Case{{u"bread"_s, u" "_s}, {u"C"_s, u"A"_s}},
                          Case{{}, {}},
                          Case{{QString()}, {}},
                          Case{{u"  "_s, QString()}, {}}})
        EXPECT_EQ(items.match(c.terms), c.ids) << c.terms.join(u'|').toStdString();
}

} // namespace
