#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// The chrome zones of a note's text view at one moment, in the view's own coordinates: top-left
// origin, y downward, the scroll offset included (the view is as tall as its document). Where
// the pointer makes the note behave like a window (move, resize, title controls) rather than
// like text. Cheap to take; the cursor, the press handling and the window manager read the same
// snapshot, so a press does what the cursor promised.
struct NoteCursorZones
{
    static constexpr double resizeCornerSide = 34;
    static constexpr double leftMarginWidth = 21;
    static constexpr double rightMarginWidth = 12;
    static constexpr double scrolledTopBandHeight = 48;

    // Where a stacked member's title band and strip end, and whether a click there sorts.
    struct StackTitleBand
    {
        double bottom = 0;
        bool customSort = false;
    };

    // The view's bounds (W and H).
    double width = 0;
    double height = 0;
    // The title band at the top of the document: the embedded title's height while there is
    // one, else the text's top inset.
    double titleBandHeight = 0;
    // The top of the visible document once the title band has scrolled away: it moves the
    // window in the band's place.
    std::optional<std::pair<double, double>> scrolledTopBand;
    // Stacks: the custom-sort badge of a column head, and the band that grabs a member.
    std::optional<Rect> customSortBadge;
    std::optional<StackTitleBand> stackTitleBand;
    // The visible parts of the title's close button, badges and gear.
    QList<Rect> titleControls;
    // Where a click edits the title text.
    std::optional<Rect> titleTextHit;

    bool isOverTitleControls(Point viewPoint) const;
    bool isOverTitleText(Point viewPoint) const;
    bool isInResizeCorner(Point viewPoint) const;
    bool isInStackTitleBand(Point viewPoint) const;
    bool isInScrolledTopBand(Point viewPoint) const;
    bool isInSideMargin(Point viewPoint) const;
    // A press here moves the window: the title band, the scrolled-top band, the side margins.
    bool isInWindowDragZone(Point viewPoint) const;

    // The band the scroll offset uncovers: none until the document has scrolled past the title
    // band (with a title that stays shown, past the band's own place in the visible part).
    static std::optional<std::pair<double, double>>
    scrolledTopBandAt(double scrollOffset, double titleBandHeight,
                      std::optional<double> alwaysShownTitleVisibleTop);

    // The stack formulas are written for a window whose origin is bottom-left; these give them
    // turned around once into top-left window coordinates. The badge: centred horizontally,
    // 54 points above the vertical centre of the area under the title band, never reaching into
    // the band; a window without a band height of its own takes 46.75.
    static Rect customSortBadgeRect(double windowWidth, double windowHeight,
                                    std::optional<double> titleBandHeight);
    // The band and member strip at the window's top grab the member: their bottom edge (a
    // window without a band height of its own takes 30).
    static double stackTitleBandBottom(std::optional<double> titleBandHeight,
                                       double memberStripHeight);
};
