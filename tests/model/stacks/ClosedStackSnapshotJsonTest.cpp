/*
 * Checks the JSON form of a closed stack: which keys are written, that a snapshot survives writing
 * and reading, and what the reader tolerates, clamps or refuses. The tests start from
 * twoMemberStack; encoded turns a snapshot into an object, and decodedWith changes that valid
 * object before reading it, so a refusal can be put down to the change alone. Maps keyed by id are
 * flat arrays of alternating key and value, and a frame is a pair of pairs, position then size.
 */
#include "model/stacks/saved/ClosedStackSnapshotJson.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The number fills the last group in decimal, padded to the twelve digits a UUID needs there: 9
// gives a group ending in 009. The same number always gives the same id, so expected values can be
// written out by number.
QUuid id(int n)
{
    return QUuid(QStringLiteral("AAAAAAAA-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

QString text(int n)
{
    // QUuid writes lower case, while the snapshot's JSON holds ids in upper case without braces,
    // so the text is converted before it is compared.
    return id(n).toString(QUuid::WithoutBraces).toUpper();
}

QJsonArray frame(double x, double y, double width, double height)
{
    return QJsonArray{QJsonArray{x, y}, QJsonArray{width, height}};
}

// Two members A (1) and B (2) in the pile, ordinal 3, floating on top, peeking to the right.
ClosedStackSnapshot twoMemberStack()
{
    ClosedStackSnapshot snapshot;
    snapshot.stackID = id(9);
    snapshot.memberIDs = {id(1), id(2)};
    snapshot.ordinal = 3;
    snapshot.membersFloatOnTop = true;
    snapshot.frames = {{id(1), Rect(100, 200, 260, 240)}, {id(2), Rect(100, 242, 260, 240)}};
    snapshot.peekedOutSide = PeekSide::Right;
    return snapshot;
}

QJsonObject encoded(const ClosedStackSnapshot &snapshot)
{
    return Json<ClosedStackSnapshot>::write(snapshot).toObject();
}

JsonResult<ClosedStackSnapshot> decodedWith(const std::function<void(QJsonObject &)> &change)
{
    // The object is built anew on each call, so changes from one case cannot leak into the next.
    QJsonObject object = encoded(twoMemberStack());
    change(object);
    return Json<ClosedStackSnapshot>::read(object);
}

QJsonArray manyIDs(int count)
{
    QJsonArray ids;
    for (int n = 0; n < count; ++n)
        ids.append(text(100 + n));
    return ids;
}

} // namespace

TEST(ClosedStackSnapshotJson, TwoMemberStackWritesExactlyItsKeys)
{
    const QJsonObject object = encoded(twoMemberStack());
    // Comparing the whole key list also proves that the unset optionals name, folderID,
    // compressedRestore and compressedFrames are left out instead of being written as null.
    QStringList keys = object.keys();
    keys.sort();
    QStringList expected = {"stackID",
                            "memberIDs",
                            "ordinal",
                            "membersFloatOnTop",
                            "membersGluedToDesktop",
                            "membersShowOnAllSpaces",
                            "frames",
                            "preStackFrames",
                            "peekedOutIDs",
                            "peekedOutSide",
                            "peekSizes",
                            "dragPoppedIDs",
                            "isCompressed"};
    expected.sort();
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(object.value("stackID").toString(), text(9));
    EXPECT_EQ(object.value("memberIDs").toArray(), (QJsonArray{text(1), text(2)}));
    EXPECT_EQ(object.value("ordinal").toInt(), 3);
    EXPECT_TRUE(object.value("membersFloatOnTop").toBool());
    // The default of true makes a missing key or a value of another type fail here; with the usual
    // default of false either would pass unnoticed.
    EXPECT_FALSE(object.value("membersGluedToDesktop").toBool(true));
    EXPECT_FALSE(object.value("membersShowOnAllSpaces").toBool(true));
    EXPECT_EQ(object.value("peekedOutSide").toString(), "right");
    EXPECT_FALSE(object.value("isCompressed").toBool(true));
    // Empty collections are written as empty arrays and not dropped, which matters because the
    // reader refuses an object without peekSizes.
    for (const char *empty : {"preStackFrames", "peekedOutIDs", "peekSizes", "dragPoppedIDs"})
        EXPECT_EQ(object.value(QLatin1StringView(empty)), QJsonArray()) << empty;
    // A flat map; the order of its pairs carries nothing.
    const QJsonArray frames = object.value("frames").toArray();
    // Two members give four elements, a key and a frame for each.
    ASSERT_EQ(frames.size(), 4);
    // QHash has no fixed iteration order, so the pairs are gathered by key before they are
    // compared.
    QHash<QString, QJsonValue> pairs;
    for (qsizetype i = 0; i < frames.size(); i += 2)
        pairs.insert(frames.at(i).toString(), frames.at(i + 1));
    EXPECT_EQ(pairs.value(text(1)), frame(100, 200, 260, 240));
    EXPECT_EQ(pairs.value(text(2)), frame(100, 242, 260, 240));

    const auto back = Json<ClosedStackSnapshot>::read(object);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, twoMemberStack());
    EXPECT_FALSE(back->name);
    EXPECT_FALSE(back->folderID);
    EXPECT_FALSE(back->compressedRestore);
    EXPECT_FALSE(back->compressedFrames);
}

TEST(ClosedStackSnapshotJson, EverySnapshotComesBackEqual)
{
    // Every optional is set and the flags are turned on, so a field lost in writing or reading
    // breaks the comparison below.
    ClosedStackSnapshot full = twoMemberStack();
    full.name = QStringLiteral("Plans");
    full.folderID = id(7);
    full.membersGluedToDesktop = true;
    full.membersShowOnAllSpaces = true;
    // Negative and fractional coordinates must come back unrounded; only one member has an entry,
    // as the map need not cover them all.
    full.preStackFrames = {{id(1), Rect(-50.5, 10.25, 300, 200)}};
    full.peekedOutIDs = {id(2)};
    full.peekedOutSide = PeekSide::Left;
    full.peekSizes = {{id(2), Size{320, 410}}};
    full.dragPoppedIDs = {id(1), id(2)};
    full.isCompressed = true;
    full.compressedRestore = QHash<QUuid, Rect>{{id(1), Rect(1, 2, 3, 4)}};
    // An empty map is not the same as an absent one, and the difference has to survive the round
    // trip.
    full.compressedFrames = QHash<QUuid, Rect>{};
    for (const ClosedStackSnapshot &snapshot : {twoMemberStack(), full}) {
        const auto back = Json<ClosedStackSnapshot>::read(encoded(snapshot));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, snapshot);
    }
}

