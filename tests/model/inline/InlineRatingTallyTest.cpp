/*
 * Checks how star ratings and tallies are read, changed, shown as text and packed into text
 * attachments. Reading and the two changing methods hold values within their limits, while the
 * fields can be set freely, so the display has to cope with values out of range too. A marker
 * keeps the record twice over: in full in its contents, and its id in the file name, which serves
 * when the contents can't be read.
 */
#include "JsonTestSupport.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/values/Identifier.h"

#include <cmath>
#include <limits>

namespace {

const QUuid markerID = *Identifier::parse(u"0A1B2C3D-0000-4000-8000-00000000002A");

} // namespace

TEST(InlineRatingTallyTest, RatingsReadEachKeyOnItsOwnAndClamp)
{
    // The maximum is settled first, between 1 and 10, and then limits the value: 20 becomes 10 and
    // brings 12 down to 10. A half star goes when the value is at the maximum, but stays on a
    // value raised from -2 to 0. A key of the wrong type takes its default without harming the
    // others; 2.5 is no whole number and reads as 0.
    const struct
    {
        const char *json;
        qint64 value, maximum;
        bool half, gold;
    } cases[] = {
        {"{}", 0, 5, false, false},
        {R"({"maximum": 0})", 0, 1, false, false},
        {R"({"maximum": 20, "value": 12})", 10, 10, false, false},
        {R"({"value": 9, "maximum": 5, "hasHalfStar": true})", 5, 5, false, false},
        {R"({"value": -2, "hasHalfStar": true})", 0, 5, true, false},
        {R"({"value": 3, "isGold": "yes", "hasHalfStar": true})", 3, 5, true, false},
        {R"({"value": 2.5, "isGold": true})", 0, 5, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const auto rating = decoded<InlineRating>(c.json);
        EXPECT_EQ(rating.value, c.value);
        EXPECT_EQ(rating.maximum, c.maximum);
        EXPECT_EQ(rating.hasHalfStar, c.half);
        EXPECT_EQ(rating.isGold, c.gold);
        EXPECT_FALSE(rating.id.isNull()) << "a missing id is a fresh one";
    }
    EXPECT_FALSE(Json<InlineRating>::read(jsonValue("[1]")));

    const auto rating = decoded<InlineRating>(
        R"({"id": "0a1b2c3d-0000-4000-8000-00000000002a", "value": 4, "maximum": 7, "isGold": true,
            "hasHalfStar": true})");
    // The id was read in lower case and is written in upper case, so the round trip is not letter
    // for letter.
    EXPECT_EQ(encoded(rating), jsonObject(R"({"id": "0A1B2C3D-0000-4000-8000-00000000002A",
        "value": 4, "maximum": 7, "isGold": true, "hasHalfStar": true})"));
}

TEST(InlineRatingTallyTest, TalliesClampTheirCount)
{
    EXPECT_EQ(decoded<InlineTally>(R"({"count": -5})").count, 0);
    EXPECT_EQ(decoded<InlineTally>(R"({"count": 1500000000})").count, 999'999'999);
    // A count given as a string is not converted: it reads as 0, and the id beside it is kept.
    const auto stringCount =
        decoded<InlineTally>(R"({"id": "0A1B2C3D-0000-4000-8000-00000000002A", "count": "7"})");
    EXPECT_EQ(stringCount.count, 0);
    EXPECT_EQ(stringCount.id, markerID);
    EXPECT_EQ(encoded(InlineTally{markerID, 12}),
              jsonObject(R"({"id": "0A1B2C3D-0000-4000-8000-00000000002A", "count": 12})"));
}

TEST(InlineRatingTallyTest, StarTextShowsTheDisplayedValue)
{
    EXPECT_EQ(InlineRating::starText(5, 3.5), QStringLiteral("★★★½☆"));
    EXPECT_EQ(InlineRating::starText(5, 0), QStringLiteral("☆☆☆☆☆"));
    // The star count is held between 1 and 10, as are the filled stars to that count. So 12 gives
    // ten stars, 0 gives one, and a value that is not a number fills none.
    EXPECT_EQ(InlineRating::starText(12, 11), QString(10, QChar(0x2605)));
    EXPECT_EQ(InlineRating::starText(0, 1), QStringLiteral("★"));
    EXPECT_EQ(InlineRating::starText(3, std::nan("")), QStringLiteral("☆☆☆"));

    InlineRating full = InlineRating::make();
    // Setting the fields directly skips the clamping, so the display itself has to ignore the half
    // star.
    full.value = 5;
    full.hasHalfStar = true;
    EXPECT_EQ(full.displayedValue(), 5.0) << "no half star at the maximum";
}

