#pragma once

#include <QtCore/QUuid>
#include <optional>

class NoteStack;

// What compressing and expanding ask of the stack state beside them: the pile's layout and the
// member hover. StackController answers for them. Main thread only.
class StackCompressionPeers
{
public:
    virtual void relayoutPile(NoteStack &stack, const std::optional<QUuid> &focusNoteID,
                              double duration, double recoil) = 0;
    virtual void suppressMemberHover(NoteStack &stack, double seconds) = 0;

protected:
    ~StackCompressionPeers() = default;
};
