#pragma once

#include <QtCore/QRectF>

class QPainter;
class QString;
struct Rgb;

// The pill at a desktop bubble's upper right: a plate in the accent, rounded to its height,
// holding the bubble's count or a symbol centred in the ink that stands out from the accent.
// In the bubble view's coordinates (top-left origin).
namespace BubblePill {

inline constexpr double cornerRadius = 10;

// Wide enough for content of `contentWidth` points, and never narrower than it is high.
QRectF frame(double contentWidth);
double countWidth(const QString &count);
void paintPlate(QPainter &painter, const QRectF &frame, const Rgb &accent);
void paintCount(QPainter &painter, const QRectF &frame, const Rgb &accent, const QString &count);

} // namespace BubblePill
