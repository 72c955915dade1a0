/*
 * Takes a snapshot of the connected displays and the pointer, with Qt's coordinates converted
 * through ScreenSpace. Nothing is cached, so a call sees the screens as Qt lists them at that
 * moment, and a layout kept by the caller does not follow later changes.
 */
#include "platform/desktop/DisplayLayout.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPointer.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace DisplayLayout {

ScreenInfo infoOf(const QScreen &screen)
{
    return {ScreenSpace::frameOf(screen), ScreenSpace::visibleFrameOf(screen), screen.name()};
}

ScreenLayout current(const GlobalPointer &pointer)
{
    ScreenLayout layout;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens()) {
        // Read before the append, the list's size is the index this screen is about to get.
        if (screen == primary)
            layout.mainIndex = layout.screens.size();
        layout.screens.append(infoOf(*screen));
    }
    layout.pointer = pointerLocation(pointer);
    return layout;
}

Point pointerLocation(const GlobalPointer &pointer)
{
    if (const std::optional<Point> location = pointer.location())
        return *location;
    // QCursor answers in Qt's coordinates, so unlike the location above it needs converting.
    return ScreenSpace::fromQt(QPointF(QCursor::pos()));
}

QScreen *named(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace DisplayLayout
