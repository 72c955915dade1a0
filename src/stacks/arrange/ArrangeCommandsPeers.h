#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
struct ScreenInfo;

// What arranging asks of the stack features beside it: the pile's screen and last tucked
// member. StackController answers for them. Main thread only.
class ArrangeCommandsPeers
{
public:
    virtual std::optional<ScreenInfo> screenOfNotes(const QList<QUuid> &noteIDs) const = 0;
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;

protected:
    ~ArrangeCommandsPeers() = default;
};
