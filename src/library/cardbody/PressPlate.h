#pragma once

class QPainter;
class QRectF;

namespace PressPlate {

// The faint plate of the primary label colour behind a pressed button of a card body, at
// `pressedAmount` from 0 (released, nothing drawn) to 1.
void draw(QPainter &painter, const QRectF &area, double pressedAmount, bool darkAppearance);

} // namespace PressPlate
