#pragma once

#include "objects/code/CodeBlockGeometry.h"

#include <QtCore/QRectF>
#include <array>
#include <optional>

// Where the parts of a code or text block's card lie in its view (widget coordinates, y down):
// the body is the view inset by the 30-pt margin, the card the body above its caption band,
// the handles sit on the card's corners and the footer controls run right to left along its
// bottom edge.
namespace CodeBlockCardGeometry {

inline constexpr double handleSide = 12;
inline constexpr double handleHitGrowth = 10;
inline constexpr double controlSide = 16;
inline constexpr double controlSpacing = 24;
inline constexpr double moveStripHeight = 30;
inline constexpr double minimumCardWidth = 220;
inline constexpr double minimumCardHeight = 90;
// The preview's line height (13 pt at 1.3).
inline constexpr double previewLineHeight = 16.9;

struct Input
{
    QRectF body;
    bool hasCaption = false;
    bool hasFootnote = false;
    bool hasReminder = false;
};

struct Layout
{
    QRectF body;
    QRectF card;
    QRectF caption;
    std::array<QRectF, 4> handles; // by Corner
    QRectF menu;
    QRectF copy;
    std::optional<QRectF> footnote;
    std::optional<QRectF> reminder;
};

Layout layout(const Input &input);
// The rectangle grown by `by` on every side: the footer controls' hot and press areas.
QRectF grown(const QRectF &rect, double by);
// The handle whose hit zone (its square grown by 10) holds the point.
std::optional<Corner> handleAt(const Layout &layout, const QPointF &point);
// A text block's title line: the shown title's width, or the whole width while it is edited.
QRectF titleRect(const QRectF &body, double shownTitleWidth, bool editing);
// The title's zone for presses and the I-beam: the title grown by 4 across and 5 down.
QRectF titleHitRect(const QRectF &title);
QRectF moveStrip(const QRectF &body);

// The preview lines a card face of that height holds, at least 1.
int maxPreviewLines(double cardHeight, bool textBlock);
// The card a corner drag proposes from the card at the press (the record's rectangle) and
// the pointer's travel: at least 220 × 90, about the centre when symmetric, else with the
// opposite corner fixed.
QRectF resizedCard(const QRectF &start, Corner corner, QPointF travel, bool symmetric);
// How much of the note's opacity the card is drawn with.
double pressFactor(bool pressed, bool hovering, bool dragging, bool resizing, bool hoveringHandle);

} // namespace CodeBlockCardGeometry
