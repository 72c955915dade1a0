#pragma once

#include "model/stacks/StackDropMath.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"
#include "stacks/bubbles/BubbleDropTarget.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <algorithm>
#include <optional>

class StackGlowPanel;

// One drag of a note window towards a note, a stack or a bubble, from its first move to its
// release: the motion samples, the intent (tracking, dwelling, armed), the glow shown, the bubble
// under the pointer and the release watchers. The stack controller holds at most one; delayed
// work holds it by QPointer.
class StackDropSession final : public QObject
{
    Q_OBJECT

public:
    using Sample = StackDropMath::DragSample;
    using Target = StackDropMath::Target;

    // The release poll's period, the age past which the target list is built anew, and the
    // dwell re-check's lateness after the dwell has lasted long enough.
    static constexpr double releasePollSeconds = 0.05;
    static constexpr double targetCacheSeconds = 0.25;
    static constexpr double dwellArmSeconds = 0.12;
    static constexpr double dwellRecheckLateness = 0.02;
    // How long the pointer rests on one bubble before a release drops into it.
    static constexpr double bubbleArmSeconds = 0.35;
    // From now until the dwell begun at `since` re-checks: just after it has lasted long
    // enough, never sooner than 0.03 s.
    static double dwellRecheckDelay(double since, double now)
    {
        return std::max(since - now + dwellArmSeconds, 0.01) + dwellRecheckLateness;
    }

    StackDropSession(const QUuid &draggedID, const Rect &startFrame, QObject *parent = nullptr)
        : QObject(parent), draggedID(draggedID), startFrame(startFrame)
    {}

    const QUuid draggedID;
    // The dragged window's frame when the session began; a size change means a resize.
    const Rect startFrame;
    StackDropMath::IntentPhase phase;
    // Only the last two remain after each move.
    QList<Sample> samples;
    std::optional<StackDropMath::Candidate> lastCandidate;
    ScheduledWork dwellWork;
    // Stands in for a release the drag's own end never reported.
    ScheduledWork releasePoll;
    QPointer<StackGlowPanel> glowPanel;
    std::optional<QUuid> glowNoteID;
    // A peeked-out member has been clear of its own pile once in this session.
    bool hasClearedOwnPile = false;
    std::optional<QList<Target>> cachedTargets;
    double cachedTargetsAt = 0;
    std::optional<QUuid> layeredBelowID;
    bool draggedAlphaBoosted = false;
    double draggedOriginalAlpha = 1;
    // The bubble under the pointer since `bubbleHoverSince`, and the one lit for the drop.
    std::optional<BubbleDropTarget> bubbleHoverTarget;
    double bubbleHoverSince = 0;
    std::optional<BubbleDropTarget> armedBubbleTarget;
    ScheduledWork bubbleDwellWork;
};
