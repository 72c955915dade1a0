#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QUuid>
#include <optional>

class NoteStack;
struct Rect;

// What the member resizes ask of the stack features beside them: the pile's layout and its
// window order. StackController answers for them. Main thread only.
class MemberResizesPeers
{
public:
    virtual void relayoutPile(NoteStack &stack, const std::optional<QUuid> &focusNoteID,
                              double duration, double recoil) = 0;
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;

protected:
    ~MemberResizesPeers() = default;
};
