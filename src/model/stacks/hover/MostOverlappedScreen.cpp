/*
 * Goes through the screens once, keeping the index and shared area of the best so far.
 */
#include "model/stacks/hover/MostOverlappedScreen.h"

std::optional<MostOverlappedScreen> MostOverlappedScreen::among(const QList<ScreenInfo> &screens,
                                                                const Rect &rect)
{
    std::optional<MostOverlappedScreen> best;
    for (qsizetype index = 0; index < screens.size(); ++index) {
        const std::optional<Rect> shared = screens.at(index).frame.intersection(rect);
        const double area = shared ? shared->width() * shared->height() : 0;
        // `!best` admits the first screen even at area 0; areas of 0, 50 and 50 choose index 1.
        if (!best || area > best->area)
            best = MostOverlappedScreen{index, area};
    }
    return best;
}
