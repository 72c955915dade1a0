#pragma once

#include "widgets/opacity/FadedWindow.h"

#include <QtWidgets/QWidget>

class QRegion;
class VirtualDesktops;

// The base of the windows that float over the desktop beside the notes (bubbles, the Spring's
// reveal pill): borderless tool windows that never take focus, show without activating, stay
// on top, are on every desktop and translucent. Where no compositor blends their clear pixels
// they keep to the shape their content draws. One faded to `fadedOutAlpha` or less is ordered
// out by its subclass (FadedWindow). Main thread.
class DesktopFloatPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr double fadedOutAlpha = FadedWindow::fadedOutAlpha;

protected:
    DesktopFloatPanel(VirtualDesktops &desktops, Qt::WindowFlags extraFlags = {});
    // Moves the window, a hidden one's native window at once. Left to the show, the new frame
    // would reach the window system just before the map, and a window manager taking the
    // window over may report back the frame it was made with, which the widget then keeps.
    void moveWindow(const QPoint &topLeft);
    // The window's shape without a compositor; the whole window with one.
    void keepToShape(const QRegion &visibleShape);
    // As above, but with a compositor the window keeps to `blendedShape`, which covers
    // everything drawn, so that clicks beside the drawing reach what lies behind.
    void keepToShape(const QRegion &visibleShape, const QRegion &blendedShape);
};
