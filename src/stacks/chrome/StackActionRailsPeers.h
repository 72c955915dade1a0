#pragma once

class NoteStack;
class QObject;

// What the action rail asks of the stack features beside it: its panel and the peeked members
// its chip recalls. StackRoomPeers answers for them. Main thread
// only.
class StackActionRailsPeers
{
public:
    // Its panel.
    virtual void ensureActionRailPanel(NoteStack &stack) = 0;

    // Through the geometry guard; a re-run put off happens only while `requester` exists.
    virtual void recallPeekedNotesFromChrome(NoteStack &stack, QObject &requester) = 0;

protected:
    ~StackActionRailsPeers() = default;
};
