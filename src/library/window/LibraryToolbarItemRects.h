#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>

class QWidget;

// Finds what of the library's toolbar is on screen, for LibraryTopBarGeometry to measure.
namespace LibraryToolbarItemRects {

// Whether `widget` and each parent up to and including `toolbar` is not hidden, more than 1 %
// opaque (an opacity effect) and not empty.
bool isShownUpTo(const QWidget &widget, const QWidget &toolbar);

// The rects, in `bar`'s coordinates (y downward), of every widget inside `toolbar` that is
// shown up to it. `toolbar` must lie inside `bar`; nothing otherwise.
QList<Rect> shownControlRects(const QWidget &toolbar, const QWidget &bar);

} // namespace LibraryToolbarItemRects
