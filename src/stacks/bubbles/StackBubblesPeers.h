#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteStack;
class QColor;
class QString;
class QWidget;
class StackBubbleViewOwner;
struct ScreenInfo;

// What the bubbles ask of the stack features beside them: the content covers,
// the chrome, the ordering, the geometry and the drops.
// StackController answers for them. Main thread only.
class StackBubblesPeers
{
public:
    // The generation of the stack's content cover, raised for each new one.
    virtual qint64 contentCoverGeneration(const QUuid &stackID) const = 0;
    // What a bubble's view asks of the stacks.
    virtual StackBubbleViewOwner &bubbleViewOwner() = 0;

    // Members, titles and the stack's own chrome.
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;
    virtual QList<QWidget *> memberWindows(const NoteStack &stack) const = 0;
    virtual QString stackDisplayName(const NoteStack &stack) const = 0;
    virtual qint64 nextContentCoverGeneration(const QUuid &stackID) = 0;

    // Ordering, geometry, drags and drops.
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;
    virtual void requestStackOrderingRefresh(NoteStack &stack, double delay) = 0;
    virtual void raiseStackFront(NoteStack &stack, bool makeKey) = 0;
    virtual std::optional<ScreenInfo> screenForStack(const NoteStack &stack) const = 0;
    virtual bool runGeometryTransition(NoteStack &stack, const QString &event,
                                       std::function<void()> rerun) = 0;

protected:
    ~StackBubblesPeers() = default;
};
