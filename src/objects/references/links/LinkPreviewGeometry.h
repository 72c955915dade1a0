#pragma once

#include "model/values/Geometry.h"

struct FloatingLinkPreview;

// Where a link card lies and where its parts sit in its body. Text-view coordinates, y down;
// the frame's own rules are ReferenceCardGeometry's with ReferenceCardFrame::link().
namespace LinkPreviewGeometry {

inline constexpr double margin = 6;
inline constexpr Size newBody{250, 56};
// The room looked for when a card is inserted.
inline constexpr Size insertionArea{262, 68};
// How far the body may reach past the text column's width.
inline constexpr double widthBeyondLayout = 18;

bool hasCaption(const FloatingLinkPreview &card);

// The body a card is shown at in a column `layoutWidth` wide: its stored size within the
// card's limits, never wider than the column plus 18. The record keeps its own size.
Size bodySize(const FloatingLinkPreview &card, double layoutWidth);

// The parts of a body: the icon tile on the left, the text block, and the column on the right
// with its divider, the open button and the menu button; the text sizes by the body's height.
struct Layout
{
    Rect iconTile;
    Rect textBlock;
    Rect actionColumn;
    Rect divider;
    Rect openButton;
    Rect menuButton;
    double titleSize = 0;
    double secondSize = 0;
    double lineGap = 0;
    // The height the two lines are centred as.
    double textHeight = 0;
    // Text is drawn only in a block this wide.
    static constexpr double narrowestText = 34;
};
Layout layout(const Rect &body);

} // namespace LinkPreviewGeometry
