#pragma once

class QObject;
class QUuid;
class SpringMemberRef;

// What a stack or note bubble asks of whoever keeps it (the stack controller). A stack bubble
// names its stack by the object it was made for; the owner knows its type.
class StackBubbleViewOwner
{
public:
    virtual ~StackBubbleViewOwner() = default;

    virtual bool isSpringMember(const SpringMemberRef &member) const = 0;
    // The note's window is open and seen: visible, on the desktop in view, unobscured, opaque.
    virtual bool isNoteWindowOnScreen(const QUuid &noteID) const = 0;
    // Fill the bubble again from the stack or the note it stands for.
    virtual void configureStackBubbleView(QObject &stack) = 0;
    virtual void configureNoteBubbleView(const QUuid &noteID) = 0;
};