TEST(InlineRatingTallyTest, SetValueSnapsToHalfStarsWithinTheMaximum)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Requests round to the nearest half and a tie goes up: 4.7 becomes 4.5, 0.2 becomes 0 and
    // 0.25 becomes 0.5. Anything finite above the maximum stops there, but infinity counts as no
    // number and gives 0.
    const struct
    {
        qint64 maximum;
        double requested;
        qint64 value;
        bool half;
    } cases[] = {
        {5, 3.5, 3, true},       {5, 4.7, 4, true},  {5, 7, 5, false},   {5, nan, 0, false},
        {5, 0.2, 0, false},      {5, 0.25, 0, true}, {3, 10, 3, false},  {5, -1, 0, false},
        {5, infinity, 0, false}, {5, 5, 5, false},   {10, 9.5, 9, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.maximum << " " << c.requested);
        InlineRating rating = InlineRating::make();
        rating.maximum = c.maximum;
        const InlineRating changed = rating.withValue(c.requested);
        EXPECT_EQ(changed.value, c.value);
        EXPECT_EQ(changed.hasHalfStar, c.half);
        EXPECT_EQ(changed.id, rating.id);
    }
}

TEST(InlineRatingTallyTest, SetMaximumKeepsTheValueWithin)
{
    InlineRating rating = InlineRating::make();
    rating.maximum = 10;
    rating.value = 7;
    rating.hasHalfStar = true;
    // Lowering to 3 takes the value from 7 to 3, which is the new maximum, so the half star goes
    // as well.
    const InlineRating lowered = rating.withMaximum(3);
    EXPECT_EQ(lowered.maximum, 3);
    EXPECT_EQ(lowered.value, 3);
    EXPECT_FALSE(lowered.hasHalfStar);

    rating.maximum = 5;
    rating.value = 4;
    // The half star set above is still there, because the earlier call returned a changed copy and
    // left this rating alone.
    const InlineRating raised = rating.withMaximum(7);
    EXPECT_EQ(raised.value, 4);
    EXPECT_TRUE(raised.hasHalfStar);
    EXPECT_EQ(rating.withMaximum(0).maximum, 1);
    EXPECT_EQ(rating.withMaximum(99).maximum, 10);
}

TEST(InlineRatingTallyTest, MarkersCarryTheRecordAndFallBackToTheirName)
{
    InlineRating rating{markerID, 3, true, 5, true};
    const TextAttachment marker = InlineItemMarkers::ratingMarker(rating);
    EXPECT_EQ(marker.kind, AttachmentKind::Rating);
    EXPECT_EQ(marker.fileName,
              QStringLiteral("mirvo-rating-0A1B2C3D-0000-4000-8000-00000000002A.mirvomarker"));
    EXPECT_EQ(InlineItemMarkers::rating(marker), rating);
    EXPECT_EQ(InlineItemMarkers::tally(marker), std::nullopt) << "told by the prefix";

    TextAttachment damaged = InlineItemMarkers::tallyMarker(InlineTally{markerID, 42});
    EXPECT_EQ(InlineItemMarkers::tally(damaged), (InlineTally{markerID, 42}));
    // With broken contents only the id survives, taken from the file name; the count of 42 is lost
    // and starts again at 0.
    damaged.contents = QByteArray("{not json");
    EXPECT_EQ(InlineItemMarkers::tally(damaged), (InlineTally{markerID, 0}));

    // From elsewhere: a base attachment, no extension, no contents.
    TextAttachment bare;
    bare.fileName = QStringLiteral("mirvo-rating-0a1b2c3d-0000-4000-8000-00000000002a");
    const auto fromName = InlineItemMarkers::rating(bare);
    ASSERT_TRUE(fromName);
    EXPECT_EQ(fromName->id, markerID);
    EXPECT_EQ(fromName->maximum, 5);
    EXPECT_EQ(fromName->value, 0);

    // The prefix has to match in case, although the id after it may be in either case. A name with
    // the right prefix but no valid id gives nothing, rather than a rating with a fresh id.
    for (const char *name : {"MIRVO-RATING-0A1B2C3D-0000-4000-8000-00000000002A.mirvomarker",
                             "mirvo-rating-not-a-uuid.mirvomarker", "mirvo-file-x.mirvomarker"}) {
        bare.fileName = QString::fromLatin1(name);
        EXPECT_EQ(InlineItemMarkers::rating(bare), std::nullopt) << name;
    }
}

TEST(InlineRatingTallyTest, IdentityKeysAreTheFiveInlineObjectAttributes)
{
    // Compared as a set, so order is free, but a key added or removed fails here.
    EXPECT_EQ(inlineObjectIDAttributeKeys(),
              (QSet<QString>{"mirvoTallyID", "mirvoRatingID", "mirvoFootnoteID", "mirvoChecklistID",
                             "mirvoCodeBlockID"}));
}
