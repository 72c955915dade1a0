#pragma once

#include "model/values/Geometry.h"

#include <QtGui/QImage>
#include <optional>

class QPainter;
class QWidget;

// Draws a rectangle of the view (its own coordinates) with its children at the painter's
// origin. For a note's text view the floating images get views for the whole rectangle, not
// only near the visible part, and draw their still pictures; the views made for it go again
// afterwards.
void renderViewForExport(QWidget &view, QPainter &painter, const Rect &rect);

// A transparent bitmap of the rectangle's size at the scale (its device pixel ratio); none past
// the pixel budget or when it could not be made.
std::optional<QImage> transparentExportBitmap(const Rect &rect, double scale);

// The view's drawing of a rectangle of it, as `renderViewForExport`, over transparency at the
// export scale (the image carries it as its device pixel ratio); none when no bitmap could
// be made.
std::optional<QImage> captureViewBitmap(QWidget &view, const Rect &rect);
