/*
 * Checks the clean-up, ordering, moving and JSON form of note folders, then the filter that picks
 * notes by folder membership. Small builders make folders whose identifier ends in a chosen digit,
 * and numbers() turns a result list back into those digits, so an expected order reads as a plain
 * list such as {1, 2, 3}. Sorting and moving both keep pinned folders ahead of unpinned ones, and
 * the filter tests reuse id() to name live and deleted folders. The tests share no state and can
 * run in any order.
 */
#include "model/note/FolderFilter.h"
#include "model/note/NoteFolder.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

namespace {

// Pads n with zeros to fill the twelve digits of the last group, so id(7) ends in 000000000007.
// The decimal digits are then parsed as hexadecimal: id(10) ends in the byte 0x10, which is 16.
QUuid id(int n)
{
    return *Identifier::parse(
        QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QChar(u'0')));
}

// Without the pinned argument isPinned stays absent, which is a different stored value from false
// even though ordering treats the two alike.
NoteFolder folder(int n, qint64 orderIndex, std::optional<bool> pinned = std::nullopt,
                  double createdAt = 0)
{
    NoteFolder f;
    f.id = id(n);
    f.name = QStringLiteral("F%1").arg(n);
    f.orderIndex = orderIndex;
    f.isPinned = pinned;
    f.createdAt = Date(createdAt);
    return f;
}

// Takes the last byte of the identifier, which equals the number given to id() only for 1 to 9; a
// folder made with 10 would come back as 16.
QList<int> numbers(const QList<NoteFolder> &folders)
{
    QList<int> result;
    for (const NoteFolder &f : folders)
        result.append(int(f.id.toRfc4122().back()));
    return result;
}

} // namespace

TEST(NoteFolderTest, NameCleaning)
{
    EXPECT_EQ(NoteFolder::sanitizedName(u"  Home\nPlans  "), QStringLiteral("Home Plans"));
    // The pair \r\n counts as one break and gives one space, not two.
    EXPECT_EQ(NoteFolder::sanitizedName(u"Home\r\nPlans"), QStringLiteral("Home Plans"));
    // U+2028 is a line separator and becomes a space, while a tab inside the name is kept.
    EXPECT_EQ(NoteFolder::sanitizedName(u"a\u2028b\tc"), QStringLiteral("a b\tc"));
    EXPECT_EQ(NoteFolder::sanitizedName(u" \t\n\r\n "), std::nullopt);
    EXPECT_EQ(NoteFolder::sanitizedName(QString(300, u'x'))->size(), 256);
    const QString emoji = QStringLiteral("\U0001F600");
    // This emoji takes two UTF-16 units, so the limit counts characters and not units: 256 of them
    // are kept, a QString of size 512. Cutting at 256 units would keep only 128.
    const QString cut = *NoteFolder::sanitizedName(emoji.repeated(300));
    EXPECT_EQ(cut, emoji.repeated(256));
    EXPECT_EQ(NoteFolder::sanitized(folder(1, 0)).name, QStringLiteral("F1"));
    NoteFolder blank = folder(1, 0);
    // A name that cleans to nothing has no sanitizedName, so the folder gets the default name
    // instead of being dropped.
    blank.name = QStringLiteral("  \n ");
    EXPECT_EQ(NoteFolder::sanitized(blank).name, QStringLiteral("New Folder"));
}

TEST(NoteFolderTest, ColorAndGlyphCleaning)
{
    const auto color = [](const char *text) {
        return NoteFolder::sanitizedColorHex(QString::fromUtf8(text));
    };
    EXPECT_EQ(color("#ff8800"), QStringLiteral("FF8800"));
    EXPECT_EQ(color(" ff8800 \n"), QStringLiteral("FF8800"));
    // Only one leading # is removed, so "##FF8800" still holds seven characters and fails, as do
    // five or seven digits and the non-hex G.
    for (const char *bad : {"##FF8800", "FF880", "FF88000", "GG8800", ""})
        EXPECT_EQ(color(bad), std::nullopt) << bad;
    EXPECT_EQ(NoteFolder::sanitizedColorHex(std::nullopt), std::nullopt);

    const QString party = QStringLiteral("\U0001F389");
    // Three emoji tied by zero-width joiners form one visible character, so the glyph must be cut
    // at a grapheme boundary and not at the first code point.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    EXPECT_EQ(NoteFolder::sanitizedGlyph(QStringLiteral("  ") + party + QStringLiteral("x ")),
              party);
    EXPECT_EQ(NoteFolder::sanitizedGlyph(family), family);
    EXPECT_EQ(NoteFolder::sanitizedGlyph(QStringLiteral("   ")), std::nullopt);
    EXPECT_EQ(NoteFolder::sanitizedGlyph(QStringLiteral("A")), QStringLiteral("A"));
}

