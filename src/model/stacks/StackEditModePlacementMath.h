#pragma once

#include "model/chrome/PeekSide.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// Where a stack member taken out of its pile to be worked on stands: beside the stack on the
// preferred side if it can, clear of the stack, its action rail and other windows, on the
// stack's display or one adjoining it. The peek-out placement of the stack controller asks it
// (gap 24, 4 columns) and keeps the member's frame when there is no result.
namespace StackEditModePlacementMath {

struct Display
{
    Rect frame;
    Rect visibleFrame;
    bool isHome = false; // the display the stack is on

    bool operator==(const Display &) const = default;
};

struct Obstacle
{
    Rect frame;
    double horizontalClearance = 0;
    double verticalClearance = 0;

    bool operator==(const Obstacle &) const = default;
};

struct Request
{
    Rect sourceFrame;
    Rect stackFootprint;
    Size noteSize;
    QList<Display> displays;
    QList<Obstacle> obstacles;
    PeekSide preferredSide = PeekSide::Right;
    std::optional<Rect> railClearance;
    double horizontalGap = 0;
    int maximumColumns = 0;
};

struct Placement
{
    Rect frame;
    PeekSide side = PeekSide::Right;
    Rect displayFrame;
    // Area shared with the footprint plus area shared with the grown obstacles.
    double overlapArea = 0;

    bool operator==(const Placement &) const = default;
};

// One formed candidate; the order between them decides the placement.
struct Candidate
{
    Rect frame;
    PeekSide side = PeekSide::Right;
    Rect displayFrame;
    Rect displayVisibleFrame;
    bool isHomeDisplay = false;
    double overlapArea = 0;
    bool overlapsFootprint = false;
    double primaryScore = 0;
    double secondaryScore = 0;
    bool isPreferredSide = false;
};

std::optional<Placement> place(const Request &request);
// Moved, never resized, into the visible frame; a side too large keeps a reachable part of it
// (its top, vertically) inside.
Rect clampIntoVisibleFrame(const Rect &frame, const Rect &visibleFrame);
double obstacleOverlapArea(const QList<Obstacle> &obstacles, const Rect &frame);
// Left to right, then bottom to top, then smaller first.
bool rectPrecedes(const Rect &a, const Rect &b);
bool candidatePrecedes(const Candidate &a, const Candidate &b);

} // namespace StackEditModePlacementMath
