#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class QColor;
class QString;
class QWidget;
class StackBubbleViewOwner;

// What the bubbles ask of the stack features beside them: the bubble views' owner, the
// members and titles, the ordering and the geometry.
// StackController answers for them. Main thread only.
class StackBubblesPeers
{
public:
    // What a bubble's view asks of the stacks.
    virtual StackBubbleViewOwner &bubbleViewOwner() = 0;

    // Members, titles and the stack's own chrome.
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;
    virtual QList<QWidget *> memberWindows(const NoteStack &stack) const = 0;
    virtual QString stackDisplayName(const NoteStack &stack) const = 0;

    // Ordering, geometry, drags and drops.
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;
    virtual void requestStackOrderingRefresh(NoteStack &stack, double delay) = 0;
    virtual void raiseStackFront(NoteStack &stack, bool makeKey) = 0;

protected:
    ~StackBubblesPeers() = default;
};
