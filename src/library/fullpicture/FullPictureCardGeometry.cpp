/*
 * Computes a card's layout as plain rectangles, with no widgets involved. The factory works down
 * from the top of the content column and up from its bottom, and gives the body what is left
 * between. The other methods derive the title and badge boxes from the header and footer it
 * stored, so they need the same scale that it was given.
 */
#include "library/fullpicture/FullPictureCardGeometry.h"

#include "model/previews/FullPictureCardRules.h"

#include <algorithm>

namespace {

constexpr double cardColumnTop = 17, cardColumnSide = 16, cardColumnBottom = 9;
constexpr double cardColumnSpacing = 8;
constexpr double cardHeaderHeight = 26, cardHeaderLift = 7;
constexpr double cardHeaderGapWithoutDivider = 12, cardHeaderGapAboveDivider = -8;
constexpr double cardDividerHeight = 0.5, cardDividerReach = 15, cardDividerGap = 6;
constexpr double cardFooterLift = 3;
constexpr double cardBadgeSide = 14, cardBadgeSpacing = 4;
constexpr double cardStackBadgeSide = 22, cardStackBadgeShiftRight = 7, cardStackBadgeLift = 1.5;
constexpr double cardStackBubbleLift = 28;

} // namespace

// The constants are multiplied by the scale here, but footerHeight is used as it comes and must
// already be scaled.
FullPictureCardGeometry FullPictureCardGeometry::of(const QRectF &paper, double s,
                                                    bool showsDivider, double footerHeight)
{
    FullPictureCardGeometry g;
    g.paper = paper;
    g.column = paper.adjusted(cardColumnSide * s, cardColumnTop * s, -cardColumnSide * s,
                              -cardColumnBottom * s);
    const double left = g.column.left(), width = g.column.width();
    // The lift moves only the drawn row; what follows still counts from the column's top.
    g.header = QRectF(left, g.column.top() - cardHeaderLift * s, width, cardHeaderHeight * s);
    // At scale 1 the body starts 26 + 12 + 8 = 46 below the column's top without a divider. With
    // one, the line sits at 26 - 8 + 8 = 26 and the body at 26 + 14.5 = 40.5.
    double y = g.column.top() + cardHeaderHeight * s +
               (showsDivider ? cardHeaderGapAboveDivider : cardHeaderGapWithoutDivider) * s +
               cardColumnSpacing * s;
    if (showsDivider) {
        // The column is inset 16 and the line reaches 15 back out, which leaves 1 point at each
        // paper edge.
        g.divider = QRectF(left - cardDividerReach * s, y, width + 2 * cardDividerReach * s,
                           cardDividerHeight * s);
        y += (cardDividerHeight + cardDividerGap + cardColumnSpacing) * s;
    }
    const double footerTop = g.column.bottom() - footerHeight;
    g.footer = QRectF(left, footerTop - cardFooterLift * s, width, footerHeight);
    // Measured from the footer's unlifted top, so 8 - 3 = 5 points show between them. On paper too
    // short for everything the height stops at 0 instead of going negative.
    g.body = QRectF(left, y, width, std::max(0.0, footerTop - cardColumnSpacing * s - y));
    return g;
}

QRectF FullPictureCardGeometry::title(int badgeCount, double s) const
{
    const double margin = FullPictureCardRules::titleSideMargin(badgeCount, s);
    return header.adjusted(margin, 0, -margin, 0);
}

QRectF FullPictureCardGeometry::starBox(double s) const
{
    const double side = cardBadgeSide * s;
    return QRectF(header.right() - side, header.center().y() - side / 2, side, side);
}

QRectF FullPictureCardGeometry::reminderBox(bool hasStar, double s) const
{
    const QRectF star = starBox(s);
    // With a star the box moves 14 + 4 = 18 points left; without one it takes the star's place.
    return hasStar ? star.translated(-(star.width() + cardBadgeSpacing * s), 0) : star;
}

QRectF FullPictureCardGeometry::stackBadge(double s) const
{
    const double side = cardStackBadgeSide * s;
    return QRectF(footer.right() - side + cardStackBadgeShiftRight * s,
                  footer.center().y() - side / 2 - cardStackBadgeLift * s, side, side);
}

QRectF FullPictureCardGeometry::stackBubble(const QRectF &badge, const QSizeF &bubbleSize, double s)
{
    // Right edges align, and the bubble's bottom is 28 above the badge's bottom, thus 6 above the
    // top of a 22-point badge.
    return QRectF(badge.right() - bubbleSize.width(),
                  badge.bottom() - bubbleSize.height() - cardStackBubbleLift * s,
                  bubbleSize.width(), bubbleSize.height());
}
