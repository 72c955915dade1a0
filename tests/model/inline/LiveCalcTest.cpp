/*
 * Decodes live calculations from JSON and checks the fallback for each key, the round trip and
 * equality. Values are mended on reading only: a negative location set in memory is written as it
 * is and becomes 0 when read again.
 */
#include "JsonTestSupport.h"
#include "model/inline/LiveCalc.h"

TEST(LiveCalcTest, ReadingFallsBackKeyByKey)
{
    const LiveCalc empty = decoded<LiveCalc>("{}");
    EXPECT_FALSE(empty.id.isNull());
    EXPECT_EQ(empty.location, 0);
    EXPECT_EQ(empty.length, 0);
    EXPECT_EQ(empty.expression, QString());
    EXPECT_EQ(empty.snapshot, QString());
    EXPECT_EQ(empty.kind, QStringLiteral("stored"));
    EXPECT_EQ(empty.localeIdentifier, std::nullopt);

    // Only the type of the kind is checked, so an unknown word is kept as it stands. A null locale
    // reads as absent and is not written back.
    const LiveCalc odd = decoded<LiveCalc>(
        R"({"location": -4, "length": "7", "kind": "sideways", "localeIdentifier": null})");
    EXPECT_EQ(odd.location, 0);
    EXPECT_EQ(odd.length, 0);
    EXPECT_EQ(odd.kind, QStringLiteral("sideways"));
    EXPECT_FALSE(encoded(odd).contains(QStringLiteral("localeIdentifier")));
    EXPECT_FALSE(Json<LiveCalc>::read(QJsonValue(3)));
}

TEST(LiveCalcTest, FullRecordRoundTripsAndNegativeValuesAreRaisedOnRead)
{
    const QJsonObject full = jsonObject(
        R"({"id": "0A1B2C3D-0000-4000-8000-000000000001", "location": 12, "length": 5,
            "expression": "2+3", "snapshot": "5", "kind": "linePrefix",
            "localeIdentifier": "de_DE"})");
    EXPECT_EQ(encoded(decoded<LiveCalc>(QJsonValue(full))), full);

    LiveCalc negative = decoded<LiveCalc>(QJsonValue(full));
    negative.location = -3;
    EXPECT_EQ(encoded(negative).value(QStringLiteral("location")), -3);
    EXPECT_EQ(decoded<LiveCalc>(QJsonValue(encoded(negative))).location, 0);
}

TEST(LiveCalcTest, EqualityLeavesOutTheIdentifier)
{
    // Neither object has an id, so each gets a fresh one and the ids differ while the rest agrees.
    LiveCalc a = decoded<LiveCalc>(R"({"expression": "1+1", "snapshot": "2"})");
    LiveCalc b = decoded<LiveCalc>(R"({"expression": "1+1", "snapshot": "2"})");
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a, b);
    // Even a null string makes the optional hold a value.
    b.localeIdentifier = QString();
    EXPECT_NE(a, b) << "absent and empty locale identifiers differ";
}
