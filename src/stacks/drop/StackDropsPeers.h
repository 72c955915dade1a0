#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
struct ScreenInfo;

// What the drops ask of the stack features beside them: the notes' screen. StackRoomPeers
// answers for it. Main thread only.
class StackDropsPeers
{
public:
    virtual std::optional<ScreenInfo> screenOfNotes(const QList<QUuid> &noteIDs) const = 0;

protected:
    ~StackDropsPeers() = default;
};
