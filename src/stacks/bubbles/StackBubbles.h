#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class BubbleDropTarget;
struct BubbleDragHighlight;
class NoteStack;
class QWidget;
class SpringMemberRef;
class StackBubblePanel;
class StackBubblesPeers;
class StackRoom;
struct BubbleSlotScene;
struct ScreenInfo;
struct ScreenLayout;
struct SpringDockLayout;
struct TakenNoteBubble;

// The desktop's bubbles: a pile folded into its round bubble and back, a loose note collapsed
// into one and back, the slots bubbles take on a screen, their faces, fades, drags and drops,
// and where they go when displays come and go. Reaches the stacks through StackRegistry and the
// features beside it through StackBubblesPeers; the features that only collapse and expand piles
// reach it through StackCollapsing (BubbleCollapsing). Main thread only.
class StackBubbles final : public QObject
{
    Q_OBJECT

public:
    StackBubbles(const StackRoom &room, StackBubblesPeers &peers);
    ~StackBubbles() override;
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // A pile folded into its round bubble and back (+StackCollapse.cpp,
    // +StackExpand.cpp, +StackBubble.cpp).
    void collapseStack(NoteStack &stack, bool animated, std::function<void()> completion = {});
    void expandStack(NoteStack &stack, bool focusFront, bool activateApp,
                     const ScreenInfo *screen = nullptr);
    bool expandCollapsedStackHolding(const QUuid &noteID);
    void makeStackBubblePanel(NoteStack &stack, bool show, Point origin);

    void configureStackBubbleView(NoteStack &stack);
    void stackBubbleDidMove(NoteStack &stack);
    void toggleStackCollapse(NoteStack &stack);
    void refreshBuriedContentCovers(NoteStack &stack);
    void hideStackChromeImmediately(NoteStack &stack);
    bool isStackFullyShown(const NoteStack &stack) const;

    // Collapsing a pile into its bubble: Ctrl+M on a member folds its stack away.
    bool collapseStackOfNote(const QUuid &noteID);

    // Expanding a collapsed stack (+StackExpand.cpp): the bubble it
    // takes down goes out of sight and is deleted, nothing else keeping a bubble's window
    // (+NoteBubbleRemoval.cpp).
    void dismissBubblePanel(StackBubblePanel &panel);

    // Bubble slots (+BubbleSlots.cpp): the grid bubbles take on a
    // screen, growing from the Spring's anchor, the fan bubble or the preferred bottom corner,
    // and the corner column that gathers the bubbles of displays that went away.
    BubbleSlotScene bubbleSlotScene() const;
    SpringDockLayout springDockLayout(const ScreenInfo &screen, Point origin, bool anchored) const;
    QList<Point> occupiedBubbleOrigins(const ScreenInfo &screen) const;
    QList<Point> reservedSpringSlots(const SpringDockLayout &layout) const;
    bool overlapsFanBubble(Point origin, double side) const;
    Point firstFreeBubbleSlot(const ScreenInfo &screen) const;
    Point nextBubbleSlotInAnchorColumn(const ScreenInfo &screen) const;
    bool isBubbleSlotFree(const ScreenInfo &screen, Point origin) const;
    Point cornerBubbleSlot(const ScreenInfo &screen, int index) const;

    // The panel moves to the corner slot `index` names, which then counts on; it no longer
    // waits to go home.
    Point placeBubbleAtCornerSlot(QWidget &panel, const ScreenInfo &screen, int &index);

    // A displaced panel whose home lies on a screen again goes back there; true when that
    // panel is the Spring's anchor.
    bool restoreDisplacedBubbleHome(QWidget &panel);

    // The pile frames of a stack not shown as a pile, seeded at once from the anchor frame
    // (+PileSeed.cpp); no window moves.
    void seedPileLayout(const NoteStack &stack, const Rect &anchor);

    // Note bubbles: a loose note collapsed into a round desktop bubble and back.
    // Collapse, the Spring member's window toggle, and moving a window between screens
    // (+NoteCollapse.cpp).
    void collapseNoteToBubble(const QUuid &noteID, std::optional<Point> origin, bool animated);
    void expandBubbledNote(const QUuid &noteID);
    void moveWindowToScreenKeepingPlace(QWidget &window, const std::optional<ScreenInfo> &target);

    // The note's window shown and keyed on that screen at the same relative place, opened
    // first when it has none.
    void showNoteWindowOnScreen(const QUuid &noteID, const std::optional<ScreenInfo> &screen);

    // The screen holding most of a window or panel, a tie going to its own screen; off every
    // screen its own screen, else the main one, else the first; none without any screen.
    std::optional<ScreenInfo> screenForWindow(const QWidget &window) const;

    // The bubble's face from its note, and taking bubbles down
    // (+NoteBubbleFace.cpp, +NoteBubbleRemoval.cpp).
    void configureNoteBubbleView(const QUuid &noteID);
    void removeNoteBubble(const QUuid &noteID, bool relayout, bool force);
    void releaseExpandedBubbleSlot(const QUuid &noteID);

    // Expanding a loose bubble and the unlock prompt
    // (+NoteBubbleExpand.cpp).
    void expandNoteBubble(const QUuid &noteID);
    bool isNoteWindowShowing(const QUuid &noteID) const;
    bool isNoteWindowShowingOnScreen(const QUuid &noteID,
                                     const std::optional<ScreenInfo> &screen) const;
    void promptUnlockAfterBubbleExpand(const QUuid &noteID);

