#pragma once

#include <memory>

class NoteStack;
class QWidget;
class StackBarPanel;

// What the chrome around a pile asks of the stack features beside it: a new bar wired to the
// stack actions, the action rail and the chrome's desktops.
// StackRoomPeers answers for them. Main thread only.
class StackChromePeers
{
public:
    virtual std::unique_ptr<StackBarPanel> makeStackBarPanel(NoteStack &stack) = 0;
    virtual void ensureActionRailPanel(NoteStack &stack) = 0;
    virtual void discardActionRail(NoteStack &stack) = 0;
    virtual void applyChromeSpacesBehaviour(NoteStack &stack) = 0;
    virtual bool isStackChromeOnActiveSpace(const QWidget &panel) const = 0;

protected:
    ~StackChromePeers() = default;
};
