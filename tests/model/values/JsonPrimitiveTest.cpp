/*
 * Tests how single JSON values turn into C++ types and back through `Json<T>`, along with parsing
 * and serializing whole documents. Reading is strict: a value of another JSON type, out of range
 * or in a slightly different form is refused and not converted. Most cases go from JSON text
 * through `parsed` and `readOrNothing`, which reduce each outcome to an optional that can be
 * compared in a table. Several tests also send a written value through `serializeJson` and read it
 * again, to show that nothing is lost in the bytes.
 */
#include "model/values/Date.h"
#include "model/values/Geometry.h"
#include "model/values/Json.h"

#include <QtCore/QUuid>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The value of a one-element JSON array, so every case starts from parsed text.
QJsonValue parsed(const char *jsonText)
{
    const auto document = parseJsonDocument(QByteArray("[") + jsonText + "]");
    EXPECT_TRUE(document.has_value()) << jsonText;
    return document ? document->toArray().at(0) : QJsonValue();
}

// Drops the error and keeps just success or failure, so tests that look at the path or message
// call `Json<T>::read` directly.
template<class T> std::optional<T> readOrNothing(const char *jsonText)
{
    const auto result = Json<T>::read(parsed(jsonText));
    return result ? std::optional<T>(*result) : std::nullopt;
}

} // namespace

TEST(JsonPrimitiveTest, IntegersOnlyFromIntegralNumbersInRange)
{
    // An empty optional means that the text must be refused. What counts is the value and not the
    // spelling: "2.0" and "1e3" are whole numbers and read as 2 and 1000, while 2147483648 is one
    // above the largest int.
    struct Case
    {
        const char *json;
        std::optional<int> value;
    } cases[] = {
        {"2", 2},
        {"2.0", 2},
        {"-0", 0},
        {"-7", -7},
        {"1e3", 1000},
        {"2147483647", 2147483647},
        {"-2147483648", INT_MIN},
        {"2.5", {}},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"1e300", {}},
        {"\"2\"", {}},
        {"true", {}},
        {"null", {}},
        {"[2]", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readOrNothing<int>(c.json), c.value) << c.json;

    // This is 2^53 + 1, which a double cannot hold; passing through one would give
    // 9007199254740992.
    EXPECT_EQ(readOrNothing<qint64>("9007199254740993"), 9007199254740993LL);
    EXPECT_EQ(readOrNothing<qint64>("-9223372036854775808"), std::numeric_limits<qint64>::min());
    EXPECT_EQ(readOrNothing<qint64>("9223372036854775807"), std::numeric_limits<qint64>::max());
    // A whole number, but above the 64-bit maximum of about 9.22e18, so it is refused and not
    // clamped.
    EXPECT_EQ(readOrNothing<qint64>("9.3e18"), std::nullopt);
    EXPECT_EQ(readOrNothing<qint64>("0.5"), std::nullopt);

    // One below the maximum is not representable as a double either, so the round trip succeeds
    // just when the number stays an integer in the value, the bytes and the parser.
    const qint64 large = std::numeric_limits<qint64>::max() - 1;
    const auto back =
        Json<qint64>::read(parsed(serializeJson(Json<qint64>::write(large)).constData()));
    EXPECT_EQ(back, large);
}

TEST(JsonPrimitiveTest, BooleansOnlyFromJsonBooleans)
{
    EXPECT_EQ(readOrNothing<bool>("true"), true);
    EXPECT_EQ(readOrNothing<bool>("false"), false);
    // Numbers and strings that other formats treat as true or false are refused, as are null and
    // an object.
    for (const char *json : {"1", "0", "\"true\"", "\"YES\"", "null", "{}"})
        EXPECT_EQ(readOrNothing<bool>(json), std::nullopt) << json;
}

TEST(JsonPrimitiveTest, NumbersStringsAndDates)
{
    EXPECT_EQ(readOrNothing<double>("0.1"), 0.1);
    EXPECT_EQ(readOrNothing<double>("7"), 7.0);
    EXPECT_EQ(readOrNothing<double>("\"0.1\""), std::nullopt);
    EXPECT_EQ(readOrNothing<QString>("\"a\\u00e9\""), QStringLiteral("a\u00e9"));
    EXPECT_EQ(readOrNothing<QString>("1"), std::nullopt);

    // Dates are the stored double, bit for bit, including the distant past.
    for (double seconds : {734567890.123456789, -63114076800.0, 1.0 / 3.0}) {
        // A value such as 1.0 / 3.0 has no exact decimal form, so it comes back equal just when
        // enough digits are written to identify the same double.
        const QByteArray bytes = serializeJson(Json<Date>::write(Date(seconds)));
        EXPECT_EQ(readOrNothing<Date>(bytes.constData()), Date(seconds)) << bytes.constData();
    }
    // Dates are stored as numbers, so a calendar text is refused even when it is well formed.
    EXPECT_EQ(readOrNothing<Date>("\"2024-05-01T10:00:00Z\""), std::nullopt);
}

