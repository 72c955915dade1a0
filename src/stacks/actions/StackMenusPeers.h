#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

class NoteStack;
class QWidget;

// What the stack menus ask of the stack features beside them: the stack's name, its windows
// and their order, and its chrome's desktop. StackController answers for them. Main thread
// only.
class StackMenusPeers
{
public:
    // The stack's name.
    virtual QString stackDisplayName(const NoteStack &stack) const = 0;

    // The pile's windows and order.
    virtual QList<QWidget *> memberWindows(const NoteStack &stack) const = 0;
    // True when the windows are clear of foreign sheets; otherwise the stacks retry their
    // ordering later.
    virtual bool windowsClearForOrdering(const QList<QWidget *> &windows,
                                         const QList<NoteStack *> &stacks) = 0;
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;

    // The chrome around a menu.
    virtual bool isStackChromeOnActiveSpace(const QWidget &panel) const = 0;

protected:
    ~StackMenusPeers() = default;
};
