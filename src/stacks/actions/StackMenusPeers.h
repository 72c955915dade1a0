#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

class NoteStack;
class QWidget;

// What the stack menus ask of the stack features beside them: the stack's name and its
// chrome's desktop. StackRoomPeers answers for them. Main thread only.
class StackMenusPeers
{
public:
    // The stack's name.
    virtual QString stackDisplayName(const NoteStack &stack) const = 0;

    // The chrome around a menu.
    virtual bool isStackChromeOnActiveSpace(const QWidget &panel) const = 0;

protected:
    ~StackMenusPeers() = default;
};
