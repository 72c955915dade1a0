#pragma once

#include "model/chrome/PeekSide.h"
#include "model/values/Geometry.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>

// Small values the stack features share.

// One running frame animation of a hovered member; times in seconds of the monotonic clock.
struct StackMemberHoverFrameFlight
{
    QUuid noteID;
    QUuid stackID;
    Rect startFrame;
    Rect targetFrame;
    double startedAt = 0;
    double duration = 0;
};

// The chrome signature of a note in the stacks' layout.
struct StackChromeSig
{
    bool inStack = false;
    bool operator==(const StackChromeSig &) const = default;
};

// A place at a screen edge where hovering reveals the Spring.
struct SpringRevealSpot
{
    Point corner;
    Rect zone;
    Rect trigger;
    Rect screenFrame;
};

// Keeps the notice that a stack is full from showing twice for the same stack.
struct StackCapacityNoticeGate
{
    bool isPresenting = false;
    QSet<QUuid> notifiedStackIDs;
};

// How the edge reveal of the Spring shows.
struct SpringRevealPresentationState
{
    enum class Phase { Inactive, Pill, Spring, HandingOffToPill };
    Phase phase = Phase::Inactive;
    quint64 generation = 0;
};
