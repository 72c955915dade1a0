/*
 * Tests a sticker catalog built for US English: which emoji each category offers, the names they
 * carry, what a search finds and which category a text belongs to. Most tests read one catalog
 * shared through a function-local static, so they must leave it unchanged. The region test builds
 * its own catalog with an injected region list instead. Two helpers reduce item lists to plain
 * emoji strings, so that membership, order and number of occurrences can be compared without
 * spelling out the names.
 */
#include "model/emoji/EmojiStickerCatalog.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

namespace {

// Fixing the locale keeps flag names and their collation independent of the settings of the
// machine that runs the tests.
const QLocale emojiCatalogEnglish(QLocale::English, QLocale::UnitedStates);

// The catalog is built on the first call and then reused by the later tests of the process.
const EmojiStickerCatalog &emojiCatalogUnderTest()
{
    static const EmojiStickerCatalog catalog(emojiCatalogEnglish);
    return catalog;
}

QStringList emojiOf(const QList<EmojiStickerItem> &items)
{
    QStringList emoji;
    for (const EmojiStickerItem &item : items)
        emoji.append(item.emoji);
    return emoji;
}

// Compares whole strings, so a scalar with U+FE0F and the same scalar without it count as two
// different emoji.
bool emojiCatalogHolds(const QList<EmojiStickerItem> &items, const QString &emoji)
{
    return emojiOf(items).contains(emoji);
}

} // namespace

TEST(EmojiStickerCatalogTest, ItemsCarryNamesAndPresentation)
{
    const auto &catalog = emojiCatalogUnderTest();
    const QList<EmojiStickerItem> &smileys = catalog.items(EmojiStickerCategory::smileys);
    ASSERT_FALSE(smileys.isEmpty());
    // The fields are the emoji, the lower-case search text and the accessibility label. The outer
    // parentheses keep the macro from splitting its argument at the commas inside the braces.
    EXPECT_EQ(smileys.first(), (EmojiStickerItem{QStringLiteral("\U0001F600"),
                                                 QStringLiteral("grinning face"),
                                                 QStringLiteral("Grinning Face")}));
    // A scalar that shows as text by default carries variation selector 16.
    const QList<EmojiStickerItem> &food = catalog.items(EmojiStickerCategory::food);
    EXPECT_TRUE(emojiCatalogHolds(food, QStringLiteral("\U0001F336\uFE0F")));
    EXPECT_FALSE(emojiCatalogHolds(food, QStringLiteral("\U0001F336")));
}

TEST(EmojiStickerCatalogTest, ScalarsThatAreNeverItems)
{
    const auto &all = emojiCatalogUnderTest().allItems();
    // Skin tone modifiers change the emoji before them, so none of the five is offered on its own.
    for (char32_t c = 0x1F3FB; c <= 0x1F3FF; ++c)
        EXPECT_FALSE(emojiCatalogHolds(all, QString::fromUcs4(&c, 1)));
    // These are the 26 regional indicators. A flag takes two of them, so a single one is no item.
    for (char32_t c = 0x1F1E6; c <= 0x1F1FF; ++c)
        EXPECT_FALSE(emojiCatalogHolds(all, QString::fromUcs4(&c, 1)));
    // Text-default symbols below U+1F000 are not offered, with or without the selector.
    EXPECT_FALSE(emojiCatalogHolds(all, QStringLiteral("\u2600")));
    EXPECT_FALSE(emojiCatalogHolds(all, QStringLiteral("\u2600\uFE0F")));
    // One with Emoji_Presentation is.
    EXPECT_TRUE(emojiCatalogHolds(emojiCatalogUnderTest().items(EmojiStickerCategory::symbols),
                                  QStringLiteral("\u2614")));
}

TEST(EmojiStickerCatalogTest, OverlappingRangesListAnEmojiInBothButSearchOnce)
{
    const auto &catalog = emojiCatalogUnderTest();
    const QString noGood = QStringLiteral("\U0001F645");
    EXPECT_TRUE(emojiCatalogHolds(catalog.items(EmojiStickerCategory::smileys), noGood));
    EXPECT_TRUE(emojiCatalogHolds(catalog.items(EmojiStickerCategory::people), noGood));
    // allItems() drops the repeat that the two category lists hold between them.
    EXPECT_EQ(emojiOf(catalog.allItems()).count(noGood), 1);
    EXPECT_EQ(emojiOf(catalog.search(noGood)), QStringList{noGood});
    // Where categories overlap, one has to win: this emoji is also in people, yet smileys is
    // reported.
    EXPECT_EQ(catalog.category(noGood), EmojiStickerCategory::smileys);
}

