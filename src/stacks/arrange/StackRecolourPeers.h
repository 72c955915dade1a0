#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <utility>

class NoteStack;
struct Rect;

// What the recolouring asks of the stack features beside it: the pile's columns.
// StackController answers for it. Main thread only.
class StackRecolourPeers
{
public:
    virtual QList<QList<std::pair<QUuid, Rect>>> pileColumns(const NoteStack &stack,
                                                             bool live) const = 0;

protected:
    ~StackRecolourPeers() = default;
};
