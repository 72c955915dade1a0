/*
 * Checks how pending cloud work is read from JSON, written back, and how long a retry waits.
 * Reading is strict about the keys it knows and tolerant of absent or unknown ones, while writing
 * puts out each list even when empty. Neither a store nor an account is involved.
 */
#include "model/values/Identifier.h"
#include "store/cloud/CloudPendingWork.h"

#include <gtest/gtest.h>

namespace {

// The leading digits 0A and F0 fix the order: `first` sorts before `second`.
const QUuid first = *Identifier::parse(u"0A1B2C3D-0000-4000-8000-000000000001");
const QUuid second = *Identifier::parse(u"F0000000-0000-4000-8000-000000000002");

TEST(CloudPendingWorkTest, ReadsPresentKeysStrictlyAndIgnoresUnknownOnes)
{
    struct Case
    {
        const char *json;
        bool reads;
    };
    // A null value reads like an absent key, but a wrong type fails the whole text. An archive
    // entry must carry all three lists, so the one without folders is refused.
    const Case cases[] = {
        {R"({"notes": []})", true},
        {R"({})", true},
        {R"({"notes": ["0a1b2c3d-0000-4000-8000-000000000001"], "futureKey": 7})", true},
        {R"({"notes": null, "archivedDeletions": {}})", true},
        {R"({"notes": "0A1B2C3D-0000-4000-8000-000000000001"})", false},
        {R"({"attachments": ["not an identifier"]})", false},
        {R"({"accountRecordName": 42})", false},
        {R"({"archivedDeletions": []})", false},
        {R"({"archivedDeletions": {"_a": {"notes": [], "attachments": []}}})", false},
        {R"({"archivedDeletions": {"_a": {"notes": [], "attachments": [], "folders": []}}})", true},
        {R"([])", false},
        {R"({"notes": [)", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CloudPendingWork::decode(c.json).has_value(), c.reads) << c.json;

    const auto lowerCase =
        CloudPendingWork::decode(R"({"notes": ["0a1b2c3d-0000-4000-8000-000000000001"]})");
    ASSERT_TRUE(lowerCase);
    // Lower-case text gives the same identifier as the upper-case constant.
    EXPECT_EQ(lowerCase->notes, QList<QUuid>{first});
    EXPECT_TRUE(CloudPendingWork::decode(R"({"notes": []})")->isEmpty());
}

TEST(CloudPendingWorkTest, WritesEveryListAndTheArchiveButNoAbsentAccount)
{
    CloudPendingWork work;
    work.notes = CloudPendingWork::sorted({second, first});
    EXPECT_EQ(work.notes, (QList<QUuid>{first, second}));

    const QJsonObject written = Json<CloudPendingWork>::write(work).toObject();
    // QJsonObject returns its keys sorted, so the list can be compared directly. The account's key
    // is missing because no name is set.
    EXPECT_EQ(written.keys(), (QStringList{"archivedDeletions", "attachmentUploads", "attachments",
                                           "folders", "notes", "unclaimedAttachments"}));
    EXPECT_EQ(written.value("archivedDeletions"), QJsonObject());
    EXPECT_EQ(written.value("notes"),
              (QJsonArray{Identifier::text(first), Identifier::text(second)}));

    work.accountRecordName = QStringLiteral("_account");
    work.archivedDeletions.insert(QStringLiteral("_other"), CloudDeletionIntent{{}, {second}, {}});
    EXPECT_EQ(CloudPendingWork::decode(work.encode()), work);
    EXPECT_FALSE(work.isEmpty());
}

TEST(CloudPendingWorkTest, RetryDelayGrowsToAMinute)
{
    // The delay doubles from 1 second and stops at 60: attempt 5 gives 32, attempt 6 would give 64
    // and is capped. Negative attempts count as 0, and 1000 must reach the cap although 2 to that
    // power fits no int.
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1},  {1, 2},  {2, 4},  {3, 8},
                                         {4, 16}, {5, 32}, {6, 60}, {7, 60}, {1000, 60}};
    for (const auto &[attempt, seconds] : cases)
        EXPECT_EQ(CloudPendingWork::retryDelaySeconds(attempt), seconds) << attempt;
}

} // namespace
