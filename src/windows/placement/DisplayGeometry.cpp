/*
 * Matches screens with display numbers and measures how far a display has moved between two
 * arrangements. The screen lookups fall through ordered choices and return at the first that fits.
 * The shift is found by choosing a display in the stored arrangement, then looking up the same
 * number in the current one.
 */
#include "windows/placement/DisplayGeometry.h"

#include "model/placement/NotePlacement.h"

#include <algorithm>

namespace DisplayGeometry {

void sortDisplayNumbers(QList<quint32> &numbers)
{
    std::sort(numbers.begin(), numbers.end());
}

std::optional<ScreenInfo> screenForDisplayNumbers(const ScreenLayout &layout,
                                                  const QSet<quint32> &numbers)
{
    // A missing screen and a screen without a number both count as not listed.
    const auto isListed = [&numbers](const std::optional<ScreenInfo> &screen) {
        const std::optional<quint32> number = screen ? displayNumberOf(*screen) : std::nullopt;
        return number && numbers.contains(*number);
    };
    const std::optional<ScreenInfo> underPointer = layout.screenUnderPointer();
    if (isListed(underPointer))
        return underPointer;
    const std::optional<ScreenInfo> main = layout.mainScreen();
    if (isListed(main))
        return main;
    for (const ScreenInfo &screen : layout.screens) {
        if (isListed(screen))
            return screen;
    }
    if (main)
        return main;
    if (!layout.screens.isEmpty())
        return layout.screens.constFirst();
    return underPointer;
}

std::optional<QString> displayNameForFrame(const ScreenLayout &layout, const Rect &frame)
{
    const Point midpoint{frame.midX(), frame.midY()};
    // The midpoint is tried on every screen before mere overlap, so a later screen holding the
    // midpoint beats an earlier one the frame only touches.
    for (const ScreenInfo &screen : layout.screens) {
        if (screen.frame.contains(midpoint))
            return screen.name;
    }
    for (const ScreenInfo &screen : layout.screens) {
        if (screen.frame.intersects(frame))
            return screen.name;
    }
    return std::nullopt;
}

std::optional<Point> displayShiftForFrame(const DisplayFrames &stored,
                                          const DisplayFrames &current, const Rect &frame)
{
    QList<quint32> numbers = stored.keys();
    // Hash keys come in no fixed order; sorting makes the list handed to screenIndexForFrame the
    // same for equal arrangements.
    sortDisplayNumbers(numbers);
    QList<Rect> frames;
    frames.reserve(numbers.size());
    for (const quint32 number : std::as_const(numbers))
        frames.append(stored.value(number));
    const std::optional<qsizetype> index =
        NotePlacement::screenIndexForFrame(frames, std::nullopt, frame);
    if (!index)
        return std::nullopt;
    // `frames` was filled in the order of `numbers`, so the index fits both.
    const quint32 number = numbers.at(*index);
    const auto now = current.constFind(number);
    if (now == current.cend())
        return std::nullopt;
    const Rect was = stored.value(number);
    if (now->origin == was.origin)
        return std::nullopt;
    // A display whose origin went from (1440, 0) to (1920, 0) gives a shift of (480, 0).
    return Point{now->minX() - was.minX(), now->minY() - was.minY()};
}

} // namespace DisplayGeometry
