#pragma once

class QColor;
class QPainter;
class QRectF;

// The soft shadow under a floating checklist panel: its rounded outline blurred by 11 points,
// 2 points lower. Drawn as nine slices of one small blurred tile kept per colour, so a panel
// thousands of points tall costs no more than the part of it being painted.
namespace ChecklistPanelShadow {

inline constexpr double blur = 11;
inline constexpr double offsetY = 2;

// `color` carries the shadow's opacity as its alpha.
void draw(QPainter &painter, const QRectF &outline, double cornerRadius, const QColor &color);

} // namespace ChecklistPanelShadow
