/*
 * Exercises records that are read and written through one table of fields, which ties JSON keys to
 * struct members. `JsonFields::read` goes through the table in order and reports the first field
 * that does not read, and `JsonFields::write` uses the same table and leaves an empty optional
 * out. Passing a pointer to a `QJsonObject` member as a further argument makes reading keep the
 * members the table does not name, and makes writing put them back without replacing the table's
 * own.
 */
#include "model/values/JsonFields.h"

#include <QtCore/QJsonArray>
#include <QtCore/QUuid>
#include <gtest/gtest.h>

namespace {

struct Sample
{
    qint64 count = 0;
    QString name;
    std::optional<bool> pinned;
    // Not part of `sampleFields`; it takes part just in the calls that pass
    // `&Sample::unknownMembers`.
    QJsonObject unknownMembers;
};

// The order of entries matters: with several bad members, the one listed first here is the one
// reported.
constexpr auto sampleFields = std::tuple{JsonFields::required("count", &Sample::count),
                                         JsonFields::required("name", &Sample::name),
                                         JsonFields::optional("pinned", &Sample::pinned)};

JsonResult<Sample> readSample(const char *jsonText)
{
    const auto document = parseJsonDocument(jsonText);
    // A fatal `ASSERT_` macro cannot be used in a function that returns a value, so a parse
    // failure is recorded here and the next line goes on with a null value instead of
    // dereferencing an empty result.
    EXPECT_TRUE(document.has_value()) << jsonText;
    return JsonFields::read<Sample>(document ? *document : QJsonValue(), sampleFields);
}

} // namespace

TEST(JsonFieldsTest, ReadsEveryMemberAndFailsOnTheFirstThatDoesNotRead)
{
    const auto full = readSample(R"({"count": 3, "name": "a", "pinned": true})");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->count, 3);
    EXPECT_EQ(full->name, QStringLiteral("a"));
    EXPECT_EQ(full->pinned, true);

    // An explicit null in an optional member reads as empty and is not an error.
    const auto nullOptional = readSample(R"({"count": 3, "name": "a", "pinned": null})");
    ASSERT_TRUE(nullOptional.has_value());
    EXPECT_FALSE(nullOptional->pinned.has_value());

    const struct
    {
        const char *json;
        const char *path;
        // A null pointer means that the wording is not checked, just the path.
        const char *message;
    } failures[] = {
        {R"({"name": "a"})", "count", "missing"},
        // Both are wrong: the table's order says which one is reported.
        {R"({"count": "x", "name": 4})", "count", nullptr},
        {R"({"count": 1, "name": 4})", "name", nullptr},
        {R"({"count": 1, "name": "a", "pinned": 1})", "pinned", nullptr},
    };
    for (const auto &failure : failures) {
        const auto result = readSample(failure.json);
        // Stops the test on an unexpected success, because `error()` may not be called on a result
        // that holds a value.
        ASSERT_FALSE(result.has_value()) << failure.json;
        EXPECT_EQ(result.error().path, QString::fromLatin1(failure.path)) << failure.json;
        if (failure.message) {
            EXPECT_EQ(result.error().message, QString::fromLatin1(failure.message));
        }
    }
    EXPECT_FALSE(readSample("[1]").has_value()) << "not an object";
}

TEST(JsonFieldsTest, WritesWhatItReadsAndLeavesAnAbsentOptionalOut)
{
    const Sample sample{7, QStringLiteral("b"), std::nullopt, {}};
    const QJsonObject written = JsonFields::write(sample, sampleFields).toObject();
    // `QJsonObject::keys()` returns sorted keys, so this checks which members exist, not the order
    // in which they were written.
    EXPECT_EQ(written.keys(), (QStringList{QStringLiteral("count"), QStringLiteral("name")}));

    Sample pinned = sample;
    // An optional that holds false is present, so it must be written and read back as false, not
    // dropped like an empty one.
    pinned.pinned = false;
    const auto back = JsonFields::read<Sample>(JsonFields::write(pinned, sampleFields), sampleFields);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->count, 7);
    EXPECT_EQ(back->name, QStringLiteral("b"));
    EXPECT_EQ(back->pinned, false);
}

TEST(JsonFieldsTest, KeepsTheMembersItDoesNotNameAndWritesThemBackBehindItsOwn)
{
    const auto document =
        parseJsonDocument(R"({"count": 2, "name": "c", "later": [1, 2], "pinned": null})");
    ASSERT_TRUE(document.has_value());
    const auto read = JsonFields::read<Sample>(*document, sampleFields, &Sample::unknownMembers);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->unknownMembers, (QJsonObject{{QStringLiteral("later"), QJsonArray{1, 2}}}))
        << "a named member that is null is not kept";

    Sample edited = *read;
    // Changes a named field after reading, so the write below must combine the new value with the
    // kept member.
    edited.name = QStringLiteral("d");
    // A kept member of a name the table writes must not overwrite the record's own value.
    edited.unknownMembers.insert(QStringLiteral("name"), QStringLiteral("stale"));
    const QJsonObject written =
        JsonFields::write(edited, sampleFields, &Sample::unknownMembers).toObject();
    // `pinned` was null in the source and is not among the expected members: it was read as an
    // empty optional, so nothing is written for it.
    EXPECT_EQ(written, (QJsonObject{{QStringLiteral("count"), 2},
                                    {QStringLiteral("name"), QStringLiteral("d")},
                                    {QStringLiteral("later"), QJsonArray{1, 2}}}));

    // Keeping unknown members does not soften the required fields: `count` reads, `name` is
    // missing, and the error names `name`.
    const auto failed = JsonFields::read<Sample>(QJsonObject{{QStringLiteral("count"), 1}},
                                                 sampleFields, &Sample::unknownMembers);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().path, QStringLiteral("name"));
}
