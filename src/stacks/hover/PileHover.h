#pragma once

#include "model/stacks/StackValues.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

class NoteStack;
class QWidget;
class StackHoverEnvironment;
class StackRoom;
class WindowStack;

// The pointer over piles: what the desktop tells of the pointer and the application, which
// member the pointer is on and whether it reaches the pile unobstructed, the bar hover poll
// that samples it, the buried member it lifts and that lift's flights, the pile back in its
// quiet state, and the members' open-hand trackers and badge strips. The member hover state
// every stack feature reads stays in the registry's hover group. Reaches the stacks and the
// features beside them through StackRegistry. Main thread only.
class PileHover final : public QObject
{
public:
    explicit PileHover(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // What the desktop tells of the pointer, its buttons and the application (replaceable by
    // tests); present: the application is active or a note window shows on the desktop in view.
    StackHoverEnvironment &hoverEnvironment() const;
    void setHoverEnvironment(StackHoverEnvironment *environment);
    bool isApplicationPresent() const;
    // Which member the pointer is on (+MemberHitTests.cpp): a strip or a column head's title
    // band; a buried member's exposed band; column heads.
    std::optional<QUuid> memberUnderPointer(const NoteStack &stack, Point point) const;
    std::optional<QUuid> buriedTitleBandMember(const NoteStack &stack, bool live,
                                               Point point) const;
    bool isColumnHeadMember(const QUuid &noteID, const NoteStack &stack) const;
    std::optional<QUuid> firstMemberInColumn(const QList<std::pair<QUuid, Rect>> &column,
                                             const NoteStack &stack) const;
    // Whether the pointer reaches the pile unobstructed (+HitTests.cpp): live, walking the
    // windows at the point, or against the window list read at most every 0.25 s.
    bool hoverHitTest(const NoteStack &stack, Point point) const;
    bool pileHoverHitTestByWindowList(const NoteStack &stack, Point point) const;
    bool windowBelongsToStack(const QWidget &window, const NoteStack &stack) const;
    // None where the window stack cannot be read (no window manager, Wayland).
    const std::optional<WindowStack> &hoverWindowSnapshots() const;

    // The bar hover poll (+BarHoverPoll.cpp): one repeating tick, 1/60 s while anything moves,
    // 0.25 s idle, stopped while no stack may show hover chrome. Pending while the poll runs.
    ScheduledWork barHoverPoll;
    bool barHoverPollIdle = false;
    ScheduledWork barHoverPollRevivalWork;
    double barAlphaLastRun = 0;
    void startBarHoverPoll();
    void scheduleBarHoverPollRevival(double delay);
    bool isHoverChromeEligible(const NoteStack &stack) const;
    // A member of the pile (not peeked out) shows on the desktop in view.
    bool hasTuckedMemberInView(const NoteStack &stack) const;
    // A move over a member's window wakes the poll and gives its rail the sample.
    void notePointerMoved(const QUuid &noteID, Point point);
    // Which buried member the pointer hovers (+Evaluation.cpp); with a button held nothing
    // changes.
    void evaluateMemberHover(Point point, bool buttonPressed);
    void sweepMemberHoverExit(const QList<NoteStack *> &eligible, Point point);
    void refitCatchersOnApproach(NoteStack &stack);

    // The hovered member's lift and its flights (+MemberLift.cpp, +Flights.cpp): flights are
    // stepped by the poll, counted in their stack and settled by a watchdog 1 s after their
    // planned end.
    void applyMemberHoverLift(NoteStack *stack, const std::optional<QUuid> &memberID);
    void setMemberTitleHover(const QUuid &noteID, bool hovered, bool keepCloseButton);
    void flyMemberHoverFrame(const QUuid &noteID, const Rect &target, double duration);
    void stepMemberHoverFlights(double now);
    void finishMemberHoverFlight(const QUuid &noteID);
    static void memberHoverFlightWatchdog(const QPointer<PileHover> &self, const QUuid &noteID,
                                          double startedAt);
    QList<StackMemberHoverFrameFlight> hoverFlightsOf(const NoteStack &stack) const;
    void tearDownHoverFlights(NoteStack &stack);
    // Member hover stays off at least `seconds` from now, from the pointer's place now
    // (+LiftDrop.cpp).
    void suppressMemberHover(NoteStack &stack, double seconds);
    // The pile back in its quiet state (+LiftDrop.cpp).
    void clearMemberHoverLift(bool snapToRest, bool refreshStrips, bool keepCloseButton);
    void endMemberHoverFlights(NoteStack &stack, bool snapToRest);
    // Lifted members snap back to their resting frames, unless peeked out, and every hover
    // flight of every stack ends.
    void endMemberHoverFlights();
    bool settleOverdueMemberHoverFlights(NoteStack &stack, double now);
    void hideBuriedCloseButtons(NoteStack &stack);
    void refreshColumnHeadTitleHover(NoteStack &stack);

    // Member decorations (+Trackers.cpp): the open-hand trackers and the badge strips of
    // members whose title is hidden.
    void installHoverTrackers(NoteStack &stack);
    // One member's tracker, on its window's content; nothing for a member without a window.
    void installHoverTracker(const QUuid &noteID, NoteStack &stack);
    void removeAllHoverTrackers(NoteStack &stack);
    void removeAllPeekBadgeOverlays(NoteStack &stack);
    void tearDownMemberDecorations(NoteStack &stack);
    void updatePeekBadgeOverlay(const QUuid &noteID, QWidget &window, NoteStack &stack);
    bool memberHoverShowsGrabCursor(const QUuid &noteID, const NoteStack &stack) const;
    // Of the members whose layout frame shares this note's left edge, the one laid highest.
    std::optional<QUuid> highestMemberInColumn(const QUuid &noteID, const NoteStack &stack) const;

private:
    void barHoverPollTick();
    void scheduleBarHoverPollTick(double delay);
};
