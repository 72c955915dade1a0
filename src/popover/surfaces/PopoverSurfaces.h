#pragma once

#include <optional>

class QColor;
class QPainter;
class QPalette;
class QRectF;

// The drawing the note popover's face and blocks share: the face's glass, the card behind small
// blocks, the hairline and the two inks of secondary controls. Every corner is continuous.
// SectionCardView, SectionDivider and PopoverFaceBackground paint with these; the popover's rows
// pick their inks here.
namespace PopoverSurfaces {

// Dark appearance: the palette's window colour is dark. Every other scheme counts as light.
bool isDark(const QPalette &palette);

// The card: a faint fill, the tint's wash when given, a hairline border inside the edge and a
// sheen along the top half.
void paintSectionCard(QPainter &painter, const QRectF &bounds, double cornerRadius, bool dark,
                      const std::optional<QColor> &tint);

// The face's second layer, over the blur.
QColor faceTint(bool dark);
// The face's own fill under the tint: see-through over the compositor's blur, opaque where
// nothing blurs behind the window.
QColor faceMaterial(bool dark, bool blurredBehind);
void paintFaceBackground(QPainter &painter, const QRectF &bounds, double cornerRadius, bool dark,
                         bool blurredBehind);

struct DividerStyle
{
    double thickness;
    double darkOpacity;
    double lightOpacity;
    double inset;
};
inline constexpr DividerStyle betweenSections{0.5, 0.08, 0.16, 14};
inline constexpr DividerStyle insideCloseCard{1, 0.07, 0.1, 12};
// Under the popover's header: full width, a little stronger than the hairlines.
inline constexpr DividerStyle underHeader{0.75, 0.18, 0.28, 0};
// Fills the hairline across `bounds`, short of both sides by the style's inset.
void paintDivider(QPainter &painter, const QRectF &bounds, const DividerStyle &style, bool dark);

QColor strongInk(bool dark);
QColor mutedInk(bool dark);

} // namespace PopoverSurfaces
