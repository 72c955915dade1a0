#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>

class NoteStack;
class QObject;

// What reordering by hand asks of the stack features beside it: the members'
// titles and the peeked members' recall. StackController answers for them. Main
// thread only.
class CustomSortSessionPeers
{
public:
    virtual void forceTitlesVisible(const QList<QUuid> &noteIDs) = 0;
    // Through the geometry guard; a re-run put off happens only while `requester` exists.
    virtual void recallPeekedNotesFromChrome(NoteStack &stack, QObject &requester) = 0;

protected:
    ~CustomSortSessionPeers() = default;
};
