#pragma once

#include <QtCore/QRectF>
#include <QtGui/QFont>
#include <optional>

// A tally's capsule for a font of `points` size and its count: a minus button, the number and
// a plus button, each button's zone widened by 4 on both sides for the pointer.
namespace TallyGeometry {

enum class Zone { Minus, Number, Plus };

// The font the count is drawn and typed in: medium, max(points × 0.86, 10).
QFont numberFont(double points);
// The font of the minus and plus signs: semibold, max(points × 0.72, 9).
QFont signFont(double points);
// ceil(max(points × 0.72, 9)) + 2.
double buttonWidth(double points);
// The count's digits measured in the number font, rounded up, plus 14.
double numberWidth(qint64 count, double points);
double width(qint64 count, double points);

struct Zones
{
    QRectF minus;
    QRectF number;
    QRectF plus;
};
// Relative to the capsule's top-left corner.
Zones zones(qint64 count, double points, double height);
std::optional<Zone> zoneAt(const Zones &zones, const QPointF &local);

} // namespace TallyGeometry