TEST(EmojiStickerCatalogTest, Search)
{
    const auto &catalog = emojiCatalogUnderTest();
    const QList<EmojiStickerItem> catFaces = catalog.search(u"cat face");
    ASSERT_FALSE(catFaces.isEmpty());
    // Both words are looked up separately, since the query is split into tokens that must all
    // match, not searched as a phrase.
    for (const EmojiStickerItem &item : catFaces) {
        EXPECT_TRUE(item.searchText.contains(u"cat"));
        EXPECT_TRUE(item.searchText.contains(u"face"));
    }
    // Case and surplus white space, including the line feed, make no difference, and neither do
    // the accents in the next query.
    EXPECT_EQ(catalog.search(u"  CAT   FACE\n"), catFaces);
    EXPECT_EQ(catalog.search(u"cât fäce"), catFaces);
    // A token matches inside a word.
    bool heartFound = false;
    for (const EmojiStickerItem &item : catalog.search(u"art"))
        heartFound = heartFound || item.searchText.contains(u"heart");
    EXPECT_TRUE(heartFound);

    // Hyphens and underscores only separate tokens. A query made of nothing else has no token left
    // to filter by, so it lists everything, just as the empty query does.
    EXPECT_EQ(catalog.search(u"-"), catalog.allItems());
    EXPECT_EQ(catalog.search(u" _-_ "), catalog.allItems());
    EXPECT_EQ(catalog.search(u""), catalog.allItems());
    // An emoji typed as the query finds its own item and no other.
    EXPECT_EQ(emojiOf(catalog.search(u"😀")), QStringList{QStringLiteral("😀")});
    EXPECT_TRUE(catalog.search(u"qqxqq").isEmpty());
}

TEST(EmojiStickerCatalogTest, FlagsFromIsoRegions)
{
    const auto &catalog = emojiCatalogUnderTest();
    // Each letter maps to U+1F1E6 plus its place in the alphabet from zero: F is 5 and gives
    // U+1F1EB, R is 17 and gives U+1F1F7.
    const QString france = QStringLiteral("\U0001F1EB\U0001F1F7");
    const QString unitedStates = QStringLiteral("\U0001F1FA\U0001F1F8");
    const QList<EmojiStickerItem> &flags = catalog.items(EmojiStickerCategory::flags);
    ASSERT_TRUE(emojiCatalogHolds(flags, france));
    EXPECT_EQ(catalog.category(france), EmojiStickerCategory::flags);
    EXPECT_EQ(catalog.category(u"Bonjour " + france), EmojiStickerCategory::flags);
    // The region code is part of the search text, so "us" finds the flag as well as its name
    // would.
    EXPECT_TRUE(emojiCatalogHolds(catalog.search(u"us"), unitedStates));
    EXPECT_TRUE(emojiCatalogHolds(catalog.search(u"France"), france));
    // Sorted by name under the locale's collation: an accented initial sorts with its letter.
    QStringList firstNames;
    // By code point "Å" would come after "Z"; here it has to land between "Af" and "Al".
    for (qsizetype i = 0; i < 4; ++i)
        firstNames.append(flags[i].accessibilityLabel);
    EXPECT_EQ(firstNames, (QStringList{QStringLiteral("Afghanistan"), QStringLiteral("Åland Islands"),
                                       QStringLiteral("Albania"), QStringLiteral("Algeria")}));
}

TEST(EmojiStickerCatalogTest, RegionsWithoutTwoLettersOrNames)
{
    EmojiStickerCatalog::Regions regions;
    // Only "zz" and "FR" have exactly two letters, so "419", "USA" and "A1" are dropped and two
    // flags remain.
    regions.identifiers = {QStringLiteral("419"), QStringLiteral("zz"), QStringLiteral("FR"),
                           QStringLiteral("USA"), QStringLiteral("A1")};
    // An empty name stands for a region the locale can't name.
    regions.displayName = [](const QString &code) {
        return code == u"FR" ? QStringLiteral("Frankreich") : QString();
    };
    const EmojiStickerCatalog catalog(emojiCatalogEnglish, regions);
    const QList<EmojiStickerItem> &flags = catalog.items(EmojiStickerCategory::flags);
    ASSERT_EQ(flags.size(), 2);
    EXPECT_EQ(flags[0], (EmojiStickerItem{QStringLiteral("\U0001F1EB\U0001F1F7"),
                                          QStringLiteral("frankreich fr"),
                                          QStringLiteral("Frankreich")}));
    // Without a name the upper-cased code takes its place, which is why the search text, name
    // followed by code, reads "zz zz".
    EXPECT_EQ(flags[1], (EmojiStickerItem{QStringLiteral("\U0001F1FF\U0001F1FF"),
                                          QStringLiteral("zz zz"), QStringLiteral("ZZ")}));
}

TEST(EmojiStickerCatalogTest, CategoryOfText)
{
    const auto &catalog = emojiCatalogUnderTest();
    EXPECT_EQ(catalog.category(QStringLiteral("I am \U0001F436 today")), EmojiStickerCategory::nature);
    // The dog that was found at index 5 above is not found at index 64: only a limited stretch at
    // the start of the text is examined.
    EXPECT_EQ(catalog.category(QString(64, u'a') + u"\U0001F436"), std::nullopt);
    EXPECT_EQ(catalog.category(QStringLiteral("plain")), std::nullopt);
    // U+2764 U+FE0F is an emoji but lies in no category's items.
    EXPECT_EQ(catalog.category(QStringLiteral("\u2764\uFE0F")), std::nullopt);
    EXPECT_TRUE(catalog.items(EmojiStickerCategory::smileys).size() > 50);
}
