#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteStack;
class QWidget;
class StackRoom;

// Members coming and going: a member moved, closed, faded out, pulled out of its pile, left
// on another desktop or carried off in a batch of moves, the stack brought back in step with
// its windows, the members that leave and what a stack left with one member does. Reaches the
// stacks and the features beside them through StackRegistry. Main thread only.
class MemberMoves final : public QObject
{
    Q_OBJECT

public:
    explicit MemberMoves(const StackRoom &room);
    ~MemberMoves() override;
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // Members whose windows closed leave the stack, their saved stack keeping them as closed
    // members (deleted ones leave every saved stack); a compressed stack becomes a plain pile.
    struct ClosedMembers
    {
        bool any = false;
        // One of them still had a place in the layout: the pile is laid out again.
        bool laidOut = false;
    };

    // Brings a stack back in step with its member windows
    // (+Reconcile.cpp): members whose windows closed leave it (a stack
    // left with one dissolves), a member left alone on the desktop in view leaves it, a pile
    // owed a re-layout gets it, windows that strayed go back to the layout and a pile moved as
    // a whole keeps its new place. It does nothing while a drag, drop, move batch or resize
    // runs. A stack left settled gets its z-order pass.
    void processMovedMembers(NoteStack &stack);

    // The same without the z-order pass; true when the stack is settled and due one.
    bool reconcileMovedMembers(NoteStack &stack);

    // What a member window's move means (+MoveBatch.cpp). The move
    // observer's one entry: the chrome keeps up with the window at once (memberWindowMoved),
    // then the move is judged. Moves during flights, resizes and whole-stack drags are the
    // program's own; a peeked-out member's move waits for its drag to settle; moves of pile
    // members gather into one batch per stack, judged on the next turn: a single member dragged
    // off pops out as peeked out, several go to the reconcile, and a stack left with one member
    // window dissolves.
    void memberWindowDidMove(const QUuid &noteID);
    void scheduleMoveBatch(NoteStack &stack);
    void processMoveBatch(NoteStack &stack);

    // The present frames of the windows of those stored members that have one.
    QHash<QUuid, Rect> liveMemberFrames(const QHash<QUuid, Rect> &storedFrames) const;

    // The member stays in its stack, peeked out where the user let go of it; the pile closes
    // ranks without it.
    void popMemberOutOfPile(const QUuid &noteID, NoteStack &stack);
    void schedulePeekedDragSettle(const QUuid &noteID, NoteStack &stack);
    void settlePeekedDrag(const QUuid &noteID, NoteStack &stack);
    void awaitPeekedDragRelease(const QUuid &noteID, NoteStack &stack);
    void clearPeekedReleaseMonitors(NoteStack &stack);

    // Whether the frame lands on the union of the stored frames of the members that are not
    // peeked out (PileHit); never on a pile without any.
    bool frameHitsPile(const NoteStack &stack, const Rect &frame) const;

    // "Removed from stack", said on the note's window.
    void announceRemovedFromStack(const QUuid &noteID);

    // A stack left with fewer than two members after one left: a saved stack keeps its entry,
    // and a collapsed one's remaining members show again one by one, as the user hid them or
    // not. `departingID` is the note that left, none when the caller took it out already.
    void dissolveAfterDeparture(NoteStack *stack, const std::optional<QUuid> &departingID);

    // Members split across desktops: the member shows on the desktop in view while the rest of
    // its pile is on another (a member raised for a reminder never counts as stranded there).
    // Detaching takes such members out of the stack, one pressed or a batch that moved.
    bool orderingSuppressedFor(const QUuid &noteID, const NoteStack &stack) const;
    bool isMemberStrandedOnActiveSpace(const QUuid &noteID, const NoteStack &stack) const;
    bool detachMemberMovedToOtherSpace(const QUuid &noteID, NoteStack &stack);
    bool detachMembersSplitAcrossSpaces(NoteStack &stack, const QSet<QUuid> &movedIDs);
    static QSet<QUuid> membersLeavingSplitPile(const QSet<QUuid> &all, const QSet<QUuid> &onActive,
                                               const QSet<QUuid> &moved);

