#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>

class NoteStack;

// What a stack's start and end ask of the stack state beside them: the members' forced titles.
// StackController answers for it. Main thread only.
class StackLifecyclePeers
{
public:
    virtual void forceTitlesVisible(const QList<QUuid> &noteIDs) = 0;

protected:
    ~StackLifecyclePeers() = default;
};
