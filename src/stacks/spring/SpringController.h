#pragma once

#include "model/stacks/EdgeRevealIntentGate.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackValues.h"
#include "model/values/Date.h"
#include "model/values/Geometry.h"
#include "platform/time/FrameTicker.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <memory>
#include <optional>

class ClockChangeMonitor;
class FanBubblePanel;
class FinishAlarm;
class SpringRevealHintPanel;
class SystemSleepMonitor;

// The one record of the Spring's state: the column of docked bubbles at a screen edge, folded
// behind its anchor, snoozed, or hidden until its reveal pill is hovered. The Spring exists
// exactly while `panel` is set. The Spring's operations read and write the fields directly; the
// record's only rule of its own is that pins follow the members: every assignment of the
// member list drops the pins of references it no longer holds. Delayed work follows one rule:
// whoever schedules it raises the generation beside it and captures the value, and the work does
// nothing once they differ; work is cancelled before it is replaced. Times without a unit are
// seconds of the monotonic clock. Owned by the stack controller for its whole life; main thread.
class SpringController final
{
public:
    SpringController();
    ~SpringController();
    SpringController(const SpringController &) = delete;
    SpringController &operator=(const SpringController &) = delete;

    // The anchor bubble; set while the Spring is formed.
    QPointer<FanBubblePanel> panel;
    bool exists() const { return !panel.isNull(); }
    // Folded behind the anchor; a new Spring starts folded.
    bool isCollapsed = false;
    // The user moved the unfolded column by hand (set and cleared with `membersArranged`).
    bool columnUserMoved = false;
    // Members stand where the user put them, not in the column computed from the anchor.
    bool membersArranged = false;
    // The fan bubble's origin when the column was arranged; none without a fan bubble.
    std::optional<Point> fanArrangedOrigin;
    // The column is laid out from its anchor again: neither moved nor arranged by hand.
    void resetArrangement();
    // The arranged homes moved along with a relocated folded anchor for the time being.
    bool arrangedHomesTemporarilyTranslated = false;
    // At a new place: the arrangement goes, and with it the homes carried along.
    void forgetArrangement();
    // The fan bubble leads the column.
    bool includesFan = false;

    // The frame ticker that moves the members trailing the anchor while the column is dragged;
    // made by the first drag with its owner as the context.
    std::optional<FrameTicker> dragTicker;
    double dragLinkLastTimestamp = 0;
    // The anchor's origin at the last tick; none outside a drag.
    std::optional<Point> dragLastAnchor;
    ScheduledWork dragSettleWork;
    quint64 dragSettleGeneration = 0;
    // The anchor origin the column snapped to at release.
    std::optional<Point> dragSnapAnchor;
    bool dragTrailSettling = false;

    // The next idle check of an unfolded Spring that reveals on hover; each check arms the next.
    ScheduledWork autoHideCheck;
    // Hidden by "Hide Spring" until then, a wall-clock date; the alarm ends the hiding. The
    // alarm follows sleep and clock changes only while a snooze is on.
    std::optional<Date> snoozedUntil;
    std::unique_ptr<FinishAlarm> snoozeTimer;
    bool snoozeTimerFollowsTime = false;
    QPointer<SystemSleepMonitor> snoozeSleepMonitor;
    QPointer<ClockChangeMonitor> snoozeClockChanges;
    // The last pointer interaction, from which the idle check measures.
    double lastInteraction = 0;
    // The pointer's distance at the previous idle check; cleared when the checks start.
    std::optional<double> autoHideCursorDistance;
    quint64 idleDimGeneration = 0;
    // Copies of the anchor on the other displays.
    QList<QPointer<FanBubblePanel>> mirrorPanels;

    const QList<SpringMemberRef> &members() const { return m_members; }
    // Column order. Pins of references the new list does not hold are dropped.
    void setMembers(QList<SpringMemberRef> members);
    // Members whose bubble stays where the user put it; always among `members`.
    QList<SpringMemberRef> pinnedMembers;

    QList<SpringMemberRef> arrivalPulseRefs;
    ScheduledWork arrivalPulseWork;
    quint64 arrivalPulseGeneration = 0;
    ScheduledWork arrivalFlourishWork;
    // A new request moves it to the later of this and now plus its delay.
    double arrivalFlourishNotBefore = 0;
    quint64 arrivalFlourishGeneration = 0;
    // Raised by every animated move of Spring bubbles.
    quint64 motionGeneration = 0;
    // Dissolving keeps the fan bubble's remembered place where it stands instead of its corner.
    bool dissolveKeepsFanInPlace = false;

    // Hidden until its pill at a screen edge is hovered.
    bool revealOnHover = false;
    ScheduledWork autoFormationWork;
    double autoFormationNotBefore = 0;
    quint64 autoFormationGeneration = 0;
    // The next pointer poll of the hover reveal; each poll arms the next.
    ScheduledWork revealPoll;
    EdgeRevealIntentGate revealIntentGate;
    bool isRevealedByHover = false;
    SpringRevealPresentationState revealPresentation;
    bool revealHidePending = false;
    quint64 revealHideGeneration = 0;
    // The pointer stood in a reveal spot when the Spring hid; no reopening until it leaves.
    bool revealSuppressReopen = false;
    // A folded Spring shows its column for a moment after an arrival.
    bool flourishActive = false;
    quint64 flourishGeneration = 0;
    // The tour prepares its Spring demonstration: arrivals start no flourish.
    bool tourPreparationActive = false;
    // "Spring is full" is shaking.
    bool shakeActive = false;
    // The shake's frames; made by the first shake with its owner as the context.
    std::optional<FrameTicker> shakeTicker;
    ScheduledWork pendingCleanUpFold;
    quint64 pendingCleanUpFoldGeneration = 0;
    // The anchor's origin at its reveal corner; its centre is 26.6 points right of and above it.
    Point revealCornerOrigin;
    QList<SpringRevealSpot> revealSpots;
    QMetaObject::Connection revealScreenObserver;
    // One pill per reveal spot.
    QList<QPointer<SpringRevealHintPanel>> revealHintPanels;
    bool revealHintTourEmphasis = false;

    // The column order when a reorder drag of a bubble began.
    std::optional<QList<SpringMemberRef>> reorderSnapshot;
    std::optional<SpringBubblePlacementDrag> bubblePlacementDrag;

private:
    QList<SpringMemberRef> m_members;
};
