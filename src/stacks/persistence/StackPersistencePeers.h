#pragma once

#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
struct Rect;
struct ScreenInfo;
struct Size;

// What the stacks file asks of the stack features beside it: presenting, laying out and
// reshaping the stacks the launch restore rebuilds. StackController
// answers for them. Main thread only.
class StackPersistencePeers
{
public:
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;
    virtual void relayoutAfterMembershipChange(NoteStack &stack, const ScreenInfo &screen,
                                               const QSet<QUuid> &newcomers, bool topAnchored,
                                               const Size &frontSize, const Rect &anchor,
                                               bool computeSize) = 0;

protected:
    ~StackPersistencePeers() = default;
};
