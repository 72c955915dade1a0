#pragma once

#include <QtCore/QUuid>
#include <optional>

class NoteStack;

// What the pointer over piles asks of the stack features beside it: the pile's last tucked
// member and drag probes. StackController answers for them. Main thread only.
class PileHoverPeers
{
public:
    // The pile.
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;

    // Drag probes.
    // A press on a title strip is being probed for a whole-stack drag.
    virtual bool probesManualStackDrag() const = 0;

protected:
    ~PileHoverPeers() = default;
};
