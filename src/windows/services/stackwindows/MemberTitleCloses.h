#pragma once

#include <QtCore/QUuid>

// What a stack member's title close does, as the stacks' presses and the window's peek edge
// ask it.
class MemberTitleCloses
{
public:
    virtual ~MemberTitleCloses() = default;
    // The close of a note peeked out of its stack: its context popover closes unless something
    // holds it, then the stack's menu for a peeked-out member shows; nothing without a window.
    virtual void showPeekedCloseMenu(const QUuid &noteID) = 0;
    // The note closes as its title close button closes it.
    virtual void closeNoteFromTitle(const QUuid &noteID) = 0;
};
