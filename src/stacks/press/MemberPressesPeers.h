#pragma once

#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteStack;

// What the presses on stack members ask of the stack features beside them: the deferred title
// taps and the double-click interval, compression and the pile's last tucked member.
// StackController answers for them. Main thread only.
class MemberPressesPeers
{
public:
    virtual void cancelPendingStackTitleTap() = 0;
    // A tap that is not the second of a double click, counted from the last one.
    virtual bool isFreshStackTap() = 0;
    virtual void deferStackTitleTap(const QUuid &noteID, double delaySeconds,
                                    std::function<void()> action) = 0;
    virtual double doubleClickSeconds() const = 0;
    virtual void compressStack(NoteStack &stack, bool animated) = 0;
    virtual void decompressStack(NoteStack &stack, bool animated) = 0;
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;

protected:
    ~MemberPressesPeers() = default;
};
