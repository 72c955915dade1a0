#pragma once

#include "model/chrome/PeekSide.h"
#include "model/values/Geometry.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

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

// Per display, where a bubble revealed at a screen edge shows, where its edge pill sits and
// where the pointer may reveal it.
struct SpringRevealSpot
{
    Point corner;     // the bubble panel's origin in the display's bottom corner
    Rect zone;        // the pill is centred on it
    Rect trigger;     // the pointer here may reveal the bubble
    Rect screenFrame; // the display's full frame, identifying it

    bool operator==(const SpringRevealSpot &) const = default;
};

// Keeps the notice that a stack is full from showing twice for the same stack, or while one
// is on screen. Stacks are told at most once per run: ids are never removed.
struct StackCapacityNoticeGate
{
    bool isPresenting = false;
    QSet<QUuid> notifiedStackIDs;

    // True when the notice for this refusal may show; it is then presenting until dismissed.
    bool admit(const std::optional<QUuid> &targetStackID)
    {
        if (isPresenting)
            return false;
        if (targetStackID) {
            if (notifiedStackIDs.contains(*targetStackID))
                return false;
            notifiedStackIDs.insert(*targetStackID);
        }
        isPresenting = true;
        return true;
    }
    void dismissed() { isPresenting = false; }
};

// How the edge reveal of the Spring shows.
struct SpringRevealPresentationState
{
    enum class Phase { Inactive, Pill, Spring, HandingOffToPill };
    Phase phase = Phase::Inactive;
    quint64 generation = 0;
};
