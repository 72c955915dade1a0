#pragma once

#include <QtCore/QUuid>
#include <optional>

class NoteStack;

// What the chrome kept with moved windows asks of the stack state beside it: the pile's last
// tucked member. StackController answers for it. Main thread only.
class ChromeAroundMovesPeers
{
public:
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;

protected:
    ~ChromeAroundMovesPeers() = default;
};
