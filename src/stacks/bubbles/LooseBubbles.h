#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

class NoteStack;
class StackBubblePanel;
class StackBubbles;

// A note or stack bubble that stands on the desktop by itself: its panel, the origin it is
// remembered at when it has one, and how a new origin is remembered.
struct LooseBubble
{
    StackBubblePanel *panel;
    std::optional<Point> remembered;
    std::function<void(Point)> remember;
    // The stack whose bubble it is; none for a note's.
    const NoteStack *stack = nullptr;

    // Where it stands: the remembered origin, else its panel's.
    Point origin() const;
};

// Note bubbles in the map's order, then stack bubbles in the stacks' order; the bubbles the
// Spring carries along are left out, a member pinned to the desktop is not.
QList<LooseBubble> looseBubbles(StackBubbles &owner);
