#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

class NoteStack;

// A member of the Spring column: a single note's bubble by note id, or a collapsed stack. Two
// references are equal when they name the same note, or stacks with the same id (two stack
// objects of one id are one member); a note never equals a stack.
class SpringMemberRef
{
public:
    static SpringMemberRef note(const QUuid &noteID) { return {noteID, nullptr}; }
    // The stack is held weakly; its id stays with the reference.
    template <typename Stack>
    static SpringMemberRef stack(Stack &stack)
    {
        return {stack.id, &stack};
    }

    bool isStack() const { return m_isStack; }
    const QUuid &id() const { return m_id; }
    // The referenced stack while it exists; none for a note.
    template <typename Stack = NoteStack>
    Stack *stackObject() const
    {
        return static_cast<Stack *>(m_stack.data());
    }

    bool operator==(const SpringMemberRef &other) const
    {
        return m_isStack == other.m_isStack && m_id == other.m_id;
    }

private:
    SpringMemberRef(const QUuid &id, QObject *stack)
        : m_id(id), m_isStack(stack != nullptr), m_stack(stack)
    {}

    QUuid m_id;
    bool m_isStack = false;
    QPointer<QObject> m_stack;
};

// A bubble dragged in or into the Spring column: the column's order, each member's home origin
// and where the bubble would go.
struct SpringBubblePlacementDrag
{
    SpringMemberRef ref;
    bool beganAsMember = false;
    QList<SpringMemberRef> column;
    QList<std::pair<SpringMemberRef, Point>> homes;
    std::optional<qsizetype> insertionIndex;
};
