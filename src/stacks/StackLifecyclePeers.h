#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>

class NoteStack;

// What a stack's start and end ask of the stack state beside them: the members' chrome flags. StackController answers for them. Main thread only.
class StackLifecyclePeers
{
public:
    virtual void forceTitlesVisible(const QList<QUuid> &noteIDs) = 0;
    virtual void setNoteChromeFlag(bool isSliding, const QUuid &noteID) = 0;
    virtual qint64 nextContentCoverGeneration(const QUuid &stackID) = 0;

protected:
    ~StackLifecyclePeers() = default;
};
