#pragma once

#include "model/values/Geometry.h"
#include "windows/services/StackTitleStripPress.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class QPointF;
class StackBarPanel;
class StackRoom;
struct StackDragSession;

// Dragging a whole stack. A press on a member's title band or rim that moves far enough starts
// it; the members follow the pointer on a frame ticker, the lower ones trailing, and settle
// where the offset puts them; window order, the bar and the members' levels around it. Reaches
// the stacks and the features beside them through StackRegistry. Main thread only.
class StackDrag final : public QObject
{
public:
    explicit StackDrag(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // Presses on stack chrome probing for a drag, counted until each probe ends.
    qint64 manualStackDragProbeCount = 0;
    // A whole-stack drag runs, from its start to its settle or reset.
    bool draggingStackActive = false;

    void dragStack(NoteStack &stack, bool hidesBar, const Point &start);
    void endStackDrag(NoteStack &stack, const Point &release);
    // Settles a drag frozen for its settle before a new press; false when the stack is gone.
    bool flushFrozenDragSettle(NoteStack &stack);
    // Leaves the drag without settling it.
    void resetStackDragState(NoteStack &stack);
    // What the drag's start took hold of goes back once, at the settle or the reset: the
    // closed-hand cursor and the frozen member windows.
    void releaseStackDragHolds(NoteStack &stack);
    // Every drag settles where the pointer is, every flight lands where it goes, and the
    // members' frames reach their records.
    void finishStackDragsForQuit();
    // Ends a whole-stack drag whose release was lost, at its last pointer point; false when no
    // drag is open.
    bool endOpenStackDrag(NoteStack &stack);
    bool hasOpenStackDrag(const NoteStack &stack) const;
    bool isDraggingStackOf(const QUuid &noteID) const;
    bool isDraggingAnyStack() const { return draggingStackActive; }
    // A step of taking the stack down.
    void tearDownDrag(NoteStack &stack);
    // A probe ends; the count never goes below zero, so a stray end is harmless.
    void endManualDragProbe();
    StackTitleStripPress pressTitleStrip(const QUuid &noteID);
    void endTitleStripProbe(const QUuid &noteID);
    bool beginTitleStripDrag(const QUuid &noteID, const QPointF &start);
    void moveTitleStripDrag(const QUuid &noteID, const QPointF &mouse);
    void endTitleStripDrag(const QUuid &noteID, const QPointF &mouse);

    // The motion (StackDrag+Motion.cpp): one step per tick, and the offset kept so that the
    // pile stays reachable on some screen.
    void startStackDragTicker(NoteStack &stack);
    void stopStackDragTicker(NoteStack &stack);
    void stepStackDrag(NoteStack &stack, double dt);
    // Until the release the drag takes the pointer's place while the button is held; a read
    // that is not finite counts as the last good one.
    void followStackDragPointer(NoteStack &stack);
    Point clampedStackDragDelta(const StackDragSession &session, const NoteStack &stack,
                                Point proposed) const;
    // Only the origin of the note's window moves, and only when it differs; the frame the
    // window takes, none without a window.
    std::optional<Rect> moveMemberWindowOrigin(const QUuid &noteID, Point origin);

    // The settle (StackDrag+Settle.cpp): every member exactly at its start frame moved by the
    // offset, the chrome back, the absorb committed.
    void settleStackDrag(NoteStack &stack);
    void schedulePostSettleZOrderPass(NoteStack &stack);

    // Window order and chrome during a drag (StackDrag+Ordering.cpp).
    void suppressMemberOrderFront(NoteStack &stack, const QList<QUuid> &noteIDs);
    void releaseMemberOrderFrontSuppression(NoteStack &stack);
    void cancelStackFrameAnimations(NoteStack &stack);
    void raiseDraggedStack(NoteStack &stack);
    void scheduleDragZOrderRefresh(NoteStack &stack, bool onlyWhileFrozen);
    void clearConfirmGlow(NoteStack &stack);
    // The bar and the members around a drag (StackDrag+Chrome.cpp): a drag that hides the bar
    // fades it out; at the release every shown member takes its stack's level again, fully
    // opaque.
    void fadeOutStackBarForDrag(StackBarPanel &bar);
    void restoreMemberLevelsAfterDrag(NoteStack &stack);
};
