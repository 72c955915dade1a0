#pragma once

#include "widgets/painting/RoundedRectShadow.h"

#include <QtGui/QColor>

class QPainter;
class QRectF;

// How the conflict banner's card is drawn in each appearance: a translucent fill of the
// window's shade that lets the cards behind show faintly, a 1-point hairline over it, and a
// soft shadow of the card alone (none under the fill), 2 points down with a blur of 8.
namespace ConflictCopyBannerLook {

inline constexpr RoundedRectShadow::Shape shadowShape{8, 10, {0, 2}};

QColor fill(bool isDark);
// White at 0.09 (dark) or black at 0.1 (light).
QColor border(bool isDark);
// Black at 0.35 (dark) or 0.12 (light).
double shadowOpacity(bool isDark);
QColor text(bool isDark);

// The fill and the hairline, filling `card`.
void paintCard(QPainter &painter, const QRectF &card, bool isDark);
// The shadow around `card`, left out under the card itself.
void paintShadow(QPainter &painter, const QRectF &card, bool isDark);

} // namespace ConflictCopyBannerLook
