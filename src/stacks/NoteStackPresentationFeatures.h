#pragma once

// What a stack's chrome panels, its peeked-out members and the hover over its members keep;
// each feature reads and writes only its own group.

#include "model/chrome/ActionRailHoverIntentGate.h"
#include "model/stacks/StackValues.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <optional>

class QWidget;
class StackActionRailPanel;
class StackBarPanel;
class StackBubblePanel;
class StackHandleStripPanel;
class StackHoverTracker;
class StackMemberStripPanel;
class StackTitleEditorPanel;

struct NoteStackChromeState
{
    double chromeScopeChangedAt = 0;
    bool pointerNearPile = false;
    std::optional<Point> stackActionRailCorridorOrigin;
    bool stackActionRailTitleClaimedLastSample = false;
    double catcherApproachRefitAt = 0;
    QPointer<StackBarPanel> stackBarPanel;
    QPointer<StackActionRailPanel> stackActionRailPanel;
    ScheduledWork stackActionRailHideWork;
    quint64 stackActionRailHideGeneration = 0;
    bool stackActionRailIsHiding = false;
    bool stackActionRailPileTransitionPending = false;
    double stackActionRailDragRevealUntil = 0;
    bool stackActionRailYieldingToOtherOwner = false;
    ActionRailHoverIntentGate stackActionRailHoverIntent;
    double stackActionRailValidatedHoverUntil = 0;
    bool stackActionRailMenuTracking = false;
    QPointer<StackHandleStripPanel> handleStripPanel;
    bool barRevealHeldForGlow = false;
    QHash<QUuid, QPointer<StackMemberStripPanel>> memberStripPanels;
    QPointer<StackTitleEditorPanel> titleEditorPanel;
    QPointer<StackBubblePanel> bubblePanel;
    double barRevealGraceUntil = 0;
    bool barRevealSuppressedUntilPointerExit = false;
    bool barHiddenForDrag = false;
    bool stackBarPlacedVertical = false;
};

struct NoteStackPeekState
{
    PeekSide peekedOutSide = PeekSide::Right;
    ScheduledWork peekedOutDragSettleWork;
    QList<QMetaObject::Connection> peekedReleaseMonitors;
    // The button polled while a dragged peeked member waits for its release.
    ScheduledWork peekedReleasePoll;
    QHash<QUuid, QPointer<QWidget>> peekBadgeOverlays;
};

struct NoteStackHoverState
{
    qint64 memberLiftInFlight = 0;
    bool reconcileWaitingForFlights = false;
    bool sealPendingBehindLift = false;
    double memberHoverSuppressedUntil = 0;
    // Owned by the stack; one per member window with a content view.
    QHash<QUuid, QPointer<StackHoverTracker>> hoverTrackers;
};
