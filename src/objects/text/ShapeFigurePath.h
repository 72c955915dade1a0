#pragma once

#include "model/objects/FloatingShape.h"

#include <QtGui/QPainterPath>

// The outline of a figure drawn in a rectangle; for a sticker, the rounded rectangle its label
// would be clipped to.
namespace ShapeFigurePath {

QPainterPath path(FloatingShapeKind kind, const QRectF &rect);

} // namespace ShapeFigurePath
