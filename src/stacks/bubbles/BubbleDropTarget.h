#pragma once

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class SpringMemberRef;

// A bubble a dragged note or stack can land on: a note's bubble, a collapsed stack's bubble,
// the fan bubble or the Spring's anchor. Two targets are equal when they are the same kind and
// name the same note or the same stack object.
class BubbleDropTarget
{
public:
    enum class Kind { Note, Stack, FanBubble, Spring };

    static BubbleDropTarget note(const QUuid &noteID) { return {Kind::Note, noteID, nullptr}; }
    static BubbleDropTarget stack(NoteStack &stack) { return {Kind::Stack, {}, &stack}; }
    static BubbleDropTarget fanBubble() { return {Kind::FanBubble, {}, nullptr}; }
    static BubbleDropTarget spring() { return {Kind::Spring, {}, nullptr}; }

    Kind kind() const { return m_kind; }
    const QUuid &noteID() const { return m_noteID; }
    // The stack while it exists; none for the other kinds.
    NoteStack *stackObject() const;
    // The member of the Spring column the bubble stands for; none for the fan bubble, the
    // Spring and a stack that has gone.
    std::optional<SpringMemberRef> springMember() const;

    bool operator==(const BubbleDropTarget &other) const
    {
        return m_kind == other.m_kind && m_noteID == other.m_noteID &&
               m_stackIdentity == other.m_stackIdentity;
    }

private:
    BubbleDropTarget(Kind kind, const QUuid &noteID, NoteStack *stack);

    Kind m_kind;
    QUuid m_noteID;
    QPointer<NoteStack> m_stack;
    const NoteStack *m_stackIdentity;
};
