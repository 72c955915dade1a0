#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

class NoteStack;

// What the member moves ask of the stack features beside them: drops, the ordering and the
// chrome around a moved window. StackController answers for them. Main thread only.
class MemberMovesPeers
{
public:
    virtual void forgetDisplacedStackDisplayHome(const QUuid &stackID) = 0;
    virtual bool hasDropSession() const = 0;

    // Geometry, drags and ordering.
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;
    virtual void raiseStackFront(NoteStack &stack, bool makeKey) = 0;

    // The chrome around a moved member window.
    virtual void memberWindowMoved(const QUuid &noteID) = 0;

protected:
    ~MemberMovesPeers() = default;
};
