#pragma once

#include "model/values/Geometry.h"

#include <QtGui/QImage>
#include <optional>

class QWidget;

// The view's drawing of a rectangle of it (its own coordinates) with its children, at the
// export scale (the image carries it as its device pixel ratio); none when no bitmap could
// be made. For a note's text view the floating images get views for the whole rectangle, not
// only near the visible part, and draw their still pictures; the views made for the picture go
// again afterwards.
std::optional<QImage> captureViewBitmap(QWidget &view, const Rect &rect);
