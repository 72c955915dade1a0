/*
 * Checks the warning that a note's recording or dictation is about to stop. For one note and one
 * moment, snapshot decides whether a warning is due, and text words it with the time left. Every
 * time is an offset from a fixed `now`, so the clock plays no part.
 */
#include "model/voice/MicSessionWarning.h"

#include <gtest/gtest.h>

using namespace MicSessionWarning;

namespace {

const QUuid note = QUuid::createUuid();
const Date now(1'000'000);

// A recording ends 10,800 seconds, or 3 hours, after its start. The dictation fields stay empty.
Sessions recordingStartedAgo(double seconds)
{
    return {note, Date(now.secondsSinceReference() - seconds + 10'800), {}, false, {}};
}

} // namespace

TEST(MicSessionWarningTest, RecordingWarnsInItsLastFiveMinutes)
{
    // Started 10,501 seconds ago, it has 299 of its 10,800 left, which reads 4:59. The next case
    // has 360 left, too many for a warning.
    const auto shown = snapshot(note, recordingStartedAgo(2 * 3600 + 55 * 60 + 1), now);
    ASSERT_TRUE(shown);
    EXPECT_EQ(text(*shown, now), QStringLiteral("Recording stops in 4:59"));
    EXPECT_FALSE(snapshot(note, recordingStartedAgo(2 * 3600 + 54 * 60), now));
    // Another note's session says nothing here.
    EXPECT_FALSE(snapshot(QUuid::createUuid(), recordingStartedAgo(3 * 3600), now));
}

TEST(MicSessionWarningTest, DictationWarnsInItsLastTwentyMinutesAndRecordingComesFirst)
{
    Sessions both{{}, {}, note, true, Date(now.secondsSinceReference() + 1'200)};
    const auto dictation = snapshot(note, both, now);
    ASSERT_TRUE(dictation);
    EXPECT_EQ(text(*dictation, now), QStringLiteral("Dictation stops in 20:00"));
    both.recordingNoteID = note;
    both.recordingEndsAt = Date(now.secondsSinceReference() + 100);
    EXPECT_EQ(snapshot(note, both, now)->kind, Kind::recording);
    // The dictation's note and end time stay set, so clearing this flag is enough to end its
    // warning.
    both.isDictating = false;
    both.recordingNoteID.reset();
    EXPECT_FALSE(snapshot(note, both, now));
    EXPECT_FALSE(hasLiveSession(note, both));
}

TEST(MicSessionWarningTest, RemainingTimeReadsMinutesSecondsAndHoursFromAnHour)
{
    // Seconds round to the nearest, halves up: 6.5 reads 0:07 and 3599.4 reads 59:59. Times
    // already past read 0:00.
    const struct
    {
        double seconds;
        const char *text;
    } cases[] = {{299, "4:59"},     {7, "0:07"},       {6.5, "0:07"},    {-30, "0:00"},
                 {3599.4, "59:59"}, {3600, "1:00:00"}, {3661, "1:01:01"}};
    for (const auto &c : cases)
        EXPECT_EQ(formatRemaining(c.seconds), QLatin1StringView(c.text)) << c.seconds;
}
