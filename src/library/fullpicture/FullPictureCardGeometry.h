#pragma once

#include <QtCore/QRectF>
#include <optional>

// Where the parts of a Full Picture card go on its paper, in the card's coordinates: the
// content column inside the paper's margins, the title row (drawn 7 points up), the divider
// reaching almost to the paper's edges, the body's area, the footer (drawn 3 points up) and the
// badges at the row ends. Lengths are scaled.
struct FullPictureCardGeometry
{
    QRectF paper;
    QRectF column;
    QRectF header;
    std::optional<QRectF> divider;
    QRectF body;
    QRectF footer;

    static FullPictureCardGeometry of(const QRectF &paper, double scale, bool showsDivider,
                                      double footerHeight);

    // The title inside the room kept for `badgeCount` badges on each side.
    QRectF title(int badgeCount, double scale) const;
    // The 14-point boxes of the badges in the title row, leading to trailing: the reminder
    // badge's (when present) and the pin star's (when present).
    QRectF starBox(double scale) const;
    QRectF reminderBox(bool hasStar, double scale) const;
    // The stack badge's circle at the footer's trailing end, and the name's bubble above it.
    QRectF stackBadge(double scale) const;
    static QRectF stackBubble(const QRectF &badge, const QSizeF &bubbleSize, double scale);
};