TEST(JsonPrimitiveTest, Base64IsStrict)
{
    // Each group of four characters gives three bytes, less one for each "=" at the end: "QUJD" is
    // ABC, "QUI=" is AB and "QQ==" is A. The empty string is valid and gives empty bytes, which is
    // not the same as a refusal.
    struct Case
    {
        const char *json;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"\"\"", QByteArray()},
        {"\"QUJD\"", QByteArrayLiteral("ABC")},
        {"\"QUI=\"", QByteArrayLiteral("AB")},
        {"\"QQ==\"", QByteArrayLiteral("A")},
        {"\"//8=\"", QByteArrayLiteral("\xff\xff")},
        {"\"QQ\"", {}},       // padding missing
        {"\"QQ=\"", {}},      // padding short
        {"\"Q===\"", {}},     // too much padding
        {"\"QQ==QQ==\"", {}}, // padding in the middle
        {"\"QQ=A\"", {}},
        {"\"QU JD\"", {}}, // white space
        {"\"QUJD\\n\"", {}},
        {"\"QU!D\"", {}},      // bad character
        {"\"__8=\"", {}},      // the URL alphabet
        {"\"QUJ\u00c9\"", {}}, // beyond ASCII
        {"12", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readOrNothing<QByteArray>(c.json), c.bytes) << c.json;

    // The length is passed because the data begins with a zero byte; without it the constructor
    // would stop there and produce an empty array.
    const QByteArray binary("\x00\x01\xfe\xff mirvo", 10);
    EXPECT_EQ(Json<QByteArray>::read(Json<QByteArray>::write(binary)), binary);
}

TEST(JsonPrimitiveTest, IdentifiersReadEitherCaseAndWriteUpperCase)
{
    const QUuid id = QUuid::fromString(u"6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_EQ(readOrNothing<QUuid>("\"6f9619ff-8b86-d011-b42d-00c04fc964ff\""), id);
    EXPECT_EQ(Json<QUuid>::write(id), QJsonValue(u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_s));
    for (const char *json : {"\"{6F9619FF-8B86-D011-B42D-00C04FC964FF}\"",
                             "\"6F9619FF8B86D011B42D00C04FC964FF\"", "\"\"", "null", "7"})
        EXPECT_EQ(readOrNothing<QUuid>(json), std::nullopt) << json;
}

TEST(JsonPrimitiveTest, GeometryForms)
{
    // A point or size is an array of exactly two numbers; a third element, a string or an object
    // with x and y is refused below.
    EXPECT_EQ(readOrNothing<Point>("[1.5, -2]"), (Point{1.5, -2}));
    EXPECT_EQ(readOrNothing<Size>("[305, 455]"), (Size{305, 455}));
    // A rectangle is a pair of pairs, the origin first and then the size. The flat form with four
    // numbers is refused.
    EXPECT_EQ(readOrNothing<Rect>("[[100, 200], [305, 455]]"), Rect(100, 200, 305, 455));
    for (const char *json : {"[1]", "[1, 2, 3]", "[1, \"2\"]", "{\"x\": 1, \"y\": 2}", "null"})
        EXPECT_EQ(readOrNothing<Point>(json), std::nullopt) << json;
    for (const char *json : {"[100, 200, 305, 455]", "[[100, 200]]", "[[100, 200], [305]]",
                             "[[100, 200], [305, 455], [1, 1]]", "[[100, 200], null]"})
        EXPECT_EQ(readOrNothing<Rect>(json), std::nullopt) << json;

    const Rect rect(0.1, -0.2, 1e-7, 123456.789);
    // Compares the written value with parsed text first; the next check repeats the trip through
    // serialized bytes.
    EXPECT_EQ(Json<Rect>::write(rect), parsed("[[0.1, -0.2], [1e-7, 123456.789]]"));
    EXPECT_EQ(readOrNothing<Rect>(serializeJson(Json<Rect>::write(rect)).constData()), rect);
}

TEST(JsonPrimitiveTest, StrictListsFailOnTheFirstBadElementWithItsPath)
{
    EXPECT_EQ(readOrNothing<QList<int>>("[1, 2, 3]"), (QList<int>{1, 2, 3}));
    const auto result = Json<QList<int>>::read(parsed("[1, 2.5, 3]"));
    ASSERT_FALSE(result);
    // Indexes in paths start at zero, so 2.5, the second element, is reported as "[1]".
    EXPECT_EQ(result.error().path, QStringLiteral("[1]"));
    EXPECT_FALSE(Json<QList<int>>::read(parsed("{}")));
}

TEST(JsonPrimitiveTest, DocumentsParseAndSerialize)
{
    EXPECT_TRUE(parseJsonDocument("{\"a\": 1}"));
    EXPECT_TRUE(parseJsonDocument("[]"));
    // Covers empty input, an unclosed object, a trailing comma, a NaN literal and a cut-off word;
    // each must fail with a message that is not empty.
    for (const char *bytes : {"", "{", "{\"a\": 1,}", "{\"a\": NaN}", "nul"}) {
        const auto result = parseJsonDocument(bytes);
        ASSERT_FALSE(result) << bytes;
        EXPECT_FALSE(result.error().message.isEmpty());
    }
    // A bare string or number can be serialized on its own, without an array or object around it.
    EXPECT_EQ(serializeJson(QJsonValue(u"x"_s)), QByteArray("\"x\""));
    EXPECT_EQ(serializeJson(QJsonValue(2.5)), QByteArray("2.5"));
    // The output is compact and its keys are sorted: "b" is inserted first, yet "a" is written
    // first.
    EXPECT_EQ(serializeJson(QJsonObject{{u"b"_s, 1}, {u"a"_s, true}}),
              QByteArray(R"({"a":true,"b":1})"));
}
