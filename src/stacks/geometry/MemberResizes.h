#pragma once

#include <QtCore/QObject>
#include <QtCore/QUuid>

class NoteStack;
class StackRoom;
struct Rect;

// Stacked members resized by the user. A peeked-out member keeps its new size for its peeks,
// the pile's front carries the pile along, a collapsed or dragged stack takes no notice. Only
// the front's resize carries the pile: every tucked member takes its left edge and size and
// keeps its rise. A resize counts as one flight of the stack until its end or 0.1 s after its
// last step, so its geometry transitions wait; a pile grown too tight for its title bands is
// then laid out again, a compressed stack getting new frames to expand to. Reaches the stacks
// and the features beside them through StackRegistry. Main thread only.
class MemberResizes final : public QObject
{
public:
    explicit MemberResizes(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    void memberWindowDidResize(const QUuid &noteID);
    void keepPeekedMemberSize(NoteStack &stack, const QUuid &noteID, const Rect &frame);
    void reflowPileAfterResize(NoteStack &stack, const QUuid &noteID, const Rect &frame);
    void refitPileTitleBand(NoteStack &stack);
    bool isPileFrontMember(const QUuid &noteID) const;
    void finishMemberResize(const QUuid &noteID);
    void finishPeekedMemberResize(const QUuid &noteID);
    void scheduleResizeMutationDrain(NoteStack &stack);
    // The resize's flight count goes at once; a step of taking the stack down.
    void cancelResizeDrain(NoteStack &stack);
};
