/*
 * Checks the rules for the keyword shelves and for placing the keyword popover. The shelf tests
 * build an index by hand, without sources, and look at the order, search and paging of what comes
 * out. The placement tests pass plain rectangles and compare exact frames.
 */
#include "model/keywords/KeywordPopoverPlacement.h"
#include "model/keywords/KeywordShelves.h"
#include "model/values/Identifier.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each anchor note gets a fresh ID, so `notes` only sets how many there are. Those notes have no
// summary in the index, hence no title that a search could match.
KeywordIndex::Keyword keyword(const QString &term, qsizetype notes,
                              const QList<QUuid> &mentions = {})
{
    KeywordIndex::Keyword result;
    result.term = term;
    result.id = KeywordIndex::keywordID(term);
    for (qsizetype i = 0; i < notes; ++i)
        result.anchorNoteIDs.append(Identifier::make());
    result.mentionNoteIDs = mentions;
    return result;
}

QStringList shelfTerms(const QList<KeywordShelves::Shelf> &shelves)
{
    QStringList terms;
    for (const KeywordShelves::Shelf &shelf : shelves)
        terms.append(shelf.keyword.term);
    return terms;
}

TEST(KeywordShelvesRulesTest, MostNotesFirstThenByTermIgnoringCase)
{
    // The order of terms depends on the locale, so it is fixed here to keep the result the same on
    // every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    KeywordIndex index;
    index.keywords = {keyword(u"beta"_s, 4), keyword(u"Alpha"_s, 4), keyword(u"gamma"_s, 5)};
    EXPECT_EQ(shelfTerms(KeywordShelves::shelves(index, QString(), std::nullopt)),
              (QStringList{u"gamma"_s, u"Alpha"_s, u"beta"_s}));
}

// The search is folded and collapsed to "creme brulee". It matches the first keyword by its term
// and "dessert" only through the title of a note that mentions it; "soup" matches neither way.
TEST(KeywordShelvesRulesTest, TheSearchFindsTermsAndNoteTitlesFoldedAndCollapsed)
{
    KeywordIndex index;
    KeywordIndex::NoteSummary recipe;
    recipe.id = Identifier::make();
    recipe.title = u"Crème brûlée recipe"_s;
    index.notes = {recipe};
    index.keywords = {keyword(u"creme brulee"_s, 1), keyword(u"dessert"_s, 0, {recipe.id}),
                      keyword(u"soup"_s, 1)};
    const QString search = u"  Crème   BRÛLÉE "_s;
    EXPECT_EQ(shelfTerms(KeywordShelves::shelves(index, search, std::nullopt)),
              (QStringList{u"creme brulee"_s, u"dessert"_s}));
    // A search of nothing but spaces filters nothing out.
    EXPECT_EQ(KeywordShelves::shelves(index, u"   "_s, std::nullopt).size(), 3);
    const auto selected = KeywordShelves::shelves(index, QString(), u"nothing"_s);
    EXPECT_TRUE(std::none_of(selected.cbegin(), selected.cend(),
                             [](const KeywordShelves::Shelf &shelf) { return shelf.isSelected; }));
}

TEST(KeywordShelvesRulesTest, PagesGrowByFiftyOrTheRest)
{
    // The first number is the total and the second how many are shown: 115 remain, so 50 come
    // next; with 105 shown only the last 15 do.
    EXPECT_EQ(KeywordShelves::nextPage(120, 5), 50);
    EXPECT_EQ(KeywordShelves::nextPage(120, 105), 15);
    EXPECT_EQ(KeywordShelves::nextPage(120, 120), 0);
    // Room for more than exist must give zero, not minus two.
    EXPECT_EQ(KeywordShelves::hiddenCount(3, 5), 0);
    EXPECT_FALSE(KeywordShelves::showsLess(5, 55));
    EXPECT_TRUE(KeywordShelves::showsLess(6, 6));
}

TEST(KeywordPopoverPlacementTest, BesideThePillWhenNeitherBelowNorAboveHoldsIt)
{
    const Rect visible(0, 0, 1440, 875);
    const Size tall(320, 700);
    struct Case
    {
        Rect pill;
        Rect frame;
    };
    // The gap to the pill is 6. In the first case x is 500 + 40 + 6 = 546, and y centres the
    // popover on the pill: 410 - 350 = 60. On the left, x is 1200 - 6 - 320 = 874. In the third
    // case centring gives y = 310, which would reach 1010, so it is moved down to 875 - 700 = 175.
    const QList<Case> cases{
        {Rect(500, 400, 40, 20), Rect(546, 60, 320, 700)},
        {Rect(1200, 400, 40, 20), Rect(874, 60, 320, 700)}, // no room on the right
        {Rect(500, 650, 40, 20), Rect(546, 175, 320, 700)}, // kept on screen, pill still clear
    };
    for (const Case &c : cases) {
        const Rect placed = KeywordPopoverPlacement::frame(c.pill, tall, visible);
        EXPECT_EQ(placed, c.frame);
        EXPECT_FALSE(placed.intersects(c.pill));
    }
}

TEST(KeywordPopoverPlacementTest, BelowThePillUnlessThereIsNoRoomAndAlwaysOnScreen)
{
    const Rect visible(0, 0, 1440, 875);
    const Size size(320, 400);
    struct Case
    {
        Rect pill;
        Rect frame;
    };
    // Centred below, the first case gives x = 520 - 160 = 360 and y = 600 - 6 - 400 = 194. Above,
    // y is 220 + 6 = 226. Near the edges x would be -130 or 1280 and is held to 0 and 1440 - 320 =
    // 1120.
    const QList<Case> cases{
        // Design space: y grows upward, so "below" is the lower y.
        {Rect(500, 600, 40, 20), Rect(360, 194, 320, 400)},
        {Rect(500, 200, 40, 20), Rect(360, 226, 320, 400)}, // above: no room below
        {Rect(10, 600, 40, 20), Rect(0, 194, 320, 400)},
        {Rect(1420, 600, 40, 20), Rect(1120, 194, 320, 400)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeywordPopoverPlacement::frame(c.pill, size, visible), c.frame);
}

} // namespace
