/*
 * Covers how `lenientList` and `lenient` treat damaged data. Bad elements are skipped one by one,
 * whereas a missing, null or non-list member gives the caller's fallback for the whole list. An
 * optional limit bounds how many elements are examined, not how many are returned.
 */
#include "model/values/Json.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds consecutive integers, so `numbers(250)` holds 0 to 249 and a value also tells its
// position.
QJsonArray numbers(int count, int start = 0)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(start + i);
    return array;
}

} // namespace

TEST(LenientListTest, DamagedElementsAreSkippedWhole)
{
    // The integers inside this array must not leak into the result; the nested value counts as one
    // bad element.
    const QJsonArray nested{QJsonArray{QJsonObject{{u"a"_s, QJsonArray{1, QJsonObject{}}}}}, 2};
    const JsonObjectReader reader(QJsonObject{
        {u"list"_s, QJsonArray{1, u"x"_s, QJsonValue(), nested, 3.5, 4}},
        {u"nullList"_s, QJsonValue()},
        {u"objectList"_s, QJsonObject{}},
        {u"empty"_s, QJsonArray()},
    });
    const QList<int> fallback = {7, 8};
    // Of six elements 1 and 4 remain. The fallback is not mixed in, even though some elements were
    // dropped.
    EXPECT_EQ(reader.lenientList<int>("list", fallback), (QList<int>{1, 4}));
    EXPECT_EQ(reader.lenientList<int>("missing", fallback), fallback);
    EXPECT_EQ(reader.lenientList<int>("nullList", fallback), fallback);
    EXPECT_EQ(reader.lenientList<int>("objectList", fallback), fallback);
    // An empty list that is present is a real value, so the fallback is not used.
    EXPECT_EQ(reader.lenientList<int>("empty", fallback), QList<int>());
}

TEST(LenientListTest, TheLimitCountsExaminedElements)
{
    QJsonArray damagedFirst;
    for (int i = 0; i < 10; ++i)
        damagedFirst.append(u"damaged"_s);
    for (const QJsonValue &value : numbers(250))
        damagedFirst.append(value);
    const JsonObjectReader reader(
        QJsonObject{{u"valid"_s, numbers(250)}, {u"damaged"_s, damagedFirst}});
    EXPECT_EQ(reader.lenientList<int>("valid", {}, 200).size(), 200);
    EXPECT_EQ(reader.lenientList<int>("valid", {}, 200).last(), 199);
    // The ten damaged entries use up part of the limit: 200 examined less 10 skipped leaves 190.
    EXPECT_EQ(reader.lenientList<int>("damaged", {}, 200).size(), 190);
    // A limit of zero or below examines nothing and gives an empty list, not the fallback {1}.
    EXPECT_TRUE(reader.lenientList<int>("valid", {1}, 0).isEmpty());
    EXPECT_TRUE(reader.lenientList<int>("valid", {1}, -5).isEmpty());
    EXPECT_EQ(reader.lenientList<int>("valid").size(), 250);
}

TEST(LenientListTest, SingleValuesFallBackToTheCallersDefault)
{
    const QUuid fallback = QUuid::createUuid();
    const QUuid stored = QUuid::createUuid();
    const JsonObjectReader reader(QJsonObject{
        {u"id"_s, u"not an id"_s},
        {u"createdAt"_s, QJsonValue()},
        {u"other"_s, stored.toString(QUuid::WithoutBraces)},
    });
    // The type to read is deduced from the default, here `QUuid`, so the malformed text gives the
    // fallback.
    EXPECT_EQ(reader.lenient("id", fallback), fallback);
    EXPECT_EQ(reader.lenient("createdAt", 5.0), 5.0);
    EXPECT_EQ(reader.lenient("other", fallback), stored);
}
