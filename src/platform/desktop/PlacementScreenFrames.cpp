/*
 * Ranks screen areas for a window by how much of its frame each screen holds. The window's own
 * screen is picked by its full frame, while the areas returned are the visible ones.
 */
#include "platform/desktop/PlacementScreenFrames.h"

#include "platform/desktop/ScreenSpace.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <algorithm>

namespace PlacementScreenFrames {

namespace {

// Negative width or height means a gap between the two; both are tested, since two negatives would
// multiply to a positive area.
double overlapArea(const Rect &a, const Rect &b)
{
    const double width = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const double height = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return width > 0 && height > 0 ? width * height : 0;
}

} // namespace

std::optional<qsizetype> screenOf(const Rect &windowFrame, const QList<Screen> &screens)
{
    std::optional<qsizetype> best;
    double bestArea = 0;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const double area = overlapArea(windowFrame, screens[i].frame);
        // Strictly greater: on a tie the earlier screen wins, and a screen that only touches the
        // frame's edge, area 0, is not chosen.
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

QList<Rect> ordered(const Rect &windowFrame, const QList<Screen> &screens)
{
    QList<Rect> frames;
    const std::optional<qsizetype> own = screenOf(windowFrame, screens);
    if (own)
        frames.append(screens[*own].visibleFrame);
    // Comparing frames leaves out the window's own screen, already first, along with its mirrors.
    // Without an own screen all are listed.
    for (const Screen &screen : screens)
        if (!own || screen.visibleFrame != frames.first())
            frames.append(screen.visibleFrame);
    return frames;
}

QList<Rect> forWindow(const Rect &windowFrame)
{
    QList<Screen> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append({ScreenSpace::frameOf(*screen), ScreenSpace::visibleFrameOf(*screen)});
    return ordered(windowFrame, screens);
}

} // namespace PlacementScreenFrames
