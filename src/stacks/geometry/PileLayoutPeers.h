#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>

class NoteStack;

// What laying out a pile asks of the stack state beside it: the members' titles forced visible.
// StackController answers for it. Main thread only.
class PileLayoutPeers
{
public:
    virtual void forceTitlesVisible(const QList<QUuid> &noteIDs) = 0;

protected:
    ~PileLayoutPeers() = default;
};
