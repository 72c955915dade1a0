#pragma once

#include <QtCore/QUuid>
#include <functional>

enum class PeekSide;

// Stack members peeked out beside their pile, as the window manager drives them
// (StackServices::peekedOutMembers): peeking one out, sending it back, its menu and its return
// chip. Nothing peeks out where there are no stacks.
class PeekedOutMembers
{
public:
    virtual ~PeekedOutMembers() = default;
    // Peeks a stack member out beside its pile, with the keyboard when `makeKey`; `completion`
    // runs once the peek has settled.
    virtual void requestPeek(const QUuid & /*noteID*/, bool /*makeKey*/,
                             std::function<void()> /*completion*/ = {})
    {}
    // Sends a stack member that peeks out at a screen side back into its stack; true when it
    // did.
    virtual bool returnPeekedNoteIfOut(const QUuid & /*noteID*/) { return false; }
    // The menu of a member peeked out of its stack, at the pointer: "Remove from Stack" and
    // "Close Note".
    virtual void showPeekedMemberMenu(const QUuid & /*noteID*/) {}
    // While the return chip shows, the stack tells it of a new side through `sink` (a drag
    // carried the note across its pile); an empty sink stops that.
    virtual void setPeekChipDirectionSink(const QUuid & /*noteID*/,
                                          std::function<void(PeekSide)> /*sink*/)
    {}
};
