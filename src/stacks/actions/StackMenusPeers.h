#pragma once

#include "model/values/Geometry.h"
#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>

class NoteStack;
class QWidget;
struct ScreenInfo;

// What the stack menus ask of the stack features beside them: the pile's geometry and order,
// its chrome, members and window settings. StackController answers for them. Main thread
// only.
class StackMenusPeers
{
public:
    // Names, capacity and folders.
    virtual QString stackDisplayName(const NoteStack &stack) const = 0;

    // The pile's geometry, windows and order.
    virtual QList<QWidget *> memberWindows(const NoteStack &stack) const = 0;
    // True when the windows are clear of foreign sheets; otherwise the stacks retry their
    // ordering later.
    virtual bool windowsClearForOrdering(const QList<QWidget *> &windows,
                                         const QList<NoteStack *> &stacks) = 0;
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;
    virtual void relayoutAfterMembershipChange(NoteStack &stack, const ScreenInfo &screen,
                                               const QSet<QUuid> &newcomers, bool topAnchored,
                                               const Size &frontSize, const Rect &anchor,
                                               bool computeSize) = 0;

    // The chrome around a menu.
    virtual bool isStackChromeOnActiveSpace(const QWidget &panel) const = 0;

protected:
    ~StackMenusPeers() = default;
};
