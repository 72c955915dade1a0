/*
 * Follows a store through a FinishAlarm that counts its looks instead of acting on them. Note
 * edits queue a look on the fixture's scheduler, and nothing is counted until the test runs that
 * scheduler. The tests cover bursts, restarts and stops, and dates that cannot be armed.
 */
#include "StoreFixture.h"
#include "store/FinishAlarm.h"

#include <limits>

namespace {

class FinishAlarmTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        startStore();
        noteID = store->createNote(Rect(100, 100, 300, 400)).id;
        alarm = std::make_unique<FinishAlarm>(*store, scheduler, [this] { ++looks; });
        alarm->start(nullptr, nullptr);
    }

    void editNote(const QString &text)
    {
        store->updateNote(noteID, [&text](NoteRecord &note) { note.text = text; });
    }

    QUuid noteID;
    int looks = 0;
    std::unique_ptr<FinishAlarm> alarm;
};

} // namespace

TEST_F(FinishAlarmTest, ABurstOfNoteChangesIsOneLookAndARestartDropsAQueuedOne)
{
    editNote(QStringLiteral("a"));
    editNote(QStringLiteral("ab"));
    editNote(QStringLiteral("abc"));
    EXPECT_EQ(looks, 0) << "not before the burst is over";
    scheduler.runDue();
    EXPECT_EQ(looks, 1);

    editNote(QStringLiteral("abcd"));
    alarm->start(nullptr, nullptr);
    scheduler.runDue();
    EXPECT_EQ(looks, 1) << "the look queued before the restart is dropped";
    editNote(QStringLiteral("abcde"));
    // The edit above has queued a look, and stopping before the scheduler runs must drop it.
    alarm->stop();
    scheduler.runDue();
    EXPECT_EQ(looks, 1);
    editNote(QStringLiteral("abcdef"));
    scheduler.runDue();
    EXPECT_EQ(looks, 1) << "stopped, the store is no longer followed";
}

TEST_F(FinishAlarmTest, ADateThatIsNotFiniteArmsNothing)
{
    const Date now = scheduler.clock().now();
    // A finite date comes first so that NaN has an armed alarm to clear; the two infinities then
    // start with none.
    alarm->arm(now.addingSeconds(30));
    ASSERT_EQ(alarm->armedDate(), now.addingSeconds(30));
    for (const double seconds : {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()}) {
        alarm->arm(Date(seconds));
        EXPECT_EQ(alarm->armedDate(), std::nullopt) << seconds;
        EXPECT_EQ(alarm->firesAt(), std::nullopt);
    }
    // Goes well past the 30 seconds armed above, so an alarm that was merely hidden would have
    // looked by now.
    scheduler.advanceSeconds(59);
    EXPECT_EQ(looks, 0) << "the earlier alarm went too";
}
