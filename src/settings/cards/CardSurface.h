#pragma once

class QPainter;
class QPalette;
class QRectF;

// The surface every preferences card stands on: a soft shadow below it, the faint fill over
// the window colour, a lit upper rim that fades out by the middle (seen only when dark) and a
// hairline outline, in the light or dark variant.
namespace CardSurface {

void paint(QPainter &painter, const QRectF &card, const QPalette &palette, bool dark,
           double shadowBlur);

} // namespace CardSurface
