/*
 * Derives the panel's rectangle from the note's: a note top at 500 gives a centre of 514.5 and a
 * bottom edge at 495.
 */
#include "model/voice/RecordingIndicatorPlacement.h"

#include <algorithm>

namespace RecordingIndicatorPlacement {

Rect panelFrame(const Rect &note, const std::optional<Rect> &visibleFrame)
{
    double centreY = note.maxY() - 5 + panelHeight / 2;
    if (visibleFrame)
        centreY = std::min(centreY, visibleFrame->maxY() - panelHeight / 2 - 2);
    return Rect(note.midX() - panelWidth / 2, centreY - panelHeight / 2, panelWidth, panelHeight);
}

} // namespace RecordingIndicatorPlacement
