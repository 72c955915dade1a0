/*
 * Derives a checklist's colours from one base colour by replacing its alpha, except for the tick,
 * which is dark or white by the base's brightness.
 */
#include "editor/inline/checklists/ChecklistPalette.h"

namespace {

QColor checklistTint(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

} // namespace

ChecklistPalette ChecklistPalette::make(const QColor &base)
{
    const QColor srgb = base.toRgb();
    const double luminance = 0.2126 * srgb.redF() + 0.7152 * srgb.greenF() + 0.0722 * srgb.blueF();
    ChecklistPalette palette;
    palette.fill = checklistTint(srgb, 0.07);
    palette.stroke = checklistTint(srgb, 0.22);
    palette.circleStroke = checklistTint(srgb, 0.65);
    palette.circleFill = checklistTint(srgb, 0.95);
    // The tick lies on the nearly opaque fill: a white base has luminance 1 and gets the dark
    // tick, pure red 0.2126 and the white one.
    palette.checkmark = luminance > 0.55 ? QColor::fromRgbF(0.1f, 0.08f, 0.04f) : QColor(Qt::white);
    palette.textColor = checklistTint(srgb, 0.95);
    palette.textCompletedColor = checklistTint(srgb, 0.5);
    palette.strikethrough = checklistTint(srgb, 0.75);
    return palette;
}
