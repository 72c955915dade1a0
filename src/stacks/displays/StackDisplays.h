#pragma once

#include "model/stacks/saved/StackDisplayHomeSnapshot.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUuid>

class NoteStack;
class StackRoom;
struct ScreenInfo;

// Stacks following the displays: a pile moved with its display, sent home when a lost display
// returns, pulled back onto one when off every display, and gathered onto a screen on request.
// Reaches the stacks and the features beside them through StackRegistry. Main thread only.
class StackDisplays final : public QObject
{
public:
    explicit StackDisplays(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // The stack moves as a whole, without animation: its members' layout frames become
    // `columnFrames` (a member missing there loses its frame), its peek frames become
    // `peekFrames`, the windows follow, and the moves the system reports are dropped.
    void applyStackPlacement(const QHash<QUuid, Rect> &columnFrames,
                             const QHash<QUuid, Rect> &peekFrames, NoteStack &stack);
    // Each stack follows its display when it moves, goes home when its lost display returns
    // (the preference allowing) and is pulled back onto a display when off every one. Busy
    // stacks are retried 0.35 s later, at most 20 times after a display change; then they are
    // skipped, with their flight counts brought down to the flights still running. Bubbles
    // then leave the displays that are gone and go back to those that returned.
    void followDisplayChange();
    void relocateStacksForDisplayChange();
    static constexpr int maximumDisplayRelocationRetries = 20;
    int displayRelocationRetries = 0;
    ScheduledWork stackDisplayRelocationRetryWork;
    // Where each stack stood before a display change moved it away, by stack id, to go back
    // to when the display returns; a stack the user moves or changes meanwhile forgets it.
    QHash<QUuid, StackDisplayHomeSnapshot> displacedStackDisplayHomes;
    // Keeps where the stack stands now as its display home; the first one recorded stays.
    void recordStackDisplayHome(NoteStack &stack);
    // Each expanded stack that is not busy takes the next slot of the gather cascade on the
    // screen, dragged-away peeked members one of their own; returns the next free slot.
    void gatherStacks(const ScreenInfo &screen, int placedNotes);
    int gatherStacksOntoScreen(const ScreenInfo &screen, int firstSlot);
    // Dragged, settling a drag, flying (other than hover lifts) or a member being resized.
    bool isStackBusyForPlacement(const NoteStack &stack) const;
    // Brings the stack's flight counts down to what its running flights hold (hover lifts,
    // member windows' flights, a pending resize drain); true when a count leaked.
    bool releaseLeakedFlightCounts(NoteStack &stack);
};
