#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QUuid>
#include <optional>

// Where a note stands in its stack, as the manager's frame recording and desktop moves need to
// know it. Frames are window frames in the design's screen space.
struct StackMemberPlacement
{
    QUuid stackID;
    // Peeked out to a screen side: the window stands on its own for now.
    bool peekedOut = false;
    bool membersShowOnAllDesktops = false;
    // The stack's own level for its members, in place of their notes' flags.
    bool membersFloatOnTop = false;
    bool membersGluedToDesktop = false;
    // The member's place in the pile; none while the stack has not laid it out.
    std::optional<Rect> layoutFrame;
    // Lifted by the hover effect, dragged, or settling after a drag: not where it will stay.
    bool inFlight = false;
    // A compressed stack keeps each member's strip and the frame it expands back to.
    bool compressed = false;
    std::optional<Rect> compressedFrame;
    std::optional<Rect> compressedRestore;
};