TEST(ClosedStackSnapshotJson, ReadsNullOptionalsAsAbsentAndLetsLaterPairsWin)
{
    const auto read = decodedWith([](QJsonObject &object) {
        // Null stands for absent only with optional fields; a null ordinal is refused in the table
        // of bad cases.
        object.insert("name", QJsonValue::Null);
        object.insert("folderID", QJsonValue::Null);
        object.insert("compressedFrames", QJsonValue::Null);
        // The first member appears twice and the second not at all: the later frame replaces the
        // earlier one, and a member without a frame does not make the snapshot invalid.
        object.insert("frames",
                      QJsonArray{text(1), frame(1, 1, 10, 10), text(1), frame(2, 2, 20, 20)});
        object.insert("memberIDs", QJsonArray{text(1), text(2), text(1)});
        // Unknown keys are ignored, so an object with additional fields can still be read.
        object.insert("somethingNewer", 5);
    });
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->name);
    EXPECT_FALSE(read->folderID);
    EXPECT_FALSE(read->compressedFrames);
    EXPECT_EQ(read->frames, (QHash<QUuid, Rect>{{id(1), Rect(2, 2, 20, 20)}}));
    // A repeated member counts once, where it first stood.
    EXPECT_EQ(read->memberIDs, (QList{id(1), id(2)}));
}

TEST(ClosedStackSnapshotJson, KeepsPositionsWithinTheCoordinateLimit)
{
    const auto read = decodedWith([](QJsonObject &object) {
        // Finite positions out of range are pulled to plus or minus 1,000,000 and do not cause a
        // refusal; the size beside them stays as it is.
        object.insert("frames", QJsonArray{text(1), frame(1e9, -1e9, 200, 100)});
        // Sizes have the same upper limit: 1e12 becomes 1,000,000 and 5 is kept.
        object.insert("peekSizes", QJsonArray{text(1), QJsonArray{1e12, 5}});
    });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frames.value(id(1)), Rect(1'000'000, -1'000'000, 200, 100));
    EXPECT_EQ(read->peekSizes.value(id(1)), (Size{1'000'000, 5}));
}

