#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class QWidget;
struct Rect;

// What a stack's health asks of the stack features beside it: the strips and catchers.
// StackController answers for them. Main thread only.
class StackHealthPeers
{
public:
    virtual std::optional<Rect> handleStripFrame(const NoteStack &stack, bool live) const = 0;
    virtual QHash<QUuid, Rect> memberStripFrames(const NoteStack &stack,
                                                 bool live = false) const = 0;
    virtual void followPileWithStripsAndEditor(NoteStack &stack) = 0;

protected:
    ~StackHealthPeers() = default;
};
