#include "platform/media/VoiceRecorder.h"

#include <gtest/gtest.h>

// A recording stopped by the user counts the recorder's own time; one that ended by itself
// counts the time it ran when the recorder's reads less (0 at its end); one of no time or an
// empty file is thrown away.
TEST(VoiceRecordingLength, TheLongerOfTheRecordersTimeAndTheTimeItRan)
{
    struct Case
    {
        double recorderSeconds;
        double ranSeconds;
        qint64 fileBytes;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {12.5, 0, 4096, 12.5},
        {0, 0, 4096, std::nullopt},
        {0, 3.25, 4096, 3.25},
        {4.0, 3.9, 4096, 4.0},
        {2.0, 6.5, 4096, 6.5},
        {5.0, 5.0, 0, std::nullopt},
        {0, 0, 0, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VoiceRecorder::recordedSeconds(c.recorderSeconds, c.ranSeconds, c.fileBytes),
                  c.expected)
            << c.recorderSeconds << " s by the recorder, " << c.ranSeconds << " s run, "
            << c.fileBytes << " bytes";
}
