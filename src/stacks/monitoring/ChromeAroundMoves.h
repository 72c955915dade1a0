#pragma once

#include <QtCore/QUuid>

class NoteStack;
class QWidget;
class StackActionRailPanel;
class StackBarPanel;
class StackRoom;
struct Rect;

// The chrome kept with windows others move: a note drag hides every bar and rail; a pile of
// one tucked window carries its rail while the user drags that window; the strips and title
// editor follow a dragged pile and the strips go back above its windows once the drag ends.
// Reaches the stacks and the features beside them through StackRegistry. Main thread only.
class ChromeAroundMoves final
{
public:
    explicit ChromeAroundMoves(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    void hideAllStackChrome();
    void hideStackBarAndRail(NoteStack &stack);
    void memberWindowMoved(const QUuid &noteID);
    void memberWindowMoveEnded(const QUuid &noteID);
    void followPileWithStripsAndEditor(NoteStack &stack);
    void handOffCatchersAfterStackDrag(NoteStack &stack);

private:
    // The bar's fade to nothing over `seconds`, at once under Reduce Motion.
    void hideStackBar(StackBarPanel &bar, double seconds);
    void carryActionRailWithMember(NoteStack &stack, StackActionRailPanel &rail,
                                   const QUuid &noteID, QWidget &window, const Rect &frame);
    void releaseActionRailFromMember(NoteStack &stack, StackActionRailPanel &rail, QWidget &window,
                                     const Rect &frame);
};
