#include "windows/placement/CurrentScreens.h"

#include "platform/desktop/DisplayNumber.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPointer.h"
#include "windows/placement/NotePlacement.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

std::optional<quint32> displayNumberOf(const ScreenInfo &screen)
{
    return DisplayNumber::forName(screen.name);
}

std::optional<Rect> visibleFrameHolding(const ScreenLayout &layout, const Rect &frame)
{
    if (const std::optional<qsizetype> index =
            NotePlacement::screenIndexForFrame(layout.visibleFrames(), std::nullopt, frame))
        return layout.screens.at(*index).visibleFrame;
    if (const std::optional<ScreenInfo> main = layout.mainScreen())
        return main->visibleFrame;
    return std::nullopt;
}

DisplayFrames displayFramesByNumber(const ScreenLayout &layout)
{
    DisplayFrames frames;
    for (const ScreenInfo &screen : layout.screens) {
        const std::optional<quint32> number = displayNumberOf(screen);
        if (number && !frames.contains(*number))
            frames.insert(*number, screen.frame);
    }
    return frames;
}

ScreenLayout currentScreenLayout()
{
    ScreenLayout layout;
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        if (screen == primary)
            layout.mainIndex = layout.screens.size();
        layout.screens.append(
            {ScreenSpace::frameOf(*screen), ScreenSpace::visibleFrameOf(*screen), screen->name()});
    }
    // Every placement asks for the screens: the pointer is read once per turn where it can be.
    const std::optional<Point> pointer = GlobalPointer::system().location();
    layout.pointer = pointer ? *pointer : ScreenSpace::fromQt(QPointF(QCursor::pos()));
    return layout;
}
