#pragma once

#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteStack;
class QString;

// What compressing and expanding ask of the stack state beside them: the geometry guard, the
// pile's layout and the member hover. StackController answers for them. Main thread only.
class StackCompressionPeers
{
public:
    virtual bool runGeometryTransition(NoteStack &stack, const QString &event,
                                       std::function<void()> rerun) = 0;
    virtual void relayoutPile(NoteStack &stack, const std::optional<QUuid> &focusNoteID,
                              double duration, double recoil) = 0;
    virtual void suppressMemberHover(NoteStack &stack, double seconds) = 0;

protected:
    ~StackCompressionPeers() = default;
};
