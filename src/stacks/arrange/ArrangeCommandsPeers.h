#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
struct ScreenInfo;

// What arranging asks of the stack features beside it: the notes' screen. StackRoomPeers
// answers for it. Main thread only.
class ArrangeCommandsPeers
{
public:
    virtual std::optional<ScreenInfo> screenOfNotes(const QList<QUuid> &noteIDs) const = 0;

protected:
    ~ArrangeCommandsPeers() = default;
};
