/*
 * Takes a snapshot of the connected displays and the pointer, and answers questions about it:
 * which screen is main, which holds the pointer, which visible frame a rectangle belongs to. The
 * answers come from the stored values, so a snapshot does not follow later display changes; call
 * current() again for those. The lookups fall back step by step and return nothing only when no
 * screen fits.
 */
#include "windows/placement/ScreenLayout.h"

#include "platform/desktop/DisplayNumber.h"
#include "platform/desktop/ScreenSpace.h"
#include "windows/placement/NotePlacement.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

std::optional<quint32> ScreenInfo::displayNumber() const
{
    return DisplayNumber::forName(name);
}

std::optional<ScreenInfo> ScreenLayout::mainScreen() const
{
    // The index is checked against the list because a layout can be filled in by hand: with two
    // screens, 0 and 1 are accepted, while -1 or 2 give no main screen.
    if (mainIndex && *mainIndex >= 0 && *mainIndex < screens.size())
        return screens.at(*mainIndex);
    return {};
}

std::optional<ScreenInfo> ScreenLayout::screenUnderPointer() const
{
    for (const ScreenInfo &screen : screens) {
        if (screen.frame.contains(pointer))
            return screen;
    }
    if (auto main = mainScreen())
        return main;
    if (!screens.isEmpty())
        return screens.constFirst();
    return {};
}

QList<Rect> ScreenLayout::frames() const
{
    QList<Rect> result;
    result.reserve(screens.size());
    for (const ScreenInfo &screen : screens)
        result.append(screen.frame);
    return result;
}

QList<Rect> ScreenLayout::visibleFrames() const
{
    QList<Rect> result;
    result.reserve(screens.size());
    for (const ScreenInfo &screen : screens)
        result.append(screen.visibleFrame);
    return result;
}

std::optional<Rect> ScreenLayout::visibleFrameHolding(const Rect &frame) const
{
    // visibleFrames() keeps the order of screens, so an index into its result is also valid for
    // screens.
    if (const std::optional<qsizetype> index =
            NotePlacement::screenIndexForFrame(visibleFrames(), std::nullopt, frame))
        return screens.at(*index).visibleFrame;
    if (const std::optional<ScreenInfo> main = mainScreen())
        return main->visibleFrame;
    return std::nullopt;
}

DisplayFrames ScreenLayout::displayFramesByNumber() const
{
    DisplayFrames frames;
    for (const ScreenInfo &screen : screens) {
        const std::optional<quint32> number = screen.displayNumber();
        // A second insert would overwrite the first in a QHash, so the number is looked up
        // beforehand to let the first screen win.
        if (number && !frames.contains(*number))
            frames.insert(*number, screen.frame);
    }
    return frames;
}

ScreenLayout ScreenLayout::current()
{
    ScreenLayout layout;
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        // The size before the append is the index this screen is about to get: the primary as
        // second in the list is met at size 1, so mainIndex is 1.
        if (screen == primary)
            layout.mainIndex = layout.screens.size();
        layout.screens.append(
            {ScreenSpace::frameOf(*screen), ScreenSpace::visibleFrameOf(*screen), screen->name()});
    }
    layout.pointer = ScreenSpace::fromQt(QPointF(QCursor::pos()));
    return layout;
}