    // A note window's fades into its bubble and its hand-off to the bubble's display
    // (+BubbleFades.cpp, +BubbleHandoff.cpp).
    void tuckNoteWindowIntoBubble(const QUuid &noteID, QWidget &window, bool animated);
    bool cancelBubbleTuck(const QUuid &noteID);
    void fadeNoteWindowIntoBubble(const QUuid &noteID, QWidget &window);
    void finishNoteCollapseToBubble(const QUuid &noteID, QWidget &window);

    // Stops the close fade that sends the note's window back into its bubble; true when one
    // ran.
    bool cancelNoteCloseFade(const QUuid &noteID);
    void handOffNoteWindowToBubbleDisplay(const QUuid &noteID, QWidget &window,
                                          const ScreenInfo &screen);
    void cancelBubbleDisplayHandoff(const QUuid &noteID);
    void revealStackedNote(const QUuid &noteID, NoteStack &stack,
                           const std::optional<ScreenInfo> &bubbleScreen);

    // Dragging and dropping bubbles (+BubbleDrag.cpp,
    // +BubbleDropTargets.cpp, +BubbleDropDispatch.cpp).
    Point clampBubbleOriginToScreen(Point proposed, Point reference) const;
    void updateBubbleDragHighlight(const std::optional<QUuid> &draggedNoteID,
                                   NoteStack *draggedStack);
    void clearBubbleDragHighlight();
    std::optional<BubbleDropTarget> bubbleDropTarget(const std::optional<QUuid> &draggedNoteID,
                                                     const NoteStack *draggedStack,
                                                     int incomingCount, bool ignoreCapacity,
                                                     Point point) const;
    void setDropHighlight(const BubbleDropTarget &target, bool on);
    bool performBubbleDrop(const std::optional<QUuid> &draggedNoteID, NoteStack *draggedStack);
    void finishNoteBubbleMove(const QUuid &noteID);

    // Bubbles across display changes (+BubbleDisplays.cpp).
    void displaceOffscreenBubbles();
    void returnDisplacedBubbles();
    void gatherBubblesOnScreen(const ScreenInfo &screen);
    QList<StackBubblePanel *> visibleBubblePanels() const;

    // What the window manager's gathering asks: the visible bubbles' frames, and the bubbles
    // gathered after the notes.
    QList<Rect> visibleBubbleFrames() const;
    void gatherBubbles(const ScreenInfo &screen);

    // Note bubbles the user hid, for the window manager's hiding and launch snapshot
    // (+HiddenBubbles.cpp).
    bool isNoteBubbleHidden(const QUuid &noteID) const;
    bool setNoteBubbleShown(const QUuid &noteID, bool shown);

    // Collapse and the bubble's face (+NoteCollapse.cpp,
    // +NoteBubbleFace.cpp, +NoteBubbleRemoval.cpp):
    // the window manager's side of note bubbles, the desktop as bubble placement reads it, and
    // a loose bubble coming on screen once its note's window has gone into it.
    bool collapseNoteToBubble(const QUuid &noteID);
    bool hasBubbleForNote(const QUuid &noteID) const;
    bool isNoteInSpring(const QUuid &noteID) const;
    void discardNoteBubble(const QUuid &noteID);
    ScreenLayout bubbleScreenLayout() const;
    void presentLooseBubble(const QUuid &noteID);

    // The note's bubble off the desktop and gone, its displaced home and its peek forgotten;
    // none when it had no bubble.
    std::optional<TakenNoteBubble> takeDownNoteBubble(const QUuid &noteID);

    // Every bubble's face follows its note's record and the dark mode.
    void refreshNoteBubbleFaces();

    // Bubble drops (+BubbleDrag.cpp, +BubbleDropTargets.cpp,
    // +BubbleDropDispatch.cpp, +BubbleJoinStack.cpp, +BubbleStacking.cpp). Without a Spring the
    // fan bubble takes a drop and forms one; a formed Spring's anchor docks what is dropped on it.
    void updateFanBubbleDropHighlight();
    bool finishFanBubbleDrop();
    std::optional<BubbleDropTarget> springDropTarget(const SpringMemberRef &member,
                                                     Point point) const;
    void dropNoteOnBubbleTarget(const QUuid &noteID, const BubbleDropTarget &target);

    // A note joining the stack leaves its title rail, its bubble and its reserved bubble place
    // behind; the frame it had becomes its pre-stack frame, unless it has one there.
    void absorbBubbledNoteIntoStack(const QUuid &noteID, NoteStack &stack);

    // Each is true when carried out, false when refused with nothing changed.
    bool stackNoteOntoNoteBubble(const QUuid &draggedNoteID, const QUuid &targetNoteID);
    bool addNoteToCollapsedStack(const QUuid &noteID, NoteStack &stack);
    bool mergeCollapsedStacks(NoteStack &dragged, NoteStack &target);

    // The one lit bubble becomes `target`; the old one goes dark first.
    void switchBubbleDragHighlight(const std::optional<BubbleDropTarget> &target);
    // The bubble lit up under a dragged bubble; at most one.
    std::optional<BubbleDropTarget> bubbleDragHighlight() const;

    // What the loose fan bubble asks of the bubbles (+FanBubble.cpp;
    // its menu is the Spring menus').
    bool isSpringFormed() const;
    bool springIncludesFan() const;
    void moveBubblesOffFanBubble();
    Point clampDraggedFanBubble(Point wanted, Point current) const;
    void reconfigureBubbleViews();
    void setDisplacedBubbleHome(const void *panel, const std::optional<Point> &origin);

    // What the bubbles ask of the features beside them; their files' helpers ask it too.
    StackBubblesPeers &peers;

private:
    std::unique_ptr<BubbleDragHighlight> m_dragHighlight;
    QMetaObject::Connection m_bubbleFaceNotesObserver;
    QMetaObject::Connection m_bubbleFacePreferencesObserver;
};
