#pragma once

#include <QtCore/QUuid>
#include <memory>
#include <optional>

class NoteStack;
class StackHandleStripPanel;
class StackMemberStripPanel;

// What the strips ask of the stack state beside them: new strips wired to the stack's presses
// and drags, and the last tucked member. StackController answers for them. Main thread only.
class StackStripsPeers
{
public:
    virtual std::unique_ptr<StackHandleStripPanel> makeHandleStripPanel(NoteStack &stack) = 0;
    virtual std::unique_ptr<StackMemberStripPanel> makeMemberStripPanel(NoteStack &stack,
                                                                        const QUuid &noteID) = 0;
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;

protected:
    ~StackStripsPeers() = default;
};
