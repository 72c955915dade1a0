#pragma once

#include <QtCore/QUuid>
#include <memory>

class NoteStack;
class StackHandleStripPanel;
class StackMemberStripPanel;

// What the strips ask of the stack state beside them: new strips wired to the stack's presses
// and drags. StackRoomPeers answers for them. Main thread only.
class StackStripsPeers
{
public:
    virtual std::unique_ptr<StackHandleStripPanel> makeHandleStripPanel(NoteStack &stack) = 0;
    virtual std::unique_ptr<StackMemberStripPanel> makeMemberStripPanel(NoteStack &stack,
                                                                        const QUuid &noteID) = 0;

protected:
    ~StackStripsPeers() = default;
};
