#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QRectF>
#include <QtCore/QString>

class QPainter;
struct NoteRecord;

// The hex that a note's title glyphs take: its valid custom text colour, else the text colour
// of its custom colour's theme, else in dark mode its colour's dark accent, else its colour's
// text colour.
QString badgeAccentHex(const NoteRecord &note);

// One status badge of a note's title cluster: a bold symbol in a faint circle that brightens
// while the pointer is over it. `hover` runs from 0 (at rest) to 1 (hovered) so the look can
// ease between the two.
struct StatusBadgeLabel
{
    QString glyph;
    double glyphSize = 11;
    bool titleShown = false;
    QString baseHex; // any text; malformed hex draws mid grey
    double restingAlpha = 1;
    double hoverAlpha = 1;
    bool isDark = false; // the note's paper is dark

    bool operator==(const StatusBadgeLabel &) const = default;

    static constexpr double frameSide = 28;
    static constexpr double boxSide = 20;

    double glyphAlpha(double hover) const;
    Rgb glyphColor(double hover) const;
    Rgb ringColor(double hover) const;
    Rgb circleFill(double hover) const;
    // The 20-point box of the symbol and its circle within a 28-point frame.
    QRectF box(const QRectF &frame) const;
    // Only the circle inscribed in the frame takes the pointer.
    static bool hitTest(const QRectF &frame, const QPointF &point);

    void paint(QPainter &painter, const QRectF &frame, double hover) const;
};
