#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>

class NoteStack;

// What laying out a pile asks of the stack state beside it: the member hover held off and the
// members' titles forced visible. StackController answers for them. Main thread only.
class PileLayoutPeers
{
public:
    virtual void suppressMemberHover(NoteStack &stack, double seconds) = 0;
    virtual void forceTitlesVisible(const QList<QUuid> &noteIDs) = 0;

protected:
    ~PileLayoutPeers() = default;
};
