#pragma once

#include <QtCore/QUuid>

class NoteStack;
class QObject;

// What reordering by hand asks of the stack features beside it: the peeked members' recall.
// StackRoomPeers answers for it. Main thread only.
class CustomSortSessionPeers
{
public:
    // Through the geometry guard; a re-run put off happens only while `requester` exists.
    virtual void recallPeekedNotesFromChrome(NoteStack &stack, QObject &requester) = 0;

protected:
    ~CustomSortSessionPeers() = default;
};
