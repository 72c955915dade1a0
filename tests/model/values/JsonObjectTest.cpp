/*
 * Tests the reader and writer that wrap a JSON object. The reader has strict accessors that return
 * a value or a `JsonError` with a path, and lenient ones that replace bad input with a default or
 * skip it. The writer omits empty optionals and lists, swaps non-finite numbers for finite ones
 * while logging each swap, and can merge in members kept from an earlier read. Most tests build
 * their reader with `readerFor`, and `LogCapture` collects the log output for the test of
 * non-finite numbers.
 */
#include "TestValues.h"
#include "model/values/Geometry.h"
#include "model/values/Json.h"

#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

JsonObjectReader readerFor(const char *jsonText)
{
    const auto document = parseJsonDocument(jsonText);
    EXPECT_TRUE(document.has_value()) << jsonText;
    // After a failed parse the test is already marked as failed, and an empty object lets the
    // caller carry on without dereferencing the missing document.
    return JsonObjectReader(document ? document->toObject() : QJsonObject());
}

// Collects the messages logged while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The list is static and outlives each capture, so it is emptied before the handler goes
        // in; otherwise messages of an earlier capture would be counted.
        s_messages.clear();
        m_previous = qInstallMessageHandler(&collect);
    }
    // Puts the earlier handler back, so that later tests do not keep logging into this list.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    const QStringList &messages() const { return s_messages; }

private:
    // Qt takes a plain function pointer with no user data, so the handler has to be static and can
    // reach the messages just through static storage. For that reason one capture should live at a
    // time.
    static void collect(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        // Prefixes the category, giving lines such as "com.mirvo.app.SaveLoad: ...", so a test can
        // check where a message was logged.
        s_messages.append(QString::fromLatin1(context.category) + u": "_s + message);
    }
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

TEST(JsonObjectTest, StrictMembers)
{
    const JsonObjectReader reader = readerFor(R"({"count": 3, "half": 2.5, "gone": null})");
    EXPECT_EQ(reader.required<int>("count"), 3);

    const auto missing = reader.required<int>("absent");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), (JsonError{u"absent"_s, u"missing"_s}));
    EXPECT_FALSE(reader.required<int>("gone")); // null counts as absent
    const auto wrong = reader.required<int>("half");
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().path, u"half"_s);

    // The result has two layers: the outer one tells whether the member was readable, the inner
    // optional whether it was there. The dereference removes the outer layer.
    EXPECT_EQ(*reader.optional<int>("count"), std::optional<int>(3));
    EXPECT_EQ(*reader.optional<int>("absent"), std::nullopt);
    EXPECT_EQ(*reader.optional<int>("gone"), std::nullopt);
    // 2.5 is present but is no integer, so the outer result fails instead of giving an empty
    // optional.
    EXPECT_FALSE(reader.optional<int>("half"));

    EXPECT_EQ(reader.value<int>("absent", 9), 9);
    EXPECT_EQ(reader.value<int>("gone", 9), 9);
    EXPECT_EQ(reader.value<int>("count", 9), 3);
    // The default stands in for an absent or null member, not for one of the wrong type.
    EXPECT_FALSE(reader.value<int>("half", 9));

    // `contains` looks for the key alone, while `has` also wants a value other than null.
    EXPECT_TRUE(reader.contains("gone"));
    EXPECT_FALSE(reader.has("gone"));
    EXPECT_FALSE(JsonObjectReader::from(QJsonArray()));
}

TEST(JsonObjectTest, LenientMembersFallBack)
{
    const JsonObjectReader reader =
        readerFor(R"({"flag": 1, "ok": true, "size": [1, 2], "gone": null, "name": 5})");
    // The number 1 is not taken as true; it is a bad value, so the default is returned.
    EXPECT_EQ(reader.lenient<bool>("flag", false), false);
    EXPECT_EQ(reader.lenient<bool>("ok", false), true);
    // Null falls back as well, and the default of true shows that it is not simply read as false.
    EXPECT_EQ(reader.lenient<bool>("gone", true), true);
    EXPECT_EQ(reader.lenient<QString>("name", u"Untitled"_s), u"Untitled"_s);
    EXPECT_EQ(reader.lenient<Size>("size", Size{}), (Size{1, 2}));
    EXPECT_EQ(reader.lenientOptional<Size>("size"), (Size{1, 2}));
    // Without a default to return, a member of the wrong type and an absent one both come back as
    // `std::nullopt`.
    EXPECT_EQ(reader.lenientOptional<QString>("name"), std::nullopt);
    EXPECT_EQ(reader.lenientOptional<QString>("absent"), std::nullopt);
}

TEST(JsonObjectTest, LenientListsSkipBadElements)
{
    const JsonObjectReader reader = readerFor(R"({
        "ids": ["6F9619FF-8B86-D011-B42D-00C04FC964FF", "junk", 7, null,
                "6f9619ff-8b86-d011-b42d-00c04fc964fe"],
        "notList": {"a": 1},
        "gone": null
    })");
    const QList<QUuid> ids = reader.lenientList<QUuid>("ids");
    // Of the five elements "junk", 7 and null are dropped. The two ids keep their order, and the
    // lower-case one reads too.
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[0], QUuid::fromString(u"6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    EXPECT_EQ(ids[1], QUuid::fromString(u"6F9619FF-8B86-D011-B42D-00C04FC964FE"));
    // An object in place of a list gives an empty list here, as no fallback is passed.
    EXPECT_TRUE(reader.lenientList<QUuid>("notList").isEmpty());
    EXPECT_TRUE(reader.lenientList<QUuid>("gone").isEmpty());
    EXPECT_TRUE(reader.lenientList<QUuid>("absent").isEmpty());
}

