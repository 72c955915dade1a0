#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

// The stacks, bubbles and the Spring of the desktop, as the window manager drives them.
class StackController
{
public:
    virtual ~StackController() = default;
    // Brings back what the stacks file holds; a file that cannot be read restores nothing.
    virtual void restoreStacks() = 0;
    // Sends a stack member that peeks out at a screen side back into its stack; true when it
    // did. Nothing peeks out where there are no stacks.
    virtual bool returnPeekedNoteIfOut(const QUuid & /*noteID*/) { return false; }
    // Whether the stack that holds the note is being dragged on screen; its editors take no
    // new values meanwhile. Nothing is dragged where there are no stacks.
    virtual bool isDraggingStackOf(const QUuid & /*noteID*/) const { return false; }
    // Whether the note belongs to a stack. No note does where there are no stacks.
    virtual bool isStackMember(const QUuid & /*noteID*/) const { return false; }
    virtual bool isDraggingAnyStack() const { return false; }
    // A peeked-out member's window is resized through its stack, which keeps its peek in step.
    virtual void resizePeekedMember(const QUuid & /*noteID*/, const Rect & /*frame*/) {}
    virtual void finishPeekedMemberResize(const QUuid & /*noteID*/) {}
    // The arrangement commands of a note's resize corner. Without stacks none is available;
    // `hasArrangementSnapshot` tells whether "Restore Previous Layout" has anything to restore.
    virtual bool arrangementAvailable() const { return false; }
    virtual bool hasArrangementSnapshot() const { return false; }
    virtual void stackVisibleNotes() {}
    virtual void unstackNoteStack(const QUuid & /*noteID*/) {}
    virtual void arrangeVisibleNotes() {}
    virtual void restorePreviousLayout() {}
    virtual void saveCurrentLayout(const QString & /*name*/) {}
    virtual void applySavedLayout(const QUuid & /*layoutID*/) {}
    struct SavedLayout
    {
        QUuid id;
        QString name;
    };
    virtual QList<SavedLayout> savedLayouts() const { return {}; }
};

// Until stacks exist there is no stacks file to read: nothing to restore.
class NoStackController final : public StackController
{
public:
    void restoreStacks() override {}
};
