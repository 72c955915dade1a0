#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <memory>
#include <optional>
#include <utility>

class NoteStack;
class StackActionRailPanel;
class StackActionRailsPeers;
class QWidget;
class StackRoom;
struct ActionRailHide;
struct ScreenInfo;

// The action rail beside a pile: its panel and the chips and tray drag wired to the stacks,
// its reveal and hide as the pointer comes and goes, its anchor, screen and place, the pile it
// follows through reflows and whole-stack drags, its place in the window order and the menus
// hung from it. Reaches the stacks through StackRegistry and the features beside it through
// StackActionRailsPeers. Main thread only.
class StackActionRails final : public QObject
{
public:
    StackActionRails(const StackRoom &room, StackActionRailsPeers &peers);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // A new rail panel for the stack, its chips and tray drag wired to the stacks
    // (StackActionRails.cpp). The chrome refresh keeps one, hidden, for every pile; pointer
    // samples over the pile reveal and hide it.
    std::unique_ptr<StackActionRailPanel> makeStackActionRailPanel(NoteStack &stack);
    // A rail's chip or tray drag is carrying a whole-stack drag; a menu hung from a rail is
    // open, or closed last at this time (seconds of the scheduler's monotonic clock; 0 never).
    bool stackActionRailOwnsActiveDrag = false;
    bool stackActionRailMenuIsOpen = false;
    double stackActionRailMenuClosedAt = 0;

    // One pointer sample reveals, keeps, re-sides or schedules the hide of the stack's rail
    // (+Reveal.cpp, +Hide.cpp); `hoveredNoteID` is given by callers that already know the
    // pointer is over that member.
    void updateActionRailForPointer(NoteStack &stack, const std::optional<QUuid> &hoveredNoteID,
                                    Point point);
    void hideActionRail(NoteStack &stack, const ActionRailHide &how);
    void repositionActionRail(NoteStack &stack);
    void handOffActionRailAnchor(NoteStack &stack, const QUuid &departingNoteID);
    // The rail's anchor, pile frame, screen and place (+Placement.cpp). The anchor stays the
    // same note while it can; the pile frame is the tucked members' union (resting frames
    // unless flights other than lifts move them); placing returns the frame and whether the
    // rail stands on the left.
    std::optional<QUuid> chooseActionRailAnchor(const NoteStack &stack,
                                                const std::optional<QUuid> &excluded) const;
    bool isEligibleRailAnchor(const QUuid &noteID, const std::optional<QUuid> &excluded,
                              const NoteStack &stack) const;
    std::optional<Rect> actionRailPileFrame(const NoteStack &stack) const;
    std::optional<ScreenInfo> screenForPile(const QUuid &anchorNoteID, const Rect &rect) const;
    // Of the screens, the one the rectangle overlaps most as the window manager decides it for
    // notes; a tie or no overlap goes to the screen at `hint`, none without a valid hint.
    std::optional<ScreenInfo> screenOverlappedMost(const QList<ScreenInfo> &screens,
                                                   const Rect &rect,
                                                   std::optional<qsizetype> hint) const;
    // A rail that meets the title rail of one of the pile's notes stands clear of it, and keeps
    // that distance for as long as it shows, so that its chips do not move under the pointer.
    std::pair<Rect, bool> placeActionRail(const NoteStack &stack, StackActionRailPanel &rail,
                                          bool preferLeft, bool animated, const Rect &pile,
                                          const Rect &visibleFrame);
    // A note's title rail came up: a stack's rail showing over it moves clear of it.
    void noteTitleRailPresented();
    // The hide 0.1 s after the pointer left, its cancel and the fade's guarded end
    // (+Hiding.cpp).
    void scheduleActionRailHide(NoteStack &stack);
    void cancelActionRailHide(NoteStack &stack);
    static void finishActionRailHide(const QPointer<StackActionRails> &rails,
                                     const QPointer<StackActionRailPanel> &rail,
                                     const QPointer<NoteStack> &stack, quint64 generation);
    // Where the pointer stands against a shown rail (+Zones.cpp).
    std::optional<ScreenInfo> screenOfActionRail(const StackActionRailPanel &rail,
                                                 const std::optional<Rect> &rect = {}) const;
    bool isPointerAtRailScreenEdge(const StackActionRailPanel &rail, Point point) const;
    bool isPointerInRailZone(const StackActionRailPanel &rail, Point point) const;
    // A shown rail kept with its pile (+Follow.cpp): a transition of `duration` flies it along;
    // a sync re-anchors and re-places it against `pileFrame` (the pile's present frame when
    // none).
    void followPileWithRail(NoteStack &stack, double duration);
    void syncActionRailWithPile(NoteStack &stack, const std::optional<Rect> &pileFrame,
                                bool animated);
    // The rail during a whole-stack drag (+Drag.cpp).
    void actionRailWholeStackDragBegan(NoteStack &stack);
    void followDraggedPileWithRail(NoteStack &stack, const Rect &pileFrame);
    void actionRailWholeStackDragEnded(NoteStack &stack);
    // The rail put in the window order before it shows (+Order.cpp): right below the first
    // peeked-out member that can be seen, else right above its anchor window. False when it
    // could not be ordered now; a sheet or a flight asks the stack's ordering refresh to try
    // again.
    bool orderActionRail(StackActionRailPanel &rail, QWidget &anchorWindow, NoteStack &stack);
    // A menu hung from the stack's shown rail keeps the rail shown and taking presses while it
    // is open; true when it began so. The end (for the stack, none once it is gone) lets the
    // rail follow the pointer again (+MenuTracking.cpp).
    bool beginActionRailMenuTracking(NoteStack &stack, const QWidget *anchorView);
    void endActionRailMenuTracking(NoteStack *stack, bool began);

    // What the rail asks of the features beside it; its files' helpers ask it too.
    StackActionRailsPeers &peers;
};