    // A member of a collapsed stack that was taken apart: kept out of sight as a note the user
    // hid, or brought front, onto a display when it stood on none
    // (+Departures.cpp).
    void reshowReleasedMember(const QUuid &noteID, bool hidden);

    // Member lookups and hit tests (+MemberLookups.cpp); window points
    // are in the member window's own coordinates (Qt's, top left).
    // A press on the title's badges and gear while they show; for a sealed locked note, which
    // draws them without a title view, one within the top 40 points across its badge row less
    // 10 points from the badges' side.
    bool pressHitsTitleAccessory(const QUuid &noteID, const QPointF &windowPoint) const;

    // On the badge row laid over a member whose title is hidden.
    bool pressHitsPeekBadge(const QUuid &noteID, const NoteStack &stack,
                            const QPointF &windowPoint) const;

    // The member whose window has this native number, laid out or peeked out; none for any
    // other window and for 0.
    std::optional<std::pair<NoteStack *, QUuid>> stackMemberForWindowNumber(quint64 number) const;

    // The title close button of the member's window under the point; null without one.
    QWidget *closeButtonUnderPress(const QUuid &noteID, const QPointF &windowPoint) const;

    // A right click on a member's strip at the desktop point is handled as one in the member's
    // own title band, without bringing its window forward.
    void forwardStripRightClick(const QUuid &noteID, const Point &screenPoint);

    // Note settings (+NoteSettings.cpp). The gear's press: a new request
    // generation, then the request. A request brings the note out first: a compressed stack
    // decompresses, a buried member peeks out; each step resumes 0.38 s later while its
    // generation is still the latest, and the popover opens once the note is in front.
    bool openNoteSettings(const QUuid &noteID, QWidget *gear);
    void requestNoteSettings(const QUuid &noteID, QWidget *anchorView, quint64 generation);
    static void resumeNoteSettingsAfterDecompress(const QPointer<MemberMoves> &controller,
                                                  const QPointer<NoteStack> &stack,
                                                  const QUuid &noteID, quint64 generation);
    static void resumeNoteSettingsAfterPeek(const QPointer<MemberMoves> &controller,
                                            const QPointer<NoteStack> &stack,
                                            const QPointer<QWidget> &window, const QUuid &noteID,
                                            quint64 generation);

    // Members leaving a stack (StackController+Members.cpp, members/+MemberLookups.cpp,
    // members/+MemberRemoval.cpp, members/+CloseFade.cpp). The columns of a pile are
    // memberColumnFrames.
    // The sizes members remember for themselves (NoteStack::memberRememberedSize) of the notes
    // sitting (not peeked out) in a live stack; others are absent.
    QHash<QUuid, Size> memberRememberedSizes(const QList<QUuid> &noteIDs) const;

    // Where the member's window goes when it leaves the pile: its remembered size on its
    // screen's visible frame, top-left corner kept (without a screen, hanging from that
    // corner). A size no window can take gives way to the size from before it joined. None
    // without a window or a usable remembered size.
    std::optional<Rect> departureFrame(const QUuid &noteID) const;

    // The one way a note leaves a live stack. `keepRemaining`: two or more members left stay a
    // stack without the release step; `asClosedMember`: the note closes, its saved stack keeps
    // it as a closed member; `reflowSeconds`: how long the pile takes to close ranks, when not
    // its usual time (+StackMembers.cpp).
    void removeNoteFromStack(const QUuid &noteID, NoteStack &stack, bool keepRemaining,
                             bool asClosedMember,
                             std::optional<double> reflowSeconds = std::nullopt);

