#pragma once

#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class QObject;

// What the action rail asks of the stack features beside it: its panel, the pile's last tucked
// member and the peeked members its chip recalls. StackController answers for them. Main thread
// only.
class StackActionRailsPeers
{
public:
    // Its panel and the pile.
    virtual void ensureActionRailPanel(NoteStack &stack) = 0;
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;

    // Through the geometry guard; a re-run put off happens only while `requester` exists.
    virtual void recallPeekedNotesFromChrome(NoteStack &stack, QObject &requester) = 0;

protected:
    ~StackActionRailsPeers() = default;
};
