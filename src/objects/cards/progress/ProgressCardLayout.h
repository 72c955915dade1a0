#pragma once

#include <QtCore/QRectF>

// The fixed geometry of a progress card, a pure function of its body width w. Coordinates are
// the card's own: the body is (6, 6, w, 122) inside the 6 pt handle margin, y downward.
struct ProgressCardLayout
{
    static constexpr double margin = 6;
    static constexpr double bodyHeight = 122;
    // Widths of text the amount row divides, as measured in the card's fonts.
    struct TextWidths
    {
        double amount = 0;
        double goal = 0;
    };

    QRectF body;
    QRectF header;
    QRectF gear;
    QRectF title;
    QRectF bar;
    QRectF controls;
    QRectF plus;
    QRectF minus;
    QRectF value;

    static ProgressCardLayout forBodyWidth(double width);

    // The amount takes what the goal leaves of the value row; the goal keeps at most 45 % of it.
    std::pair<QRectF, QRectF> amountAndGoal(TextWidths widths) const;
    // The width of the fill for a ratio of amount to goal: none up to 0.0005, else at least 2 pt
    // and at most the bar; none when the ratio is not a number.
    double fillWidth(double ratio) const;
    // The rectangle around the fill's end that the pointer grabs: with the bar label of
    // `labelWidth` inside the fill when it fits there, else after it.
    QRectF grabRect(double fillWidth, double labelWidth) const;
    // Where a press scrubs: from the grab rectangle (never more than 6 pt left of the bar, at
    // least 44 pt wide) to 6 pt past the bar's end.
    QRectF scrubZone(const QRectF &grab) const;
};
