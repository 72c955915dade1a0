/*
 * Tries both sides of the host on each area in turn, then falls back to pinning the panel to an
 * edge.
 */
#include "widgets/pickers/EmojiStickerPickerPlacement.h"

namespace EmojiStickerPickerPlacement {

namespace {

double clampedY(const Rect &host, double height, const Rect &area)
{
    // The upper limit is applied last and wins: a 466-high panel in an area from 0 to 400 gets y =
    // -66, keeping its top at 400.
    return std::min(std::max(host.midY() - height / 2, area.minY()), area.maxY() - height);
}

bool holds(const Rect &area, const Rect &frame)
{
    return frame.minX() >= area.minX() && frame.maxX() <= area.maxX() &&
        frame.minY() >= area.minY() && frame.maxY() <= area.maxY();
}

Rect pinnedToRoomierSide(const Rect &host, Size panel, const Rect &area)
{
    // On a tie the right side wins. The panel may overlap the host here, as no gap is kept.
    const double x =
        area.maxX() - host.maxX() >= host.minX() - area.minX() ? area.maxX() - panel.width : area.minX();
    return {x, clampedY(host, panel.height, area), panel.width, panel.height};
}

} // namespace

Rect frame(const Rect &host, Size panel, const QList<Rect> &areas,
           const std::optional<Rect> &mainVisibleFrame)
{
    for (const Rect &area : areas) {
        const double y = clampedY(host, panel.height, area);
        for (const double x : {host.maxX() + gap, host.minX() - gap - panel.width}) {
            const Rect candidate(x, y, panel.width, panel.height);
            if (holds(area, candidate))
                return candidate;
        }
    }
    if (!areas.isEmpty())
        return pinnedToRoomierSide(host, panel, areas.first());
    return pinnedToRoomierSide(host, panel, mainVisibleFrame.value_or(host));
}

} // namespace EmojiStickerPickerPlacement