TEST(JsonObjectTest, NestedErrorsCarryTheirPath)
{
    JsonError error{u"frame"_s, u"expected two numbers"_s};
    // `under` puts the outer path in front, joined by a dot when the inner path starts with a
    // name.
    EXPECT_EQ(error.under(u"notes[3]"_s).describe(), u"notes[3].frame: expected two numbers"_s);
    // An inner path that starts with an index is attached without a dot, so "[2]" under "ids"
    // becomes "ids[2]".
    EXPECT_EQ((JsonError{u"[2]"_s, u"bad"_s}).under(u"ids"_s).path, u"ids[2]"_s);
    // With an empty inner path the outer name stands alone, with no trailing dot.
    EXPECT_EQ((JsonError{{}, u"bad"_s}).under(u"ids"_s).describe(), u"ids: bad"_s);
}

TEST(JsonObjectTest, AbsentOptionalsAndEmptyListsAreOmitted)
{
    JsonObjectWriter writer;
    writer.writeOptional("absent", std::optional<int>());
    // Zero is a value like any other, so it must be written; just an empty optional is left out.
    writer.writeOptional("present", std::optional<int>(0));
    writer.writeUnlessEmpty("none", QList<int>());
    writer.writeUnlessEmpty("some", QList<int>{1});
    const QJsonObject object = writer.object();
    EXPECT_FALSE(object.contains(u"absent"));
    EXPECT_FALSE(object.contains(u"none"));
    EXPECT_EQ(object.value(u"present"), QJsonValue(0));
    EXPECT_EQ(object.value(u"some"), QJsonValue(QJsonArray{1}));
}

TEST(JsonObjectTest, NonFiniteNumbersNeverReachTheBytes)
{
    // Must be in place before the first write, since the messages are logged during the writes
    // below.
    LogCapture log;
    JsonObjectWriter writer;
    // The third argument is the replacement for a value that is not finite, so 1.5 is stored here.
    writer.write("scale", notANumber, 1.5);
    // Without a replacement the number becomes 0, as the check on `offset` below shows.
    writer.write("offset", -infinity);
    // One infinite part is enough to replace the whole rectangle; the finite parts are not mixed
    // with the replacement.
    writer.write("frame", Rect(0, 0, infinity, 10), Rect(100, 100, 305, 455));
    // The list is replaced as a whole too, so 1 and 3 do not remain as a shortened list.
    writer.write("widths", QList<double>{1, notANumber, 3}, QList<double>{});
    writer.writeOptional("zoom", std::optional<double>(infinity));
    writer.write("fine", 0.25, 1.0);
    const QByteArray bytes = serializeJson(writer.object());
    // One message for each of scale, offset, frame, widths and zoom. The finite value of `fine`
    // logs nothing.
    ASSERT_EQ(log.messages().size(), 5);
    EXPECT_TRUE(log.messages().first().startsWith(u"com.mirvo.app.SaveLoad: "_s));
    EXPECT_TRUE(log.messages().first().contains(u"scale"_s));

    // "null" is in the list because Qt writes a non-finite double as null, which would hide the
    // problem instead of avoiding it.
    for (const char *word : {"nan", "NaN", "inf", "Inf", "null"})
        EXPECT_FALSE(bytes.contains(word)) << bytes.constData();
    const QJsonObject back = parseJsonDocument(bytes)->toObject();
    EXPECT_EQ(back.value(u"scale"), QJsonValue(1.5));
    EXPECT_EQ(back.value(u"offset"), QJsonValue(0.0));
    EXPECT_EQ(Json<Rect>::read(back.value(u"frame")), Rect(100, 100, 305, 455));
    EXPECT_EQ(back.value(u"widths"), QJsonValue(QJsonArray()));
    EXPECT_EQ(back.value(u"zoom"), QJsonValue(0.0));
    EXPECT_EQ(back.value(u"fine"), QJsonValue(0.25));
}

TEST(JsonObjectTest, UnknownMembersSurviveARoundTrip)
{
    const JsonObjectReader reader =
        readerFor(R"({"name": "Note", "future": {"deep": [1, 2]}, "later": "x", "count": 1})");
    // Leaves out the named keys and returns the rest untouched, nested values included.
    const QJsonObject unknown =
        reader.membersExcept({QLatin1StringView("name"), QLatin1StringView("count")});
    EXPECT_EQ(unknown, (QJsonObject{{u"future"_s, QJsonObject{{u"deep"_s, QJsonArray{1, 2}}}},
                                    {u"later"_s, u"x"_s}}));

    JsonObjectWriter writer;
    writer.write("name", u"Renamed"_s);
    writer.write("count", 2);
    // Known keys win over verbatim members of the same name.
    writer.mergeMissing(unknown);
    // Merging may happen more than once, and `name` is already written, so the stale value must be
    // ignored.
    writer.mergeMissing(QJsonObject{{u"name"_s, u"stale"_s}});
    const QJsonObject written = writer.object();
    EXPECT_EQ(written.value(u"name"), QJsonValue(u"Renamed"_s));
    EXPECT_EQ(written.value(u"count"), QJsonValue(2));
    EXPECT_EQ(written.value(u"future"), unknown.value(u"future"));
    EXPECT_EQ(written.value(u"later"), QJsonValue(u"x"_s));
}

TEST(JsonObjectTest, RuntimeKeys)
{
    // The key is a `QString` instead of a literal, and its dots must come through the write and
    // the read unchanged.
    const QString key = u"keywordGraph.positions.v3"_s;
    JsonObjectWriter writer;
    writer.write(key, 4);
    const JsonObjectReader reader(writer.object());
    EXPECT_EQ(reader.required<int>(key), 4);
    EXPECT_TRUE(reader.has(key));
}
