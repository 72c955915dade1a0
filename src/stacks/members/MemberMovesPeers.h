#pragma once

#include <QtCore/QUuid>

class NoteStack;

// What the member moves ask of the stack features beside them: the displays' homes and the
// drop session. StackController answers for them. Main thread only.
class MemberMovesPeers
{
public:
    virtual void forgetDisplacedStackDisplayHome(const QUuid &stackID) = 0;
    virtual bool hasDropSession() const = 0;

protected:
    ~MemberMovesPeers() = default;
};