TEST(ClosedStackSnapshotJson, RefusesWhatNoStackCouldHold)
{
    // JSON text cannot express infinity or NaN, so the cases that need them put the doubles
    // straight into the object.
    const double infinity = std::numeric_limits<double>::infinity();
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    // Each entry spoils one thing in an otherwise valid object. Its text is printed when the
    // reader accepts the object by mistake.
    const struct
    {
        const char *what;
        std::function<void(QJsonObject &)> change;
    } cases[] = {
        {"no peekSizes",
         [](QJsonObject &o) {
             o.remove("peekSizes");
         }},
        {"no stackID",
         [](QJsonObject &o) {
             o.remove("stackID");
         }},
        {"null ordinal",
         [](QJsonObject &o) {
             o.insert("ordinal", QJsonValue::Null);
         }},
        {"fractional ordinal",
         [](QJsonObject &o) {
             // The ordinal must be a whole number; it is not rounded.
             o.insert("ordinal", 1.5);
         }},
        {"flag as number",
         [](QJsonObject &o) {
             // Zero is not taken for false: flags must be JSON booleans.
             o.insert("isCompressed", 0);
         }},
        {"name as number",
         [](QJsonObject &o) {
             o.insert("name", 4);
         }},
        {"side top",
         [](QJsonObject &o) {
             o.insert("peekedOutSide", "top");
         }},
        {"side in capitals",
         [](QJsonObject &o) {
             // The match is case sensitive, and the writer uses "right".
             o.insert("peekedOutSide", "Right");
         }},
        {"map as object",
         [](QJsonObject &o) {
             // Even an empty object is refused, since maps are read from flat arrays only.
             o.insert("frames", QJsonObject());
         }},
        {"map of odd length",
         [](QJsonObject &o) {
             // A key without a value leaves the last pair incomplete.
             o.insert("preStackFrames", QJsonArray{text(1)});
         }},
        {"map key not an id",
         [](QJsonObject &o) {
             o.insert("frames", QJsonArray{"A", frame(0, 0, 1, 1)});
         }},
        {"malformed frame",
         [](QJsonObject &o) {
             // Four numbers in a row are not a frame; position and size must each be an array of
             // their own.
             o.insert("frames", QJsonArray{text(1), QJsonArray{1, 2, 3, 4}});
         }},
        {"malformed optional map",
         [](QJsonObject &o) {
             // Being optional excuses a missing or null map, not one of the wrong type.
             o.insert("compressedRestore", 3);
         }},
        {"negative width",
         [](QJsonObject &o) {
             // Negative sizes are refused, unlike large ones, which are clamped.
             o.insert("frames", QJsonArray{text(1), frame(0, 0, -1, 10)});
         }},
        {"negative peek size",
         [](QJsonObject &o) {
             o.insert("peekSizes", QJsonArray{text(1), QJsonArray{10, -2}});
         }},
        {"infinite position",
         [=](QJsonObject &o) {
             // No clamping here: a position that is not finite makes the whole snapshot
             // unreadable.
             o.insert("frames", QJsonArray{text(1), frame(infinity, 0, 1, 1)});
         }},
        {"position not a number",
         [=](QJsonObject &o) {
             o.insert("compressedFrames", QJsonArray{text(1), frame(0, notANumber, 1, 1)});
         }},
        {"201 members",
         [](QJsonObject &o) {
             o.insert("memberIDs", manyIDs(201));
         }},
        {"201 peeked out",
         [](QJsonObject &o) {
             o.insert("peekedOutIDs", manyIDs(201));
         }},
        {"201 drag popped",
         [](QJsonObject &o) {
             o.insert("dragPoppedIDs", manyIDs(201));
         }},
        {"201 frames",
         [](QJsonObject &o) {
             QJsonArray frames;
             // The limit counts pairs: 201 members make an array of 402 elements.
             for (const QJsonValue &member : manyIDs(201)) {
                 frames.append(member);
                 frames.append(frame(0, 0, 1, 1));
             }
             o.insert("frames", frames);
         }},
    };
    for (const auto &badCase : cases)
        EXPECT_FALSE(decodedWith(badCase.change)) << badCase.what;
    // Exactly 200 members pass, which fixes the limit between 200 and 201. These members have no
    // frames, and that is accepted.
    EXPECT_TRUE(decodedWith([](QJsonObject &o) { o.insert("memberIDs", manyIDs(200)); }));
}

TEST(ClosedStackSnapshotJson, EqualityIsExactAndIgnoresOnlyTheOrderOfDragPoppedMembers)
{
    ClosedStackSnapshot moved = twoMemberStack();
    // A quarter of a point is enough to make two snapshots differ, so equality applies no
    // tolerance.
    moved.frames[id(2)] = Rect(100.25, 242, 260, 240);
    EXPECT_NE(moved, twoMemberStack());

    ClosedStackSnapshot first = twoMemberStack();
    ClosedStackSnapshot second = twoMemberStack();
    first.dragPoppedIDs = {id(1), id(2)};
    second.dragPoppedIDs = {id(2), id(1)};
    EXPECT_EQ(first, second);
    // Peeked out members are an ordered list, so the same two ids in another order make a
    // different snapshot.
    first.peekedOutIDs = {id(1), id(2)};
    second.peekedOutIDs = {id(2), id(1)};
    EXPECT_NE(first, second);
}
