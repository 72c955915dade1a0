#pragma once

#include "model/objects/FloatingShape.h"
#include "model/values/Geometry.h"

class MirvoTextView;
class ShapeHosting;

// Newly inserted figures and emoji stickers: their records (a new identifier, filled, line
// width 2, following the note's colour) and their place in the note.
namespace InsertedShapes {

inline constexpr double stickerSide = 112;

// An arrow is 150 × 64 points, every other figure 120 × 90.
FloatingShape figure(FloatingShapeKind kind);
// The sticker takes its fitted size, kept within 1 … 100,000 (120 × 90 when not a positive
// finite number), the border and text wrapping as the picker's switches say.
FloatingShape sticker(const QString &emoji, const Size &fitted, bool borderEnabled,
                      bool behindText);
// Moves the record to the origin: a coordinate that is not finite falls back to 0, any other
// is kept within ±1,000,000.
void place(FloatingShape &record, const Point &origin);
// Places the record at a free spot of the visible text, its handles' margin included, and
// adds it to the note's shapes as one step.
void addAtFreeSpot(MirvoTextView &textView, ShapeHosting &shapes, FloatingShape record,
                   const QString &actionName);

} // namespace InsertedShapes
