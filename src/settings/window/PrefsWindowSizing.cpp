/*
 * Computes the window's geometry from plain values, without touching a window or keeping state. A
 * tab's size comes from windowSize, is limited by clampedWindowSize, and then feeds the lock
 * limits and the frame. Frames have y growing upwards, so holding the top edge still means working
 * down from maxY.
 */
#include "settings/window/PrefsWindowSizing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double sizingGeneralMinimumHeight = 480;
constexpr double sizingGeneralHeightCap = 1100;
constexpr double sizingNoScreenHeightLimit = 1076;
constexpr double sizingDividerHeight = 1;
constexpr double sizingBottomSlack = 14;

double sizingFallbackHeight(PrefsTab tab, const PrefsMeasurements &m)
{
    switch (tab) {
    case PrefsTab::DefaultNote:
        return 970;
    case PrefsTab::General:
        return m.cloudSyncPossible ? 934 : 659;
    case PrefsTab::FullPicture:
        return 613;
    case PrefsTab::Appearance:
    case PrefsTab::Displays:
        return 450;
    case PrefsTab::Shortcuts:
        return 530;
    case PrefsTab::Advanced:
        return 934;
    case PrefsTab::About:
        return 569;
    }
    return 450;
}

} // namespace

// With a 60 tab bar, a 28 title bar and 400 of content the height is 60 + 28 + 1 + 23 + 400 + 24 +
// 14 = 550. Rounding up keeps fractional heights from cutting the content.
std::optional<double> PrefsWindowSizing::measuredWindowHeight(double contentHeight,
                                                              const PrefsMeasurements &m)
{
    if (contentHeight <= 0 || !m.tabBarHeight || *m.tabBarHeight <= 0)
        return std::nullopt;
    return std::ceil(*m.tabBarHeight + m.titleBarHeight + sizingDividerHeight + standardTopInset +
                     contentHeight + standardBottomInset + sizingBottomSlack);
}

Size PrefsWindowSizing::windowSize(PrefsTab tab, const PrefsMeasurements &m)
{
    // This tab and About keep their fixed heights even when their content has been measured.
    if (tab == PrefsTab::DefaultNote)
        return Size(wideWidth, sizingFallbackHeight(tab, m));
    if (tab == PrefsTab::About)
        return Size(narrowWidth, sizingFallbackHeight(tab, m));
    // A height the user dragged to wins over the measured one.
    if (tab == PrefsTab::General && m.generalWindowHeight)
        return Size(narrowWidth, *m.generalWindowHeight);
    const std::optional<double> measured = measuredWindowHeight(m.contentHeights[tab.index()], m);
    return Size(narrowWidth, measured.value_or(sizingFallbackHeight(tab, m)));
}

// An 800 high screen allows 776. A screen without height or width leaves that dimension alone, and
// the floor of 1 keeps the height positive on one lower than the margin.
Size PrefsWindowSizing::clampedWindowSize(Size size, const std::optional<Rect> &visibleFrame)
{
    if (visibleFrame && visibleFrame->height() > 0)
        size.height = std::min(size.height, std::max(1.0, visibleFrame->height() - screenMargin));
    // A window wider than its screen would leave its edges, and the tabs with them, off it.
    if (visibleFrame && visibleFrame->width() > 0)
        size.width = std::min(size.width, visibleFrame->width());
    return size;
}

PrefsWindowSizing::LockSizes PrefsWindowSizing::lockSizes(Size target, bool allowsVerticalResize,
                                                          const std::optional<double> &visibleHeight)
{
    if (!allowsVerticalResize)
        return {target, target};
    const double limit =
        std::min(visibleHeight ? std::max(1.0, *visibleHeight - screenMargin) : sizingNoScreenHeightLimit,
                 sizingGeneralHeightCap);
    // Both limits give way to the target, so it always lies between them: a target of 400 on a 900
    // high screen gives 400 to 876, a target of 934 gives 480 to 934.
    return {Size(target.width, std::min(sizingGeneralMinimumHeight, target.height)),
            Size(target.width, std::max(limit, target.height))};
}

Rect PrefsWindowSizing::keptOnScreen(const Rect &frame, const Rect &visibleFrame)
{
    // The left limit is applied last, so it wins when the frame is too wide for both edges.
    const double x = std::max(visibleFrame.minX(),
                              std::min(frame.minX(), visibleFrame.maxX() - frame.width()));
    // Bottom-left space: the top edge is maxY. A frame that leaves at the top or the bottom hangs
    // from the visible top, where its tabs are.
    const bool leaves = frame.minY() < visibleFrame.minY() || frame.maxY() > visibleFrame.maxY();
    // On a screen from 0 to 800, a 600 high frame at -50 moves to 200.
    const double y = leaves ? visibleFrame.maxY() - frame.height() : frame.minY();
    return Rect(x, y, frame.width(), frame.height());
}

Rect PrefsWindowSizing::resizedFrame(const Rect &current, Size target,
                                     const std::optional<Rect> &visibleFrame)
{
    // Half the width change goes to each side: growing from 700 to 1340 at x 300 gives -20, which
    // keptOnScreen then brings back to a screen edge at 0.
    const Rect resized(current.minX() - (target.width - current.width()) / 2,
                       current.maxY() - target.height, target.width, target.height);
    return visibleFrame ? keptOnScreen(resized, *visibleFrame) : resized;
}

Rect PrefsWindowSizing::centredFrame(Size size, const Rect &visibleFrame)
{
    return Rect(visibleFrame.midX() - size.width / 2, visibleFrame.midY() - size.height / 2,
                size.width, size.height);
}

PrefsWindowSizing::TabSwitch PrefsWindowSizing::tabSwitch(PrefsTab from, PrefsTab to,
                                                          Size fromSize, Size toSize)
{
    const bool toWideOrAbout = to == PrefsTab::About || to == PrefsTab::DefaultNote;
    // Equal sizes need no glide, so they switch directly even to About. Leaving About for a narrow
    // tab is direct too; only leaving DefaultNote fades out first.
    if (fromSize == toSize || (!toWideOrAbout && from != PrefsTab::DefaultNote))
        return TabSwitch::direct;
    if (toWideOrAbout)
        return TabSwitch::fadeInAfterResize;
    return TabSwitch::fadeOutFirst;
}
