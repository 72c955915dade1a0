#pragma once

#include <QtCore/QUuid>
#include <optional>

// The stack that holds a note, as the note's title strip asks about it; a note in no stack is
// no member, never peeked out and never held.
class TitleStripStack
{
public:
    virtual bool isStackMember(const QUuid &noteID) = 0;
    virtual std::optional<bool> peekedOutState(const QUuid &noteID) = 0;
    virtual bool isTitleCloseButtonHeldByStack(const QUuid &noteID) = 0;
    virtual bool isTitleCloseHoverSuppressed(const QUuid &noteID) = 0;
    // The stack's menu for a member in its pile, at the pointer; false when its own title menu
    // shows instead.
    virtual bool showStackMenuForMember(const QUuid &noteID) = 0;
    virtual void settleStackAfterMenu(const QUuid &noteID) = 0;

protected:
    ~TitleStripStack() = default;
};
