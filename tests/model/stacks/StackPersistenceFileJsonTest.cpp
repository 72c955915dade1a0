/*
 * Covers the path of saved stacks from JSON text to usable piles: decoding and encoding, then
 * cleaning entries against the notes that exist, then placing a restored pile on screen. Damage is
 * handled at two levels. A missing or wrongly typed container, such as a bookmarks value that is a
 * number, rejects the whole document, while a damaged record inside a list is dropped and counted.
 * Reading through read gives that count along with the file; decode gives just the file.
 */
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "model/stacks/saved/StackRestoreSanitizer.h"
#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/RestoredPileGeometry.h"

#include <QtCore/QUuid>
#include <gtest/gtest.h>
#include <limits>

namespace {

// These two carry their JSON quotes, so they can be spliced straight into a document; they name
// the same ids as id(1) and id(2).
const QByteArray a = "\"AAAAAAAA-0000-0000-0000-000000000001\"";
const QByteArray b = "\"AAAAAAAA-0000-0000-0000-000000000002\"";

// Pads the number to twelve digits, so id(40) ends in 000000000040.
QUuid id(int n)
{
    return QUuid(QStringLiteral("AAAAAAAA-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

// The body is the inside of the entry object without its braces, which lets a test leave out or
// damage single fields.
QByteArray withStack(const QByteArray &entryBody)
{
    return "{\"schemaVersion\":8,\"stacks\":[{" + entryBody + "}]}";
}

} // namespace

TEST(StackPersistenceFileJson, ReadsTheSmallestFileAsEmpty)
{
    const auto file = StackPersistenceJson::decode(R"({"schemaVersion":8,"stacks":[],"later":1})");
    ASSERT_TRUE(file);
    // An unknown key such as "later" is ignored, and missing optional parts leave the file equal
    // to a default one.
    EXPECT_EQ(*file, StackPersistenceFile{});
}

TEST(StackPersistenceFileJson, NullIsAbsentAndABadRecordIsLeftOutAlone)
{
    const auto minimal =
        StackPersistenceJson::decode(withStack("\"id\":" + a + ",\"orderedNoteIDs\":[" + b +
                                               "],\"bubbleFloats\":null,\"bubbleX\":5"));
    ASSERT_TRUE(minimal);
    StackPersistenceFile::Entry expected;
    expected.id = id(1);
    expected.orderedNoteIDs = {id(2)};
    expected.bubbleX = 5;
    // The null bubbleFloats compares equal to a field that was never set, and bubbleX is kept
    // without a bubbleY.
    EXPECT_EQ(minimal->stacks, QList{expected});

    // Frames are a flat array in which each id is followed by its value, an origin pair and a size
    // pair. The text stops after the last key, so the caller must add the side and the closing
    // brace.
    const QByteArray presentation =
        ",\"presentation\":{\"stackID\":" + a + ",\"memberIDs\":[],\"ordinal\":1,"
        "\"membersFloatOnTop\":false,\"membersGluedToDesktop\":false,"
        "\"membersShowOnAllSpaces\":false,\"frames\":[" + b + ",[[1,2],[3,4]]],"
        "\"preStackFrames\":[],\"peekedOutIDs\":[],\"peekSizes\":[],\"dragPoppedIDs\":[],"
        "\"isCompressed\":false,\"peekedOutSide\":";
    const QByteArray base = "\"id\":" + a + ",\"orderedNoteIDs\":[]" + presentation;
    const auto left = StackPersistenceJson::decode(withStack(base + "\"left\"}"));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->stacks.first().presentation->peekedOutSide, PeekSide::Left);
    EXPECT_EQ(left->stacks.first().presentation->frames.value(id(2)), Rect(1, 2, 3, 4));

    QByteArray odd = base + "\"right\"}";
    // Takes the value away and leaves its id, so the flat array has an odd length and no longer
    // pairs up.
    odd.replace(",[[1,2],[3,4]]]", "]");
    const QByteArray good = "{\"id\":" + b + ",\"orderedNoteIDs\":[]}";
    const QByteArray spring = "\"spring\":{\"x\":1,\"y\":2,\"collapsed\":false}";
    // Each damaged record goes alone; the good one beside it stays.
    for (const QByteArray &bad : QList<QByteArray>{"\"id\":" + a, base + "\"Right\"}", odd}) {
        const QByteArray document = "{\"schemaVersion\":8,\"stacks\":[{" + bad + "}," + good +
                                    "],\"bookmarks\":[7]," + spring + "}";
        const auto read = StackPersistenceJson::read(document);
        ASSERT_TRUE(read) << bad.constData();
        // Three records fail: the stack, the bookmark 7 and the spring.
        EXPECT_EQ(read->unreadableRecords, 3) << bad.constData();
        ASSERT_EQ(read->file.stacks.size(), 1) << bad.constData();
        EXPECT_EQ(read->file.stacks.first().id, id(2));
        // The bookmarks list was present, so it reads as an empty list and not as absent, even
        // though its one record was dropped.
        EXPECT_EQ(read->file.bookmarks, QList<StackPersistenceFile::Entry>());
        EXPECT_FALSE(read->file.spring);
    }
    // Without its schema or its list of stacks the document is no stacks file at all.
    for (const QByteArray &envelope :
         {QByteArray(R"({"stacks":[]})"), QByteArray(R"({"schemaVersion":8})"),
          QByteArray(R"({"schemaVersion":8,"stacks":{}})"),
          QByteArray(R"({"schemaVersion":8,"stacks":[],"bookmarks":3})")})
        EXPECT_FALSE(StackPersistenceJson::decode(envelope)) << envelope.constData();
}

TEST(StackPersistenceFileJson, OrdinalsReadAsSixtyFourBitNumbers)
{
    // This is above 2147483647, the largest signed 32-bit number, so a narrower integer on the way
    // would change it.
    const QByteArray big = "3000000000";
    // This is the largest signed 64-bit number. A double cannot hold it exactly and would round it
    // up to 2 to the power of 63, so neither reading nor writing may pass through one.
    const QByteArray largest = "9223372036854775807";
    const auto file = StackPersistenceJson::read(
        "{\"schemaVersion\":8,\"stacks\":[{\"id\":" + a + ",\"orderedNoteIDs\":[],\"ordinal\":" +
        big + ",\"presentation\":{\"stackID\":" + a + ",\"memberIDs\":[],\"ordinal\":" + big +
        ",\"membersFloatOnTop\":false,\"membersGluedToDesktop\":false,"
        "\"membersShowOnAllSpaces\":false,\"frames\":[],\"preStackFrames\":[],"
        "\"peekedOutIDs\":[],\"peekSizes\":[],\"dragPoppedIDs\":[],\"isCompressed\":false,"
        "\"peekedOutSide\":\"left\"}}],\"bookmarks\":[{\"id\":" + b +
        ",\"orderedNoteIDs\":[],\"ordinal\":" + largest + "}]}");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->unreadableRecords, 0);
    EXPECT_EQ(file->file.stacks.first().ordinal, 3'000'000'000);
    EXPECT_EQ(file->file.stacks.first().presentation->ordinal, 3'000'000'000);
    EXPECT_EQ(file->file.bookmarks->first().ordinal, std::numeric_limits<qint64>::max());
    const auto back = StackPersistenceJson::decode(StackPersistenceJson::encode(file->file));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, file->file);
}

TEST(StackPersistenceFileJson, WritesNoNullAndDropsNonFiniteValuesOnly)
{
    StackPersistenceFile file;
    StackPersistenceFile::Entry entry;
    entry.id = id(1);
    entry.orderedNoteIDs = {id(2), id(3)};
    entry.bubbleX = std::nan("");
    entry.bubbleY = 4;
    // The second size has an infinite width, so that one record is left out and the first stays.
    entry.memberEditSizes = QList<StackPersistenceFile::Entry::MemberEditSize>{
        {id(2), 300, 400}, {id(3), INFINITY, 1}};
    entry.presentation = ClosedStackSnapshot{};
    file.stacks = {entry};
    file.bubbledNotes =
        QList<StackPersistenceFile::BubbledNote>{{id(4), 1, 2}, {id(5), 3, std::nan("")}};
    const QByteArray bytes = StackPersistenceJson::encode(file);
    // JSON has no way to write NaN or infinity. Such a value must be omitted rather than written
    // as null.
    EXPECT_FALSE(bytes.contains("null")) << bytes.constData();
    const auto back = StackPersistenceJson::decode(bytes);
    ASSERT_TRUE(back);
    const StackPersistenceFile::Entry &read = back->stacks.first();
    EXPECT_FALSE(read.bubbleX);
    EXPECT_FALSE(read.bubbleY);
    EXPECT_EQ(read.memberEditSizes->size(), 1);
    EXPECT_EQ(read.orderedNoteIDs, entry.orderedNoteIDs);
    // The second bubbled note has a NaN coordinate and is dropped as a whole, leaving the first.
    EXPECT_EQ(back->bubbledNotes,
              (QList<StackPersistenceFile::BubbledNote>{file.bubbledNotes->first()}));
}

TEST(StackPersistenceFileJson, ClampsFarPositionsOnRead)
{
    const auto file = StackPersistenceJson::decode(
        withStack("\"id\":" + a + ",\"orderedNoteIDs\":[],\"bubbleX\":1e300,\"bubbleY\":-1e9"));
    ASSERT_TRUE(file);
    // Even a huge finite number is pulled to one million on its own side of zero, so the entry
    // survives with a bounded position.
    EXPECT_EQ(file->stacks.first().bubbleX, 1'000'000);
    EXPECT_EQ(file->stacks.first().bubbleY, -1'000'000);
}

TEST(StackRestoreSanitizer, KeepsEachNoteOnceAndCapsStacks)
{
    StackPersistenceFile::Entry first;
    first.id = id(100);
    first.orderedNoteIDs = {id(1), id(2), id(1), id(3)};
    StackPersistenceFile::Entry large;
    large.id = id(101);
    QSet<QUuid> valid = {id(1), id(2), id(3)};
    // Adds 31 notes, 10 to 40, one more than the limit of 30 passed below.
    for (int n = 10; n < 41; ++n) {
        large.orderedNoteIDs.append(id(n));
        valid.insert(id(n));
    }
    StackPersistenceFile::Entry repeat = first;
    // Note 50 is valid and in no other stack, so what sets this entry apart is the id it shares
    // with the first; the earlier entry wins.
    repeat.orderedNoteIDs = {id(50)};
    valid.insert(id(50));
    const auto result = StackRestoreSanitizer::sanitizeEntries({first, large, repeat}, valid, 30, 1);
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result.at(0).orderedNoteIDs, (QList{id(1), id(2), id(3)}));
    EXPECT_EQ(result.at(1).orderedNoteIDs.size(), 30);
    // The cap cuts from the end: 30 notes starting at 10 end at 39.
    EXPECT_EQ(result.at(1).orderedNoteIDs.last(), id(39));
}

TEST(StackRestoreSanitizer, FirstSizeOfANoteDecidesAndSpringMembersNameOneThing)
{
    StackPersistenceFile::Entry entry;
    entry.id = id(100);
    entry.orderedNoteIDs = {id(1), id(2)};
    // The first size for note 1 has no width, yet it uses up that note's turn, so the good one
    // after it is not taken. Note 9 is not a member.
    entry.memberEditSizes = QList<StackPersistenceFile::Entry::MemberEditSize>{
        {id(1), 0, 100}, {id(1), 300, 300}, {id(9), 300, 300}};
    const auto result = StackRestoreSanitizer::sanitizeEntries({entry}, {id(1), id(2)}, 30, 2);
    ASSERT_EQ(result.size(), 1);
    ASSERT_TRUE(result.first().memberEditSizes);
    // The list stays present but empty.
    EXPECT_TRUE(result.first().memberEditSizes->isEmpty());

    StackPersistenceFile::SpringRecord spring;
    // Four records name two things. The one with both ids counts as the stack, and the repeats are
    // dropped, which leaves the stack first and the note second.
    spring.members = {{id(1), id(1), {}}, {{}, id(1), {}}, {{}, id(1), true}, {id(1), {}, {}}};
    const auto members = StackRestoreSanitizer::sanitizeSpring(spring, {id(1)}, {id(1)}).members;
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members.at(0).stackID, id(1));
    EXPECT_EQ(members.at(1).noteID, id(1));
}

TEST(RestoredPileGeometry, RecognisesPilesAndPlacesThemWithinMargins)
{
    EXPECT_TRUE(RestoredPileGeometry::isRegularPile(
        {Rect(10, 0, 300, 300), Rect(10, 17, 300, 300), Rect(10, 34, 300, 300)}));
    // A step of 16 is too tight for a pile, while the steps of 17 above pass.
    EXPECT_FALSE(RestoredPileGeometry::isRegularPile({Rect(10, 0, 300, 300), Rect(10, 16, 300, 300)}));
    const Rect visible(0, 0, 1440, 900);
    const auto frames = PileLayoutMath::placePile(2, 30, Rect(100, 500, 300, 300), visible);
    EXPECT_EQ(frames, (QList{Rect(100, 500, 300, 300), Rect(100, 530, 300, 300)}));
    const auto high = PileLayoutMath::placePile(2, 30, Rect(0, 700, 300, 300), visible);
    // Unmoved, the upper frame would end at 1030. The pile is lowered until its top is 28 below
    // 900, and its left edge moves in to 28.
    EXPECT_EQ(high.last().maxY(), 872);
    EXPECT_EQ(high.first().minX(), 28);
}
