/*
 * Lets tests watch and steer a bubble without a real owner: calls are noted in public lists and
 * counters, and questions are answered from public fields that a test sets beforehand. Taps and
 * hover delays are both measured on the scheduler passed in, so they move only when the test
 * advances it. The switches start off, so a test turns on just the behaviour it needs.
 */
#pragma once

#include "model/stacks/SpringMemberRef.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/bubbles/StackBubbleViewOwner.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <QtWidgets/QMenu>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// A bubble's owner that records what the bubble asks of it. Taps within half a second make a
// double click; hover is held off until `hoverSuppressedUntil` on the scheduler's clock. With
// `springColumnEdge` set there is a Spring whose column holds the panel origins left of it,
// within 20 points or the slack asked for, its slots 64 points apart.
class FakeBubbleOwner final : public StackBubbleViewOwner
{
public:
    // Only a reference is kept, so the scheduler must outlive this owner.
    explicit FakeBubbleOwner(ManualScheduler &scheduler) : m_scheduler(scheduler) {}

    // At most one note at a time counts as a member, and a stack never does, whatever its id.
    bool isSpringMember(const SpringMemberRef &member) const override
    {
        return !member.isStack() && member.id() == springNoteID;
    }
    bool isNoteWindowOnScreen(const QUuid &noteID) const override
    {
        return noteID == onScreenNoteID;
    }
    void configureStackBubbleView(QObject &stack) override { configuredStacks.append(&stack); }
    void configureNoteBubbleView(const QUuid &noteID) override { configuredNotes.append(noteID); }

    void expandNoteBubble(const QUuid &noteID) override { expandedNotes.append(noteID); }
    void toggleStackCollapse(QObject &stack) override { toggledStacks.append(&stack); }
    // Each tap is stored, fresh or not, so the next one is measured from it: taps at 0, 0.4 and
    // 0.8 s give true, false, false. The first tap is fresh, and so is one exactly 0.5 s after the
    // last.
    bool isFreshTap() override
    {
        const double now = seconds();
        const bool fresh = !lastTap || now - *lastTap >= 0.5;
        lastTap = now;
        return fresh;
    }
    // The second argument is ignored; without a clamp function the wanted point comes back
    // unchanged.
    Point clampedBubbleOrigin(Point wanted, Point) const override
    {
        return clamp ? clamp(wanted) : wanted;
    }
    void updateBubbleDragTarget(const std::optional<QUuid> &, QObject *) override
    {
        ++dragTargetUpdates;
    }
    void clearBubbleDragTarget() override { ++dragTargetClears; }
    // The note is recorded even when dropsOnTarget is false, so a test can see a refused drop too.
    // A drop without a note id leaves no record.
    bool dropDraggedBubble(const std::optional<QUuid> &noteID, QObject *) override
    {
        if (noteID)
            droppedNotes.append(*noteID);
        return dropsOnTarget;
    }
    void noteBubbleDidMove(const QUuid &noteID) override { movedNotes.append(noteID); }
    void showNoteBubbleMenu(const QUuid &noteID, StackBubbleView &) override
    {
        noteMenus.append(noteID);
    }
    // The caller owns the returned menu. Without a factory it gets null, meaning there is no menu
    // to show.
    std::unique_ptr<QMenu> stackBubbleMenu(QObject &) override
    {
        return makeStackMenu ? makeStackMenu() : nullptr;
    }
    void setBubbleMenuTracking(bool tracking) override { menuTracking = tracking; }
    // Turns negative once the time has passed: with the default of 0 and the clock at 5 s it
    // returns -5.
    double bubbleHoverSuppressionLeft() const override { return hoverSuppressedUntil - seconds(); }
    void removeBubble(const SpringMemberRef &member) override
    {
        removedFromSpring.append(member);
    }
    bool isSpringPinned(const SpringMemberRef &) const override { return springPinned; }
    void settleSpringForInteraction() override { ++springWakes; }
    // Only x counts, and the limit itself is inside. With the edge at 100 the zone reaches x 120
    // by default, or x 100 with a slack of 0. Without an edge nothing is caught.
    bool isInSpringCatchZone(Point origin, std::optional<double> slack) const override
    {
        return springColumnEdge && origin.x <= *springColumnEdge + slack.value_or(20);
    }
    std::optional<double> springSlotSpacing() const override
    {
        return springColumnEdge ? std::optional(64.0) : std::nullopt;
    }
    // Tied to the same field as the catch zone and the slot spacing, so one assignment turns on
    // the whole column, for whichever member is asked about.
    bool canReorderDockedMember(const SpringMemberRef &) const override
    {
        return springColumnEdge.has_value();
    }
    void reorderDockedMember(const SpringMemberRef &, Point origin) override
    {
        columnDrags.append(origin);
    }
    void snapDockedMemberHome(const SpringMemberRef &member) override
    {
        returnedToSlot.append(member);
    }
    bool isPlacingSpringBubble(const SpringMemberRef &) const override { return placing; }
    // Also ends the placement, so isPlacingSpringBubble answers false from then on.
    void cancelSpringBubblePlacement() override
    {
        placing = false;
        ++placementCancels;
    }
    bool hasSpringReorderSnapshot() const override { return reorderSnapshot; }
    // Drops the snapshot without counting it, while finishSpringReorder counts and drops it. This
    // tells an abandoned reorder from a finished one.
    void clearSpringReorderSnapshot() override { reorderSnapshot = false; }
    void finishSpringReorder() override
    {
        ++reorderCommits;
        reorderSnapshot = false;
    }

    // Seconds on the scheduler's monotonic clock. hoverSuppressedUntil has to be given on this
    // same scale.
    double seconds() const
    {
        return std::chrono::duration<double>(m_scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }

    QUuid springNoteID;
    QUuid onScreenNoteID;
    // Plain addresses for comparing; the stacks are not owned and may be gone while their entries
    // remain.
    QList<QObject *> configuredStacks;
    QList<QUuid> configuredNotes;
    QList<QUuid> expandedNotes;
    QList<QObject *> toggledStacks;
    std::optional<double> lastTap;
    std::function<Point(Point)> clamp;
    int dragTargetUpdates = 0;
    int dragTargetClears = 0;
    bool dropsOnTarget = false;
    QList<QUuid> droppedNotes;
    QList<QUuid> movedNotes;
    QList<QUuid> noteMenus;
    std::function<std::unique_ptr<QMenu>()> makeStackMenu;
    bool menuTracking = false;
    double hoverSuppressedUntil = 0;
    QList<SpringMemberRef> removedFromSpring;
    std::optional<double> springColumnEdge;
    bool springPinned = false;
    int springWakes = 0;
    QList<Point> columnDrags;
    QList<SpringMemberRef> returnedToSlot;
    bool reorderSnapshot = false;
    int reorderCommits = 0;
    bool placing = false;
    int placementCancels = 0;

private:
    ManualScheduler &m_scheduler;
};
