#pragma once

#include "model/stacks/StackValues.h"
#include "model/values/Geometry.h"
#include "platform/desktop/windows/WindowStack.h"

#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <optional>

class StackHoverEnvironment;

// What the stack controller keeps of the member hover: the lifted member, its lift flights and
// the window list the hover tests walk.
struct StackHoverRegistry
{
    Point lastMemberHoverCursor;
    QHash<QUuid, StackMemberHoverFrameFlight> memberHoverFrameFlights;
    std::optional<QUuid> hoveredMemberID;
    double hoveredMemberAppliedLift = 0;
    // None: the desktop's own.
    StackHoverEnvironment *environment = nullptr;
    // The window list the hover tests walk, and when it was read (seconds, media time).
    mutable std::optional<WindowStack> windowList;
    mutable std::optional<double> windowListReadAt;
};
