#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <optional>

// The decisions of the card grid's scroll helpers that need no widget: when the scroll bar's
// top inset is worth rewriting, what a mouse press on the grid means, and where to scroll so a
// row shows. Library-window coordinates, y down, in points.
namespace GridScrollMath {

// The scroll bar starts below the window chrome; a difference of half a point or less is left
// alone so a layout pass that finds everything in place writes nothing.
bool scrollerInsetNeedsUpdate(double currentTopInset, double wantedTopInset);

enum class PressButton { Left, Right };

// Where a press landed, as the grid's callers see it.
struct PressSurroundings
{
    // The caller wants clicks on empty space (the stacks pane does, the card grid does not).
    bool reportsBackground = false;
    // The press is inside the area that takes background clicks.
    bool insideBackgroundArea = false;
    // The widget under the press is a scroll bar or a control, or lies inside one.
    bool onScrollBarOrControl = false;
};

struct PressTarget
{
    enum class Kind { None, Card, Background };
    Kind kind = Kind::None;
    QUuid card;

    bool operator==(const PressTarget &) const = default;
};

// A right press on a card names the card; a left one on a card means nothing here. With
// background reporting, a press outside the background area means nothing at all, cards
// included, and one on empty space inside it is a background click unless it hit a scroll bar
// or a control. The press itself always goes on to its normal target.
PressTarget pressTarget(const QHash<QUuid, Rect> &cardFrames, Point press, PressButton button,
                        const PressSurroundings &surroundings);

// The scroll offset that brings the row of the card at `index` fully into view below the
// chrome, or none when the row already shows. The grid's document starts with the chrome
// inset plus its top padding; the offset stays within the document.
std::optional<double> rowRevealOffset(int index, int columns, double topChromeInset,
                                      double visibleTop, double visibleHeight,
                                      double documentHeight);

} // namespace GridScrollMath
