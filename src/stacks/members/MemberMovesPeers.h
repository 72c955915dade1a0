#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

class NoteStack;

// What the member moves ask of the stack features beside them: the displays' homes, the drop
// session and the ordering. StackController answers for them. Main thread only.
class MemberMovesPeers
{
public:
    virtual void forgetDisplacedStackDisplayHome(const QUuid &stackID) = 0;
    virtual bool hasDropSession() const = 0;

    // Ordering.
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;
    virtual void raiseStackFront(NoteStack &stack, bool makeKey) = 0;

protected:
    ~MemberMovesPeers() = default;
};
