/*
 * Answers questions about a snapshot of the displays, returning copies rather than references into
 * it. The pointer lookup falls back through mainScreen, so an empty result from it means there are
 * no screens.
 */
#include "model/values/ScreenLayout.h"

std::optional<ScreenInfo> ScreenLayout::mainScreen() const
{
    // The index is stored apart from the list, so it is checked against the list's size before
    // use.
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
    // Entry i belongs to screens[i].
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