    // The window manager's ways out of a stack, each ending in removeNoteFromStack: a note
    // deleted, archived, discarded or gone from the store leaves its live stack, or in none every
    // saved stack; a note closing outside a pile leaves as a closed member; the close shortcut on
    // a member pulled out of its pile leaves it open as a loose note.
    void removeNoteFromStacks(const QUuid &noteID);
    void removeClosingNoteFromStacks(const QUuid &noteID);
    bool releasePulledOutMember(const QUuid &noteID);

    // The stack chrome lets go of a departing member: its title hover ends and a shown rail
    // anchored to it moves to another member.
    void handleMemberDeparture(const QUuid &noteID, NoteStack &stack);
    void reflowAfterMemberRemoval(const std::optional<QUuid> &removedNoteID, NoteStack &stack,
                                  std::optional<double> duration, std::optional<Rect> anchor,
                                  bool asClosedMember);
    bool closeStackMemberWithFade(const QUuid &noteID);
    void cancelCloseFade(const QUuid &noteID);

    // Ends every running close fade at once, closing its note: a quit leaves no note half closed.
    void finishCloseFadesNow();

    // The reconcile's steps (+Reconcile.cpp, +ClosedMembers.cpp,
    // +MemberWindowSettle.cpp). It waits for a drag, a drop (asking again later), a move batch
    // or a member being resized.
    bool reconcileMustWait(NoteStack &stack);
    ClosedMembers forgetClosedMembers(NoteStack &stack);

    // A member whose window closed leaves every table of the stack.
    void forgetClosedMember(NoteStack &stack, const QUuid &noteID);

    // The first member left alone on the desktop in view while the rest of its pile is on
    // another leaves the stack, or with the button still down the reconcile asks again later;
    // true when it found one.
    bool releaseMemberLeftBehind(NoteStack &stack);

    // The windows go back to the layout, unless the whole pile moved by one offset, which the
    // layout then follows; peeked-out members go back to their peek frames.
    void settleMemberWindows(NoteStack &stack);

    // Members leaving a stack (members/): the pile closes ranks at the front's place, a stack
    // left with one member lets it glide to its release frame. A departing member's entries:
    // its peek out of the pile; its window observers, hover tracker and peek badge; its place in
    // the layout with its remembered frames, sliding flag and forced title. The saved stacks
    // keep it as a closed member or forget it, the file written first while the stack still
    // lists it. Losing a member ends a compressed state without a flight. A stack kept without
    // the note is laid out again by the next reconcile.
    void keepRemainingAsStack(const QUuid &noteID, NoteStack &stack, const QList<QUuid> &remaining,
                              bool asClosedMember);
    void forgetPeekedOutMember(NoteStack &stack, const QUuid &noteID);
    void removeMemberDecorations(NoteStack &stack, const QUuid &noteID);
    void forgetMemberPlacement(NoteStack &stack, const QUuid &noteID);
    void recordDepartureInSavedStacks(const QUuid &noteID, bool asClosedMember);
    void dropCompressedState(NoteStack &stack, const QList<QUuid> &remaining);
    Rect pileFrontAnchor(const NoteStack &stack) const;
    void relayOutRemainingPile(NoteStack &stack, const Rect &anchor, double seconds);
    void releaseLastMember(NoteStack &stack, const QList<QUuid> &remaining,
                           const std::optional<QUuid> &removedNoteID, double seconds);
    // What the end of a close fade needs; it finds the moves gone or the fade replaced.
    struct CloseFade
    {
        QPointer<MemberMoves> controller;
        QUuid noteID;
        qint64 generation = 0;
        QPointer<QWidget> window;
        bool deleteIfBlank = false;
    };
    static void finishCloseFade(const CloseFade &fade);

    // The latest settings request; an older one that comes back late does nothing.
    quint64 stackSettingsRequestGeneration = 0;
    // A peeked-out member's drag settles this long after its last move; the button is polled
    // at this interval for a release outside our windows.
    static constexpr double peekedDragSettleDelay = 0.08;
    static constexpr double peekedReleasePollInterval = 0.05;
};
