#pragma once

#include "model/objects/cards/ContactActions.h"
#include "model/objects/cards/ReferenceCardGeometry.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>

struct FloatingContactCard;

// Where a contact card lies and where the parts of its body sit: the photo circle, the name
// and detail lines, the action pills and the menu button, in a tall arrangement (pills in a
// row under the details) or a compact one (pills right of the details). Frame or text-view
// coordinates alike, y down; the frame's own rules are ReferenceCardGeometry's.
namespace ContactCardGeometry {

inline constexpr double margin = 6;
// How far the body may reach past the text column's width.
inline constexpr double widthBeyondLayout = 18;
// A body at least this large stacks the pills under the details.
inline constexpr Size smallestTallBody{240, 82};

// The fewest points the card's actions and details need: 160 wide plus 40 for every action
// past two, 48 high plus 17 for every optional detail.
double minimumBodyWidth(const FloatingContactCard &card);
double minimumBodyHeight(const FloatingContactCard &card);

// The body a card is shown at in a text column `layoutWidth` wide: its stored size held
// within its minimum and its maximum, the maximum winning. The record keeps its own size.
Size bodySize(const FloatingContactCard &card, double layoutWidth);
// The frame values for a corner resize of this card in such a column: the minimum its
// details need and a width no more than the column's.
ReferenceCardFrame resizeLimits(const FloatingContactCard &card, double layoutWidth);

// The pills a card offers, in the order they read: an e-mail card's mail pill first, a phone
// card's call and text pills first, the map pill last.
QList<FloatingContactCardAction> pillActions(const FloatingContactCard &card);
// A pill's width with its label showing, for a label of that width.
double naturalPillWidth(double labelWidth);

struct Pill
{
    FloatingContactCardAction action;
    Rect rect;
};

struct ActionLayout
{
    // Left to right in the tall arrangement, right to left in the compact one; pills that do
    // not fit are left out.
    QList<Pill> pills;
    Rect menuButton;
    bool showsLabels = false;
};

bool isTall(const Rect &body);
// The pills of `actions` (with their natural widths, in the same order) and the menu button.
ActionLayout actionLayout(const Rect &body, const QList<FloatingContactCardAction> &actions,
                          const QList<double> &naturalWidths);
// The square of the photo circle: near the body's left edge, 30 to 44 points a side, centred
// in the part above the pills in the tall arrangement.
Rect avatarRect(const Rect &body);
// Where the name and the detail lines go.
Rect textRect(const Rect &body, const ActionLayout &layout);

// The type sizes of the name and detail lines in a text area, and where the name starts.
struct TextBlock
{
    double nameSize = 0;
    double detailSize = 0;
    double gap = 0;
    // From the text area's top.
    double top = 0;
    // Text is drawn only in an area this wide.
    static constexpr double narrowestText = 34;
};
TextBlock textBlock(const Rect &textArea, qsizetype detailLineCount);
// How many of the detail lines, at these sizes, end within the text area under the name: a
// line past its bottom would run into the pills, and is left out (the menu still copies it).
qsizetype fittingDetailLines(const Rect &textArea, const TextBlock &block,
                             const QList<double> &lineSizes);

} // namespace ContactCardGeometry
