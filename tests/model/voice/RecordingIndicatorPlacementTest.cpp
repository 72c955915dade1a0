#include "model/voice/RecordingIndicatorPlacement.h"

#include <gtest/gtest.h>

TEST(RecordingIndicatorPlacementTest, PanelStandsCentredAboveTheNoteAndBelowTheScreensTop)
{
    const Rect note(100, 200, 300, 400);
    const Rect screen(0, 0, 1440, 900);
    const Rect above = RecordingIndicatorPlacement::panelFrame(note, screen);
    EXPECT_EQ(above, Rect(221, 595, 58, 39));
    // A note near the top: the panel's top stays 2 points below the visible frame's.
    const Rect high = RecordingIndicatorPlacement::panelFrame(Rect(100, 500, 300, 390), screen);
    EXPECT_DOUBLE_EQ(high.maxY(), 898);
    EXPECT_EQ(RecordingIndicatorPlacement::panelFrame(Rect(100, 500, 300, 390), std::nullopt),
              Rect(221, 885, 58, 39));
}
