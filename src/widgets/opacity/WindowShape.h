#pragma once

class QRegion;
class QWidget;

// Translucent windows over the desktop: with a compositor their clear pixels blend with what
// lies behind; without one those pixels would show black, so the window keeps to the shape its
// content draws.
namespace WindowShape {

// The visible shape without a compositor; the whole window with one.
void keepTo(QWidget &window, const QRegion &visibleShape);
// As above, but with a compositor the window keeps to `blendedShape`, which covers everything
// drawn, so that clicks beside the drawing reach what lies behind.
void keepTo(QWidget &window, const QRegion &visibleShape, const QRegion &blendedShape);

} // namespace WindowShape