TEST(NoteFolderTest, DuplicatesKeepTheStrictlyLaterChange)
{
    NoteFolder first = folder(1, 3);
    first.name = QStringLiteral("first");
    first.modifiedAt = Date(10);
    // Copies first with its time of 10, so the two tie and the one met earlier has to win.
    NoteFolder sameTime = first;
    sameTime.name = QStringLiteral("same time");
    NoteFolder later = first;
    later.name = QStringLiteral("later");
    later.modifiedAt = std::nullopt;
    later.createdAt = Date(11); // no modifiedAt: the creation time counts
    const NoteFolder other = folder(2, 1);

    // The folder in other has order index 1 and first has 3, so the survivor of the duplicates is
    // found at position 1.
    auto cleaned = NoteFolder::sanitizedFolders({first, other, sameTime}, false);
    ASSERT_EQ(cleaned.size(), 2);
    EXPECT_EQ(cleaned[1].name, QStringLiteral("first"));
    cleaned = NoteFolder::sanitizedFolders({first, other, later}, false);
    EXPECT_EQ(cleaned[1].name, QStringLiteral("later"));
    // With false as the second argument the order indexes stay as they were; renumbering would
    // have made this one 1.
    EXPECT_EQ(cleaned[1].orderIndex, 3);
}

TEST(NoteFolderTest, FolderOrderAndRenumbering)
{
    // The keys are tried in turn: pinned state beats the order index (5 against 0), then creation
    // time beats the identifier (5 against 6), and the identifier settles the rest.
    EXPECT_TRUE(NoteFolder::isOrderedBefore(folder(1, 5, true), folder(2, 0)));
    EXPECT_TRUE(NoteFolder::isOrderedBefore(folder(2, 1, false, 5), folder(1, 1, false, 6)));
    EXPECT_TRUE(NoteFolder::isOrderedBefore(folder(1, 1), folder(2, 1)));
    // A folder must not come before itself, since std::sort and its kin need a strict ordering.
    EXPECT_FALSE(NoteFolder::isOrderedBefore(folder(1, 1), folder(1, 1)));

    // Folder 1 leads because it is pinned, despite its index of 7; then 2 (index 2) and 3 (index
    // 9) follow, and the three get 0, 1 and 2.
    const auto renumbered =
        NoteFolder::sanitizedFolders({folder(3, 9), folder(1, 7, true), folder(2, 2)}, true);
    EXPECT_EQ(numbers(renumbered), (QList<int>{1, 2, 3}));
    for (qsizetype i = 0; i < renumbered.size(); ++i)
        EXPECT_EQ(renumbered[i].orderIndex, i);
}

TEST(NoteFolderTest, DisplayOrderComparesNamesLikeAFileBrowser)
{
    // The order indexes are all 0, so the names decide. Case is ignored at first and digits
    // compare as numbers, which puts "Item 9" ahead of "item 10".
    QList<NoteFolder> folders{folder(1, 0), folder(2, 0), folder(3, 0), folder(4, 0)};
    folders[0].name = QStringLiteral("item 10");
    folders[1].name = QStringLiteral("Item 9");
    folders[2].name = QStringLiteral("apple");
    folders[3].name = QStringLiteral("Apple");
    NoteFolder::sortForDisplay(folders);
    EXPECT_EQ(numbers(folders), (QList<int>{3, 4, 2, 1}));
}

TEST(NoteFolderTest, MovingWithinPinGroups)
{
    // P1, P2 pinned; U3, U4, U5 unpinned (numbers 1..5 in folder order).
    const QList<NoteFolder> folders{folder(4, 1), folder(1, 0, true), folder(5, 2),
                                    folder(2, 1, true), folder(3, 0, false)};
    // No target, or a target that does not exist (99), sends the folder to the end of its own pin
    // group. An unknown moving folder leaves the order alone. In the first case 5 is placed before
    // 3, giving 1, 2, 5, 3, 4.
    const struct
    {
        int moving;
        std::optional<int> target;
        QList<int> expected;
    } cases[] = {
        {5, 3, {1, 2, 5, 3, 4}},  {3, std::nullopt, {1, 2, 4, 5, 3}},
        {4, 1, {1, 2, 4, 3, 5}}, // before a pinned folder: start of the unpinned group
        {1, 3, {2, 1, 3, 4, 5}}, // before an unpinned folder: end of the pinned group
        {3, 99, {1, 2, 4, 5, 3}}, {99, 1, {1, 2, 3, 4, 5}},
    };
    for (const auto &c : cases) {
        const auto target = c.target ? std::optional(id(*c.target)) : std::nullopt;
        const auto moved = NoteFolder::movedFolders(folders, id(c.moving), target);
        EXPECT_EQ(numbers(moved), c.expected) << c.moving;
        // A move shows only in the list positions: the folders come back unchanged, order index
        // included, so storing the new order needs a renumbering step.
        for (const NoteFolder &f : moved) {
            const auto original = std::find_if(folders.cbegin(), folders.cend(),
                                               [&](const NoteFolder &o) { return o.id == f.id; });
            EXPECT_EQ(f, *original);
        }
    }
}

