#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

class NoteStack;
class QWidget;

// What the stack menus ask of the stack features beside them: the stack's name, whether its
// windows are clear for ordering, and its chrome's desktop. StackController answers for them.
// Main thread only.
class StackMenusPeers
{
public:
    // The stack's name.
    virtual QString stackDisplayName(const NoteStack &stack) const = 0;

    // The pile's order.
    // True when the windows are clear of foreign sheets; otherwise the stacks retry their
    // ordering later.
    virtual bool windowsClearForOrdering(const QList<QWidget *> &windows,
                                         const QList<NoteStack *> &stacks) = 0;

    // The chrome around a menu.
    virtual bool isStackChromeOnActiveSpace(const QWidget &panel) const = 0;

protected:
    ~StackMenusPeers() = default;
};
