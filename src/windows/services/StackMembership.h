#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

enum class PeekSide;
struct StackMemberPlacement;
namespace FanNoteOrder {
struct StackMembers;
}

// Which notes the live stacks hold and where each stands, as the window manager asks it
// (StackServices::membership). Every default answers as a desktop without stacks does: no note
// is a member.
class StackMembership
{
public:
    virtual ~StackMembership() = default;
    // Where a note stands in its stack; none for a note in no stack.
    virtual std::optional<StackMemberPlacement> stackPlacement(const QUuid &noteID) const;
    // Whether the note belongs to a stack.
    virtual bool isStackMember(const QUuid & /*noteID*/) const { return false; }
    // Whether the note has a frame in the stacks' layout, and whether it lies there behind the
    // front member of its stack (buried: it takes no focus and comes forward only with its
    // stack).
    virtual bool isInStackLayout(const QUuid & /*noteID*/) const { return false; }
    virtual bool isLaidOutBehindFrontMember(const QUuid & /*noteID*/) const { return false; }
    // Whether the note is peeked out of its stack; none for a note in no stack.
    virtual std::optional<bool> peekedOutState(const QUuid & /*noteID*/) const
    {
        return std::nullopt;
    }
    // The side the note is peeked out to, which its return chip points back from; none for a
    // note that is not peeked out of a live stack, or whose stack is collapsed to a bubble.
    virtual std::optional<PeekSide> peekedOutSide(const QUuid & /*noteID*/) const
    {
        return std::nullopt;
    }
    // The note's stack's members in order; empty for a note in no stack.
    virtual QList<QUuid> stackMembersOf(const QUuid & /*noteID*/) const { return {}; }
    // The live stacks in their order, each with its members front first, and the name a live
    // stack shows.
    virtual QList<FanNoteOrder::StackMembers> liveStackMembers() const;
    virtual QString stackDisplayName(const QUuid & /*stackID*/) const { return {}; }
};
