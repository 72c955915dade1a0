#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class StackApplicationEvents;

// What the member moves ask of the stack features beside them: the chrome and hover, drags
// and drops, the ordering and the system observers. StackController answers for them. Main
// thread only.
class MemberMovesPeers
{
public:
    virtual bool suppressesCollapsedReshowOnDissolve() const = 0;
    virtual void forgetDisplacedStackDisplayHome(const QUuid &stackID) = 0;
    virtual bool hasDropSession() const = 0;

    // Chrome and hover.
    virtual void clearForcedTitleVisibility(const QList<QUuid> &noteIDs) = 0;
    virtual void setNoteChromeFlag(bool isSliding, const QUuid &noteID) = 0;
    virtual double memberHoverLiftAmount(const NoteStack &stack) const = 0;

    // Geometry, drags and ordering.
    virtual void decompressStack(NoteStack &stack, bool animated) = 0;
    virtual void relayoutPile(NoteStack &stack, const std::optional<QUuid> &focusNoteID,
                              double duration, double recoil) = 0;
    virtual void finishCustomSort(NoteStack &stack, bool cancelled, bool restorePeeks) = 0;
    virtual bool hasOpenStackDrag(const NoteStack &stack) const = 0;
    virtual void resetStackDragState(NoteStack &stack) = 0;
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;
    virtual void raiseStackFront(NoteStack &stack, bool makeKey) = 0;

    // The system and member window observers.
    virtual void memberWindowMoved(const QUuid &noteID) = 0;
    virtual void requestSystemReconcile(NoteStack &stack) = 0;
    virtual StackApplicationEvents &stackApplicationEvents() = 0;

protected:
    ~MemberMovesPeers() = default;
};