TEST(NoteFolderTest, JsonForm)
{
    NoteFolder full = folder(1, 4, true, 12.5);
    full.colorHex = QStringLiteral("AB12CD");
    full.modifiedAt = Date(13);
    full.glyphEmoji = QStringLiteral("\U0001F389");
    EXPECT_EQ(Json<NoteFolder>::read(Json<NoteFolder>::write(full)), full);

    const QJsonObject minimal = Json<NoteFolder>::write(folder(2, 0)).toObject();
    // QJsonObject::keys() is sorted, hence the alphabetical list. The optional fields are left out
    // when absent, and the four that remain are required on reading.
    EXPECT_EQ(minimal.keys(), (QStringList{"createdAt", "id", "name", "orderIndex"}));
    for (const char *key : {"id", "name", "orderIndex", "createdAt"}) {
        QJsonObject missing = minimal;
        missing.remove(QLatin1StringView(key));
        EXPECT_FALSE(Json<NoteFolder>::read(missing)) << key;
    }
    QJsonObject wrongType = minimal;
    // An optional field may be missing, but one present with the wrong type fails the whole
    // folder; the number 1 does not pass for true.
    wrongType.insert(QStringLiteral("isPinned"), 1);
    EXPECT_FALSE(Json<NoteFolder>::read(wrongType));
    QJsonObject extra = minimal;
    // Keys are case-sensitive, so "Name" is an unknown key and cannot replace "name".
    extra.insert(QStringLiteral("Name"), QStringLiteral("ignored"));
    EXPECT_EQ(Json<NoteFolder>::read(extra)->name, QStringLiteral("F2"));
}

TEST(FolderFilterTest, ValidationAndMembership)
{
    const QSet<QUuid> existing{id(1)};
    // A filter on a folder that no longer exists falls back to all notes, while unfiled needs no
    // folder and stays valid.
    EXPECT_EQ(FolderFilter::folder(id(2)).validated(existing), FolderFilter::all());
    EXPECT_EQ(FolderFilter::folder(id(1)).validated({}), FolderFilter::all());
    EXPECT_EQ(FolderFilter::folder(id(1)).validated(existing), FolderFilter::folder(id(1)));
    EXPECT_EQ(FolderFilter::unfiled().validated({}), FolderFilter::unfiled());

    // A note that only refers to deleted folders is unfiled.
    EXPECT_TRUE(FolderFilter::unfiled().includes({id(2)}, existing));
    // One live folder among the note's identifiers is enough to make it filed.
    EXPECT_FALSE(FolderFilter::unfiled().includes({id(1), id(2)}, existing));
    // Membership in a folder compares identifiers only and does not ask whether the folder exists;
    // that question belongs to validated().
    EXPECT_TRUE(FolderFilter::folder(id(2)).includes({id(2)}, existing));
    EXPECT_NE(qHash(FolderFilter::folder(id(1))), qHash(FolderFilter::folder(id(2))));
}

TEST(FolderFilterTest, JsonForm)
{
    const auto read = [](const char *json) {
        // Dereferences the parsed document at once, so the literals passed in must be well-formed
        // JSON.
        return Json<FolderFilter>::read(*parseJsonDocument(QByteArray(json)));
    };
    // Only the known keys are counted and the contents of "all" are ignored, so extra members do
    // no harm. Two known keys or none give the same error.
    EXPECT_EQ(read(R"({"all": {"x": 1}})"), FolderFilter::all());
    EXPECT_EQ(read(R"({"all": {}, "other": 1})"), FolderFilter::all());
    EXPECT_EQ(read(R"({"unfiled": {}})"), FolderFilter::unfiled());
    EXPECT_EQ(read(R"({"folder": {"_0": "00000000-0000-0000-0000-000000000007"}})"),
              FolderFilter::folder(id(7)));
    for (const char *bad : {R"({"all": {}, "unfiled": {}})", "{}"})
        EXPECT_EQ(read(bad).error().message,
                  QStringLiteral("Invalid number of keys found, expected one."))
            << bad;
    EXPECT_FALSE(read(R"({"folder": {}})"));
    EXPECT_FALSE(read(R"({"folder": {"_0": "nope"}})"));
    EXPECT_FALSE(read(R"({"all": true})"));
    for (const FolderFilter &filter :
         {FolderFilter::all(), FolderFilter::unfiled(), FolderFilter::folder(id(3))})
        EXPECT_EQ(Json<FolderFilter>::read(Json<FolderFilter>::write(filter)), filter);
}
