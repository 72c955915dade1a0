#pragma once

#include "model/arrange/NoteRecolourPlan.h"
#include "model/chrome/PeekSide.h"
#include "model/stacks/StackHealthIssues.h"
#include "model/stacks/StackValues.h"
#include "model/stacks/saved/ClosedStackSnapshot.h"
#include "model/stacks/saved/SavedStackDisplayName.h"
#include "model/stacks/saved/SavedStackError.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/StackControllerFeatures.h"
#include "stacks/StackHealthPeers.h"
#include "stacks/StackRegistry.h"
#include "stacks/actions/StackMenusPeers.h"
#include "stacks/arrange/ArrangeCommandsPeers.h"
#include "stacks/arrange/StackRecolourPeers.h"
#include "stacks/bubbles/BubbleDropTarget.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/chrome/StackActionRailsPeers.h"
#include "stacks/chrome/StackChromePeers.h"
#include "stacks/chrome/StackTitleEditingPeers.h"
#include "stacks/displays/StackDisplaysPeers.h"
#include "stacks/drop/StackDropsPeers.h"
#include "stacks/flight/FrameFlightsPeers.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/MemberResizesPeers.h"
#include "stacks/hover/PileHoverPeers.h"
#include "stacks/library/SavedStackCataloguePeers.h"
#include "stacks/members/MemberMovesPeers.h"
#include "stacks/opening/SavedStackOpeningPeers.h"
#include "stacks/ordering/StackZOrderPass.h"
#include "stacks/ordering/StackZOrderPeers.h"
#include "stacks/peek/MemberPeeksPeers.h"
#include "stacks/persistence/StackPersistencePeers.h"
#include "stacks/settings/StackWindowSettingsPeers.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "windows/services/StackServices.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct NoteRecord;
class NoteStack;
class QEvent;
class QMouseEvent;
class QWindow;
class StackMemberPressTracker;
class SessionEvents;
class StackApplicationEvents;
class WorkspaceMonitor;
class QRandomGenerator;
class PeekController;
class SpringController;
class MemberMoves;
class SpringDock;
class SavedStackCatalogue;
class SpringMenus;
class SpringTour;
class StackMenus;
class SpringReveal;
class StackBubbles;
class StackCollapsing;
class StackDisplays;
class FrameFlights;
class MemberPeeks;
class MemberResizes;
class StackDrops;
class StackZOrder;
class ArrangeUndo;
class StackHealth;
class PileHover;
class StackActionRails;
class StackRecolour;
class StackTitleEditing;
class StackWindowSettings;
class StackPersistence;
class SavedStackOpening;
class ArrangeCommands;
class StackChrome;
class Date;
class PointerButtons;
class StackBarPanel; // Stack bar
class StackActionRailPanel; // Stack action rail
struct StackDragSession;
class QUndoStack;
class QWidget;
class SpringMemberRef;
struct ScreenInfo;
struct ScreenLayout;
class StackWindowServices;
struct BubbleSlotScene;
struct SpringDockLayout;
struct SpringColumnSlot;
struct SpringBubblePlacementDrag;
class FanBubbleView;
class QMenu;
class QAction;
class QVariant;
class QPainter;
class QRectF;
struct SpringDockedPanel;
class SpringColumnPanel;
class StackBubblePanel;
class QColor;
class StackStripPanel; // Strips, chrome panels and pile geometry
namespace StackBarPlacement {
struct Placement;
}
class StackBubbleView;
class StackBubbleViewOwner;
// Hiding the Spring for a time
class ClockChangeMonitor;
class SystemSleepMonitor;
class BubbleViewOwner;
struct TakenNoteBubble;

// Owns every live stack of note windows, the saved-stack catalogue and the stack state the
// note windows' chrome reads: registering and unregistering stacks, their numbers, their
// window settings, the members' chrome flags, the hover lift and deferred title taps. Each
// later stack feature adds its work in a file of its own (StackController+Feature.cpp) and its
// teardown to the one ordered list unregistering runs. Main thread only.
class StackController final : public QObject,
                              public StackServices,
                              public StackRegistry,
                              public SpringDockPeers,
                              public StackBubblesPeers,
                              public MemberMovesPeers,
                              public StackHealthPeers,
                              public StackRecolourPeers,
                              public StackTitleEditingPeers,
                              public StackWindowSettingsPeers,
                              public SavedStackCataloguePeers,
                              public StackMenusPeers,
                              public StackDisplaysPeers,
                              public FrameFlightsPeers,
                              public MemberPeeksPeers,
                              public PileHoverPeers,
                              public StackActionRailsPeers,
                              public MemberResizesPeers,
                              public StackDropsPeers,
                              public StackZOrderPeers,
                              public StackPersistencePeers,
                              public SavedStackOpeningPeers,
                              public ArrangeCommandsPeers,
                              public StackChromePeers
{
    Q_OBJECT

public:
    using ChromeSig = StackChromeSig;

    // The pile's member columns share a left edge within this.
    static constexpr double memberColumnTolerance = 0.5;
    // Two taps closer than this within the double-click interval are one click sequence.
    static constexpr double freshTapDistance = 8;

    explicit StackController(StackWindowServices &windows, QObject *parent = nullptr);
    ~StackController() override;

    StackWindowServices &windows;
    // The live stacks in registration order; a stack is live exactly while it is listed here.
    QList<NoteStack *> stacks;
    SavedStackLibrary savedStacks;
    // The registry's view of the members above.
    const QList<NoteStack *> &liveStacks() const override { return stacks; }
    StackWindowServices &stackWindows() const override { return windows; }
    SavedStackLibrary &savedStackLibrary() override { return savedStacks; }
    StackFlights &stackFlights() override { return flights; }
    QSet<QUuid> preservingSavedStackIDs;
    // The frame of every stacked member; replaced through setLayout.
    const QHash<QUuid, Rect> &layout() const override { return m_layout; }
    void setLayout(QHash<QUuid, Rect> layout) override;
    QHash<QUuid, ChromeSig> chromeSigCache;
    QSet<QUuid> deferredStackChromeBumpIDs;
    QSet<QUuid> &deferredStackChromeBumps() override { return deferredStackChromeBumpIDs; }
    QSet<QUuid> slidingPeekIDs;
    std::optional<QUuid> chipSuppressedNoteID;
    QHash<QUuid, qint64> contentCoverGen;
    bool suppressCollapsedReshowOnDissolve = false;
    // A note's close fade is under way while it has an entry.
    QHash<QUuid, qint64> closeFadeGenerations;
    qint64 closeFadeSequence = 0;
    // The last tap on a stack, in seconds of the monotonic clock and desktop coordinates.
    double lastStackTapTime = 0;
    Point lastStackTapLocation;
    ScheduledWork pendingStackTitleTapWork;
    std::optional<QUuid> pendingStackTitleTapNoteID;
    quint64 pendingStackTitleTapGeneration = 0;
    // The system's double-click interval in seconds; replaceable.
    std::function<double()> doubleClickInterval;

    StackBubbleRegistry bubbles;
    StackSpringRegistry spring;
    StackChromeRegistry chrome;
    StackDragDropRegistry dragDrop;
    StackMonitorRegistry monitors;
    StackHoverRegistry hover;
    StackPersistenceState persistence;

    // Registry (StackController+Registry.cpp).
    bool isLive(const NoteStack *stack) const override { return stacks.contains(stack); }
    void registerStack(NoteStack *stack) override;
    void unregisterStack(NoteStack *stack) override;
    qint64 nextStackOrdinal() const override;
    QSet<QUuid> allStackedNoteIDs() const override;
    QHash<QUuid, Rect> memberFrames(const NoteStack &stack) const override;
    // Where the note rests: its layout frame as a stack member, else its window's frame.
    std::optional<Rect> restingFrame(const QUuid &noteID) const override;
    // The screen of the first of the notes' windows that has one, else the main screen.
    std::optional<ScreenInfo> screenOfNotes(const QList<QUuid> &noteIDs) const override;
    // The first live stack holding the note.
    NoteStack *stackHolding(const QUuid &noteID) const override;
    NoteStack *liveStack(const QUuid &stackID) const override;
    // A stack's title, live or saved, by the catalogue's one rule.
    QString stackDisplayName(const NoteStack &stack) const override;
    StackFolderNameLookup folderNameLookup() const override;
    void detachStacksFromDeletedFolder(const QUuid &folderID);
    // The stacks file's saves and launch restore (persistence/StackPersistence.h).
    void scheduleStackPersistence() override;
    void persistStacksNow() override;
    void restoreStacks() override;

    // Presenting a stack (StackController+Presentation.cpp): its windows' present frames become
    // its layout; true when they already form a regular pile.
    bool adoptWindowFramesAsPile(NoteStack &stack, bool sendBack);
    bool presentStack(NoteStack &stack, bool sendBack) override;

    // Members become loose windows where they are, the stack ends and is unregistered
    // (StackController+Dissolve.cpp).
    void dissolveStack(NoteStack *stack, bool skipLevelRefresh, bool keepForcedTitles,
                       bool preserveSavedEntry) override;
    void clearForcedTitleVisibility(const QList<QUuid> &noteIDs) override;

    // Members' chrome state (StackController+MemberChrome.cpp).
    void refreshMemberChromeSignatures(const QHash<QUuid, Rect> &previousLayout);
    void setNoteChromeFlag(bool isSliding, const QUuid &noteID) override;
    void setChipSuppressedNoteID(const std::optional<QUuid> &noteID) override;
    qint64 nextContentCoverGeneration(const QUuid &stackID) override;
    double memberHoverLiftAmount(const NoteStack &stack) const override;
    QList<QList<std::pair<QUuid, Rect>>> memberColumnFrames(const NoteStack &stack) const override;
    void cancelPendingStackTitleTap() override;
    bool isFreshStackTap();
    // A single tap on a stack title runs after the double-click interval unless a press, drag,
    // double click or mode change cancels it first.
    void deferStackTitleTap(const QUuid &noteID, std::function<void()> action);
    // Stack strips: a strip's tap waits as long as the strip decides.
    void deferStackTitleTap(const QUuid &noteID, double delaySeconds, std::function<void()> action);
    static void runPendingStackTitleTap(const QPointer<StackController> &controller,
                                        quint64 generation, const QUuid &noteID,
                                        const std::function<void()> &action);

    // What the frame flights share (flight/FrameFlights.h flies them).
    StackFlights flights;

    // Stack bar (chrome/StackController+StackBar.cpp): a new bar panel for the stack, its
    // buttons and drags wired to this controller; the stack chrome keeps, places and shows it.
    std::unique_ptr<StackBarPanel> makeStackBarPanel(NoteStack &stack) override;

    // The pile hover's answer to the windows, and what it asks of the drags and title taps.
    void notePointerMoved(const QUuid &noteID, Point point) override;
    std::optional<QUuid> pendingStackTitleTapMember() const override;
    bool probesManualStackDrag() const override;
    // Chrome kept with windows others move (monitoring/StackController+ChromeAroundMoves.cpp).
    // A note drag hides every bar and rail; a pile of one tucked window carries its rail while
    // the user drags that window; the strips and title editor follow a dragged pile and the
    // strips go back above its windows once the drag ends.
    void hideAllStackChrome() override;
    // The action rail's answer to the windows, and what its chips ask.
    void noteTitleRailPresented() override;
    void recallPeekedNotesFromChrome(NoteStack &stack, QObject &requester) override;
    void hideStackBarAndRail(NoteStack &stack) override;
    // The bar's fade to nothing over `seconds`, at once under Reduce Motion.
    void hideStackBar(StackBarPanel &bar, double seconds);
    void noteWindowDragDidBegin(const QUuid &noteID) override;
    void noteWindowDragDidEnd(const QUuid &noteID) override;
    void memberWindowMoved(const QUuid &noteID) override;
    // Settling a dragged peeked-out member (members/StackController+PeekedDragSettle.cpp), a
    // moment after its last move: once the stack has stopped flying and the button is up, it
    // leaves a stack it was carried away from to another desktop, returns to a pile it was
    // dropped on, or else stays peeked out where it is. The window system tells of no release
    // outside our windows: a poll of the button waits for it, and a release in one of our
    // windows ends the wait as well; whichever comes first settles once.
    void carryActionRailWithMember(NoteStack &stack, StackActionRailPanel &rail,
                                   const QUuid &noteID, QWidget &window, const Rect &frame);
    void releaseActionRailFromMember(NoteStack &stack, StackActionRailPanel &rail,
                                     QWidget &window, const Rect &frame);
    void memberWindowMoveEnded(const QUuid &noteID);
    void followPileWithStripsAndEditor(NoteStack &stack) override;
    void handOffCatchersAfterStackDrag(NoteStack &stack);
    // The member resizes' answers to the windows (geometry/MemberResizes.h).
    void memberWindowDidResize(const QUuid &noteID) override;
    void finishMemberResize(const QUuid &noteID) override;
    void finishPeekedMemberResize(const QUuid &noteID) override;

    // Strips, chrome panels and pile geometry (chrome/StackController+StackStrips.cpp,
    // +ChromePanels.cpp, geometry/StackController+PileGeometry.cpp). Columns list (member,
    // frame) in stack order; `live` reads the windows' frames rather than the resting layout.
    QList<QList<std::pair<QUuid, Rect>>> pileColumns(const NoteStack &stack,
                                                     bool live) const override;
    QSet<QUuid> columnHeadMemberIDs(const NoteStack &stack) const override;
    std::optional<Rect> handleStripFrame(const NoteStack &stack, bool live) const override;
    QHash<QUuid, Rect> memberStripFrames(const NoteStack &stack, bool live = false) const override;
    void updateHandleStrip(NoteStack &stack, double duration, bool immediate) override;
    void updateMemberStrips(NoteStack &stack, double duration, bool immediate) override;
    // Both, for a pile that is not collapsed, dragged or settling a drag (the drag keeps its
    // strips as they are until it ends).
    void updateStripsUnlessDragged(NoteStack &stack, double duration, bool immediate) override;
    void removeHandleStrip(NoteStack &stack) override;
    void removeMemberStrips(NoteStack &stack) override;
    void ensureActionRailPanel(NoteStack &stack) override;
    void discardActionRail(NoteStack &stack) override;
    void applyChromeSpacesBehaviour(NoteStack &stack) override;
    void announceStackSettingsChange() override;
    void beginDecompressionCatcherHandoff(NoteStack &stack);
    void cancelDecompressionCatcherHandoff(NoteStack &stack);
    // Ends a decompression's hand-off to the strips once they all show.
    void finishDecompressionCatcherHandoff(NoteStack &stack) override;
    bool confirmHandleStripPress(NoteStack &stack, Point location);
    void syncMemberStripFrame(const QUuid &noteID, NoteStack &stack) override;
    std::optional<Rect> memberFrame(const QUuid &noteID, bool live) const;
    std::optional<ScreenInfo> screenForStack(const NoteStack &stack) const override;
    bool pointerOnStackChrome(const NoteStack &stack, Point point) const;
    std::optional<Rect> pileHoverRect(const NoteStack &stack) const override;
    // The zero rectangle when the note's window is missing or hidden.
    Rect peekChipZone(const QUuid &noteID) const;
    // Strips and pile geometry: the union of the tucked members' frames (live: their windows'),
    // the button the decompression hand-off waits for (the system's unless set).
    std::optional<Rect> pileFrame(const NoteStack &stack, bool live = true) const override;
    PointerButtons *catcherHandoffButtons = nullptr;
    // A strip at its frame (over `duration` unless `immediate`), alpha 1, and ordered right
    // above the anchor member's window when there is one.
    void presentStrip(StackStripPanel &strip, const Rect &frame, double duration, bool immediate,
                      const std::optional<QUuid> &anchorID, NoteStack &stack);
    // The strip's part of that: alpha 1, the anchor's level and right above its window (first
    // shown through the queue of first orders); put off while the pile flies.
    void raiseCatcher(StackStripPanel &strip, const std::optional<QUuid> &anchorID,
                      NoteStack &stack);

    // Seconds on the media clock, the clock of every suppression deadline.
    double mediaTime() const override;
    // Member hover stays off at least `seconds` from now, from the pointer's place now.
    void suppressMemberHover(NoteStack &stack, double seconds) override;

    // Said on the note's window, and logged (StackController+Announcements.cpp).
    void announceForAccessibility(const QString &text, const std::optional<QUuid> &noteID) override;
    // The queued geometry transition of a stack runs once nothing holds it
    // (geometry/StackController+GeometryGuard.cpp); a stack's closed snapshot is dropped
    // (peek/PeekController.cpp).
    void drainPendingGeometryTransition(NoteStack &stack) override;
    void forgetClosedStackSnapshot(const QUuid &stackID);

    // Piles that end (StackController+Dissolve.cpp, members/StackController+Departures.cpp,
    // +SpaceSplit.cpp).
    void detachMemberChildWindows(NoteStack &stack);

    // The tucked members laid out as a pile and flown there (geometry/+PileLayout.cpp). The
    // focus note is the reason for the reflow and may overshoot by `recoil` points.
    void relayoutPile(NoteStack &stack, const std::optional<QUuid> &focusNoteID, double duration,
                      double recoil) override;
    // Arranging a screen's notes, saved layouts and unstacking (arrange/ArrangeCommands.h).
    bool canStackVisibleNotes() const override;
    void stackVisibleNotes() override;
    void stackOpenNotes(const QList<QUuid> &noteIDs, const std::optional<QUuid> &folderID) override;
    void showStackCapacityNotice(int count, const std::optional<QUuid> &anchorNoteID,
                                 const std::optional<QUuid> &targetStackID) override;
    // Taking an arrangement back (arrange/ArrangeUndo.h).
    bool hasArrangementSnapshot() const override;
    void restorePreviousLayout() override;
    bool arrangementAvailable() const override { return true; }
    void arrangeVisibleNotes() override;
    void arrangeOpenedNotes(const QList<QUuid> &noteIDs, const ScreenInfo &screen) override;
    void promptAndSaveCurrentLayout(QWidget *parent) override;
    void applySavedLayout(const QUuid &layoutID) override;
    QList<SavedLayout> savedLayouts() const override;
    void unstackNoteStack(const QUuid &noteID) override;

    // Peek (peek/PeekController): made on first use and handed to the window manager, which
    // keeps it.
    PeekController &peek() override;
    PeekController *peekIfMade() const override { return m_peek; }
    void ensurePeek() override { peek(); }

    // Opening saved stacks, and a surfaced reminder's stack (opening/SavedStackOpening.h).
    bool openSavedStackContainingNote(const QUuid &noteID) override;
    bool reopenSavedStackOfNote(const QUuid &noteID) override;
    std::optional<bool> isStackOfNoteCollapsed(const QUuid &noteID) const override;
    void expandStackOfNote(const QUuid &noteID) override;
    void refreshBuriedContentCoversOf(const QUuid &noteID) override;
    void reorderStackOfNoteAfresh(const QUuid &noteID) override;

    // The library's answers (library/SavedStackCatalogue.h).
    LibraryStackOperations *libraryStackOperations() override;
    SavedStackAnswers *savedStackAnswers() override;

    // The geometry guard (geometry/StackController+GeometryGuard.cpp): every change of a whole
    // stack's geometry asks first; while drags, flights or ordering blocks last it is refused
    // and, with `rerun`, put off (one pending re-run per stack).
    bool runGeometryTransition(NoteStack &stack, const QString &event,
                               std::function<void()> rerun) override;
    // Compressing and expanding (geometry/StackController+Compress.cpp).
    void compressStack(NoteStack &stack, bool animated) override;
    void decompressStack(NoteStack &stack, bool animated) override;
    void refitCompressedStack(const QUuid &noteID, NoteStack &stack,
                              const Rect &proposedFrame) override;
    void recallPeekedNotes(NoteStack &stack);
    // Member queries (geometry/StackController+MemberQueries.cpp).
    QList<quint64> noteWindowNumbers() const override;
    void forceTitlesVisible(const QList<QUuid> &noteIDs) override;
    bool memberSitsRightOfPile(const QUuid &noteID) const override;
    // Among the stack's members laid out in the note's column (left edges within half a point
    // of its own, the note included), the lowest; the first in stack order on a tie, none when
    // the note has no layout frame.
    std::optional<QUuid> columnBottomMember(const QUuid &noteID,
                                            const NoteStack &stack) const override;
    // The relayout after a membership change (geometry/StackController+MembershipRelayout.cpp).
    void relayoutAfterMembershipChange(NoteStack &stack, const ScreenInfo &screen,
                                       const QSet<QUuid> &newcomers, bool topAnchored,
                                       const Size &frontSize, const Rect &anchor,
                                       bool computeSize) override;
    void scheduleChromeRefreshAfterMembershipChange(NoteStack &stack) override;

    // Dragging a whole stack (drag/). A press on a member's title band or rim that moves far
    // enough starts it; the members follow the pointer on a frame ticker, the lower ones
    // trailing, and settle where the offset puts them (drag/StackController+StackDrag.cpp).
    void dragStack(NoteStack &stack, bool hidesBar, const Point &start) override;
    void endStackDrag(NoteStack &stack, const Point &release) override;
    // Settles a drag frozen for its settle before a new press; false when the stack is gone.
    bool flushFrozenDragSettle(NoteStack &stack);
    // Leaves the drag without settling it.
    void resetStackDragState(NoteStack &stack) override;
    // What the drag's start took hold of goes back once, at the settle or the reset: the
    // closed-hand cursor and the frozen member windows.
    void releaseStackDragHolds(NoteStack &stack);
    // Every drag settles where the pointer is, every flight lands where it goes, and the
    // members' frames reach their records.
    void finishStackDragsForQuit() override;
    // Ends a whole-stack drag whose release was lost, at its last pointer point; false when no
    // drag is open.
    bool endOpenStackDrag(NoteStack &stack) override;
    bool hasOpenStackDrag(const NoteStack &stack) const override;
    bool isDraggingStackOf(const QUuid &noteID) const override;
    bool isDraggingAnyStack() const override { return dragDrop.draggingStackActive; }
    TitleStripPress pressTitleStrip(const QUuid &noteID) override;
    void endTitleStripProbe(const QUuid &noteID) override;
    bool beginTitleStripDrag(const QUuid &noteID, const QPointF &start) override;
    void moveTitleStripDrag(const QUuid &noteID, const QPointF &mouse) override;
    void endTitleStripDrag(const QUuid &noteID, const QPointF &mouse) override;
    // The motion (drag/StackController+DragMotion.cpp): one step per tick, and the offset kept
    // so that the pile stays reachable on some screen.
    void startStackDragTicker(NoteStack &stack);
    void stopStackDragTicker(NoteStack &stack);
    void stepStackDrag(NoteStack &stack, double dt);
    // Until the release the drag takes the pointer's place while the button is held; a read
    // that is not finite counts as the last good one.
    void followStackDragPointer(NoteStack &stack);
    Point clampedStackDragDelta(const StackDragSession &session, const NoteStack &stack,
                                Point proposed) const;
    // Only the origin of the note's window moves, and only when it differs; the frame the
    // window takes, none without a window.
    std::optional<Rect> moveMemberWindowOrigin(const QUuid &noteID, Point origin);
    // The settle (drag/StackController+DragSettle.cpp): every member exactly at its start
    // frame moved by the offset, the chrome back, the absorb committed.
    void settleStackDrag(NoteStack &stack);
    void schedulePostSettleZOrderPass(NoteStack &stack);
    // Window order and chrome during a drag (drag/StackController+DragOrdering.cpp).
    void suppressMemberOrderFront(NoteStack &stack, const QList<QUuid> &noteIDs);
    void releaseMemberOrderFrontSuppression(NoteStack &stack);
    void cancelStackFrameAnimations(NoteStack &stack);
    void raiseDraggedStack(NoteStack &stack);
    void scheduleDragZOrderRefresh(NoteStack &stack, bool onlyWhileFrozen);
    void clearConfirmGlow(NoteStack &stack);
    // The bar and the members around a drag (drag/StackController+DragChrome.cpp): a drag that
    // hides the bar fades it out; at the release every shown member takes its stack's level
    // again, fully opaque.
    void fadeOutStackBarForDrag(StackBarPanel &bar);
    void restoreMemberLevelsAfterDrag(NoteStack &stack);

    // Presses on stack members (press/). A press the routing does not decide at once is
    // followed by a tracker until it becomes a tap, a whole-stack drag, a long press or
    // nothing (press/StackController+PressTracker.cpp, StackMemberPressTracker).
    struct MemberPressSettings
    {
        // A drag moves the whole stack; the tracker also polls for a release it never hears.
        bool allowsStackDrag = false;
        // With allowsStackDrag: the member shows pressed, a tap that is not deferred waits.
        bool showsPressFeedback = false;
        // A tap becomes the pending stack title tap.
        bool defersTap = false;
        // The press lies on the title text: a deferred tap waits the full double-click
        // interval.
        bool pressOnTitleText = false;
    };
    static constexpr double memberPressDragThreshold = 6;
    static constexpr double memberPressPollInterval = 0.05;
    static constexpr double memberLongPressDelay = 0.55;
    static constexpr double memberPressFeedbackDelay = 0.15;
    // `pressPoint` is where the press was, in design screen space.
    void trackMemberPress(const QUuid &noteID, NoteStack &stack, const Point &pressPoint,
                          MemberPressSettings settings,
                          std::function<bool(NoteStack &)> longPressAction,
                          std::function<void()> tapAction);
    // A held-off front order ends a while after the gesture, unless a newer hold replaced it.
    void scheduleSuppressOrderFrontRelease(const QUuid &noteID, quint64 generation);
    // After a tap the pile's order is put back on the next turn.
    void restoreMemberZOrder(const QUuid &noteID, NoteStack &stack);
    // The last press the routing decided: the next press counts its clicks from it, and the
    // double click that follows a second press shares its fate.
    struct MemberPressHistory
    {
        double time = 0;
        // The window system's timestamp in milliseconds; 0 when the event carried none.
        quint64 eventTime = 0;
        Point location;
        int clickCount = 0;
        // Compared only, never followed.
        const QWindow *window = nullptr;
        bool swallowed = false;
    };
    MemberPressHistory lastMemberPress;
    bool decideStackMemberPress(QWindow &window, QMouseEvent &event, int clickCount);
    // The routing's pieces (press/StackController+MemberPress.cpp).
    // Whether the keyboard is in one of the stack's member windows, and in any of ours.
    bool stackOwnsKeyWindow(const NoteStack &stack) const;
    static bool applicationHoldsKeyboard();
    // Pile hit tests (press/StackController+PileHitTests.cpp). Something other than what the
    // pile shows covers it: another program's window above the front member, or a member of the
    // stack itself; our own chrome never counts.
    bool isPileFrontObscured(const NoteStack &stack) const;
    // On the visible title text of a stacked member (design screen space).
    bool pressIsOnMemberTitle(const QUuid &noteID, const Point &screenPoint);
    // The title field in-place editing of the member uses; null without one.
    QWidget *memberTitleField(const QUuid &noteID);

private:
public:
    void refreshSpringBubbleControls() override;
    void applySpringBubbleTheme() override;
    void layoutSpringMirrors() override;
    void prepareSpringForTour() override;
    void setSpringEnabled(bool enabled) override;
    void setAlwaysShowFanBubble(bool on) override;
    void dockFanInSpring() override;
    void receiveFanCollapse(bool springIncludedFan) override;
    void handleFanBubbleRemoveFromSpring() override;
    bool fanBubbleMovedInSpring() override;

    void dockNoteBubbleForTour(const QUuid &noteID, std::function<void()> completion) override;
    void endSpringTourPreparation() override;
    void lendSpringToTour(const QUuid &noteID) override;
    // The Spring lessons' answers to the tour.
    void takeSpringBackFromTour() override;
    void expandNoteBubbleOutOfSpring(const QUuid &noteID) override;
    bool springExists() const override;
    bool prepareSpringMouseoverForTour(std::function<void()> ready) override;
    std::optional<SpringTourAnchor>
    springTourAnchor(const Point &near, const std::optional<Rect> &rememberedHint) const override;
    void endSpringMouseoverForTour(bool turnRevealOff) override;
    bool attachFanToSpringForTour() override;
    void detachFanFromSpringForTour() override;
    bool springShowsFanUnfolded() const override;
    // The edge reveal's answers to the window manager and the preferences.
    void springPillSizePreferenceDidChange() override;
    void springSidePreferenceDidChange() override;
    void springAutoHidePreferenceDidChange() override;
    void syncFanRevealWithPreferences() override;
    void resetFanReveal() override;
    void fanBubbleCornerDidChange() override;
    void fanRevealCornerMoved(Point origin) override;
    void fanPillSizePreferenceDidChange() override;
    void syncFanRevealHintPanels() override;
    void refreshFanRevealPillColors() override;
    // The recolouring's answers to the library.
    QList<QUuid> folderNoteIDs(const QUuid &folderID) const override;
    void recolorNotesUniquely(const QList<QUuid> &noteIDs) override;
    void recolorNotesAsSpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue) override;
    void recolorNotesInColor(const QList<QUuid> &noteIDs, StickyColor color) override;
    // A stack's health answers a member's press.
    void handleStackMemberPress(const QUuid &noteID) override;
    // The member moves' answers to the window manager.
    bool openNoteSettings(const QUuid &noteID, QWidget *gear) override;
    void removeNoteFromStacks(const QUuid &noteID) override;
    void removeClosingNoteFromStacks(const QUuid &noteID) override;
    bool releasePulledOutMember(const QUuid &noteID) override;
    bool closeStackMemberWithFade(const QUuid &noteID) override;
    void cancelCloseFade(const QUuid &noteID) override;
    // The bubbles' answers to the window manager and the fan bubble.
    bool expandCollapsedStackHolding(const QUuid &noteID) override;
    bool collapseStackOfNote(const QUuid &noteID) override;
    void removeNoteBubble(const QUuid &noteID, bool relayout, bool force) override;
    void releaseExpandedBubbleSlot(const QUuid &noteID) override;
    QList<Rect> visibleBubbleFrames() const override;
    void gatherBubbles(const ScreenInfo &screen) override;
    bool isNoteBubbleHidden(const QUuid &noteID) const override;
    bool setNoteBubbleShown(const QUuid &noteID, bool shown) override;
    bool collapseNoteToBubble(const QUuid &noteID) override;
    bool hasBubbleForNote(const QUuid &noteID) const override;
    bool isNoteInSpring(const QUuid &noteID) const override;
    void discardNoteBubble(const QUuid &noteID) override;
    void updateFanBubbleDropHighlight() override;
    bool finishFanBubbleDrop() override;
    bool isSpringFormed() const override;
    bool springIncludesFan() const override;
    void moveBubblesOffFanBubble() override;
    Point clampDraggedFanBubble(Point wanted, Point current) const override;
    void reconfigureBubbleViews() override;
    void setDisplacedBubbleHome(const void *panel, const std::optional<Point> &origin) override;

public:
    // The peeks' answers to the windows.
    void requestPeek(const QUuid &noteID, bool makeKey,
                     std::function<void()> completion = {}) override;
    bool returnPeekedNoteIfOut(const QUuid &noteID) override;
    std::optional<bool> peekedOutState(const QUuid &noteID) const override;
    std::optional<PeekSide> peekedOutSide(const QUuid &noteID) const override;
    void setPeekChipDirectionSink(const QUuid &noteID, std::function<void(PeekSide)> sink) override;
    bool hideStackOfNote(const QUuid &noteID) override;

public:
    bool isFanParkedForReveal() const override { return spring.fanRevealOnHover; }
    void showFanBubbleMenu(FanBubbleView &view) override;

public:

    // The Spring's state (spring/SpringController): one record for the controller's whole life,
    // made on first use; before that there is no Spring.
    SpringController &springState() override;
    const SpringController *springStateIfMade() const { return m_springState.get(); }
    SpringController *springStateIfMade() override { return m_springState.get(); }
    StackSpringRegistry &springRegistry() override { return spring; }
    StackBubbleRegistry &bubbleRegistry() override { return bubbles; }
    StackHoverRegistry &hoverRegistry() override { return hover; }
    StackMonitorRegistry &monitorRegistry() override { return monitors; }
    StackPersistenceState &persistenceState() override { return persistence; }
    QHash<QUuid, qint64> &closeFadeRuns() override { return closeFadeGenerations; }
    qint64 nextCloseFadeGeneration() override { return ++closeFadeSequence; }
    qint64 contentCoverGeneration(const QUuid &stackID) const override
    {
        return contentCoverGen.value(stackID);
    }
    // The view's owner: what a bubble asks of the stacks (bubbles/BubbleViewOwner.h).
    StackBubbleViewOwner &bubbleViewOwner() override;
    bool suppressesCollapsedReshowOnDissolve() const override
    {
        return suppressCollapsedReshowOnDissolve;
    }
    void forgetDisplacedStackDisplayHome(const QUuid &stackID) override;
    bool hasDropSession() const override;
    void setSuppressCollapsedReshowOnDissolve(bool on) override
    {
        suppressCollapsedReshowOnDissolve = on;
    }

    // The features' own classes.
    MemberMoves &memberMoves() override { return *m_memberMoves; }
    const MemberMoves &memberMoves() const { return *m_memberMoves; }
    SpringDock &springDock() override { return *m_springDock; }
    const SpringDock &springDock() const { return *m_springDock; }
    SpringMenus &springMenus() override { return *m_springMenus; }
    SpringTour &springTour() override { return *m_springTour; }
    SavedStackCatalogue &savedStackCatalogue() override { return *m_savedStackCatalogue; }
    StackMenus &stackMenus() override { return *m_stackMenus; }
    StackDisplays &stackDisplays() override { return *m_stackDisplays; }
    FrameFlights &frameFlights() override { return *m_frameFlights; }
    MemberPeeks &memberPeeks() override { return *m_memberPeeks; }
    PileHover &pileHover() override { return *m_pileHover; }
    const PileHover &pileHover() const { return *m_pileHover; }
    StackActionRails &stackActionRails() override { return *m_stackActionRails; }
    MemberResizes &memberResizes() override { return *m_memberResizes; }
    StackDrops &stackDrops() override { return *m_stackDrops; }
    StackZOrder &stackZOrder() override { return *m_stackZOrder; }
    const StackZOrder &stackZOrder() const { return *m_stackZOrder; }
    ArrangeUndo &arrangeUndo() override { return *m_arrangeUndo; }
    SpringReveal &springReveal() override { return *m_springReveal; }
    const SpringReveal &springReveal() const { return *m_springReveal; }
    StackBubbles &stackBubbles() override { return *m_stackBubbles; }
    StackCollapsing &stackCollapsing() override;
    StackHealth &stackHealth() override { return *m_stackHealth; }
    const StackHealth &stackHealth() const { return *m_stackHealth; }
    StackRecolour &stackRecolour() override { return *m_stackRecolour; }
    StackTitleEditing &stackTitleEditing() override { return *m_stackTitleEditing; }
    StackWindowSettings &stackWindowSettings() override { return *m_stackWindowSettings; }
    StackPersistence &stackPersistence() override { return *m_stackPersistence; }
    SavedStackOpening &savedStackOpening() override { return *m_savedStackOpening; }
    ArrangeCommands &arrangeCommands() override { return *m_arrangeCommands; }
    StackChrome &stackChrome() override { return *m_stackChrome; }
    const StackBubbles &stackBubbles() const { return *m_stackBubbles; }

private:
    std::unique_ptr<SpringController> m_springState;
    std::unique_ptr<SpringDock> m_springDock;
    std::unique_ptr<SpringMenus> m_springMenus;
    std::unique_ptr<SpringTour> m_springTour;
    std::unique_ptr<SavedStackCatalogue> m_savedStackCatalogue;
    std::unique_ptr<StackMenus> m_stackMenus;
    std::unique_ptr<StackDisplays> m_stackDisplays;
    std::unique_ptr<FrameFlights> m_frameFlights;
    std::unique_ptr<MemberPeeks> m_memberPeeks;
    std::unique_ptr<PileHover> m_pileHover;
    std::unique_ptr<StackActionRails> m_stackActionRails;
    std::unique_ptr<MemberResizes> m_memberResizes;
    std::unique_ptr<StackDrops> m_stackDrops;
    std::unique_ptr<StackZOrder> m_stackZOrder;
    std::unique_ptr<ArrangeUndo> m_arrangeUndo;
    std::unique_ptr<MemberMoves> m_memberMoves;
    std::unique_ptr<StackHealth> m_stackHealth;
    std::unique_ptr<StackRecolour> m_stackRecolour;
    std::unique_ptr<StackTitleEditing> m_stackTitleEditing;
    std::unique_ptr<StackWindowSettings> m_stackWindowSettings;
    std::unique_ptr<StackPersistence> m_stackPersistence;
    std::unique_ptr<SavedStackOpening> m_savedStackOpening;
    std::unique_ptr<ArrangeCommands> m_arrangeCommands;
    std::unique_ptr<StackChrome> m_stackChrome;
    std::unique_ptr<SpringReveal> m_springReveal;
    std::unique_ptr<StackBubbles> m_stackBubbles;
    std::unique_ptr<BubbleViewOwner> m_bubbleViewOwner;

public:
    // Following the system and the member windows (monitoring/). While stacks exist one
    // application event filter sees left presses on note windows before they are delivered,
    // and the stacks hear of desktop switches, screen changes, our windows being exposed,
    // sheets ending, waking and the session coming back
    // (monitoring/StackController+SystemObservers.cpp). Installing twice changes nothing; the
    // last dissolve removes it all. The desktop and session sources are the system's unless a
    // test puts in stand-ins before the first stack forms.
    QPointer<WorkspaceMonitor> workspaceEvents;
    QPointer<SessionEvents> sessionEvents;
    QPointer<StackApplicationEvents> applicationEvents;
    // The filter, made by the first monitor or observer that needs it.
    StackApplicationEvents &stackApplicationEvents() override;
    void installMouseDownMonitor() override;
    void installSystemObservers();
    void removeEventMonitors();
    void removeSystemObservers();
    // A left press on a note's window before it is delivered; true swallows it
    // (press/StackController+MemberPress.cpp).
    bool routeStackMemberPress(QWindow &window, QMouseEvent &event);
    void handleScreenParametersChange();
    void handleApplicationOcclusionChange();
    void handleSheetEnd();
    // Each wake, of the machine, its screens or the session, is followed by a recovery.
    static constexpr double wakeRecoveryDelay = 0.5;
    void handleWake();
    void recoverAfterWake();
    void handleWindowOcclusionChange();
    // The reconcile after system events (monitoring/StackController+SystemReconcile.cpp): one,
    // a moment after the last request, for a stack showing on the desktop in view or on every
    // desktop, unless a desktop switch came first; a request while flights run waits for them.
    static constexpr double systemReconcileDelay = 0.15;
    void requestSystemReconcile(NoteStack &stack) override;
    bool allMemberWindowsJoinAllSpaces(const NoteStack &stack) const;
    static void runSystemReconcile(const QPointer<StackController> &controller,
                                   const QPointer<NoteStack> &stack, quint64 generation);
    // Desktop switches (monitoring/StackController+SpaceChange.cpp): ordering, reconciles and
    // hover stop until the switch has settled; only the latest switch's settle runs.
    static constexpr double activeSpaceSettleDelay = 0.45;
    void handleActiveSpaceChange();
    static void settleActiveSpaceOrdering(const QPointer<StackController> &controller,
                                          quint64 generation);
    // The members' windows (monitoring/StackController+MemberWindowObservers.cpp): moved,
    // exposed and key, one observer of each per member with a window. Stopping also drops the
    // stack's pending move batch and reconcile.
    void observeMemberWindows(NoteStack &stack) override;
    void stopObservingMemberWindows(NoteStack &stack) override;
    void memberWindowDidChangeOcclusion(const QPointer<QWidget> &window, const QUuid &noteID);
    void memberWindowDidBecomeKey(const QUuid &noteID);
    // Bringing an expanded stack to another screen (monitoring/StackController+DisplayMove.cpp):
    // it collapses and expands again, and once the members have landed the continuation runs,
    // unless the stack changed its presentation meanwhile. True when the collapse started and
    // the move is under way; false, running nothing, when the pile is on that screen already,
    // has no frames, is collapsed, or the collapse was refused.
    bool bringStackToScreen(NoteStack &stack, const ScreenInfo &target,
                            std::function<void()> continuation) override;
    static void expandAfterScreenMove(const QPointer<StackController> &controller,
                                      const QPointer<NoteStack> &stack, const ScreenInfo &target,
                                      const std::function<void()> &continuation);

    // Presses on members' close buttons and strips (press/). One close press is pending at a
    // time: the button looks pressed until the pointer strays more than the slop from the
    // press, and a release on the button grown by the slop closes the note, or offers a
    // peeked-out member's close menu; never the tour's note (press/StackController+ClosePress.cpp).
    // Without `passThrough` the press's moves and release stop at the controller.
    static constexpr double closePressSlop = 4;
    QPointer<QObject> pendingStackCloseMonitor;
    QPointer<QWidget> pendingStackCloseButton;
    void beginPendingStackClose(QWidget &button, const QUuid &noteID, bool passThrough);
    void clearPendingStackClose();
    // True consumes the event.
    bool handlePendingStackCloseEvent(const QEvent &event, bool passThrough,
                                      const QPointer<QWidget> &button, const QUuid &noteID,
                                      const Point &pressPoint);
    // The controls of buried members' titles through the strips over them
    // (press/StackController+StripHotSpots.cpp): the close button under the pointer shows
    // hovered, the cursor says what a press would do, and a press on a close button or a
    // peek badge goes to it before the strip's own handling.
    // The hovered close button by stack id.
    QHash<QUuid, QPointer<QWidget>> buriedHoverCloseButtons;
    void updateBuriedHoverCloseButton(const Point &point, bool clear,
                                      const std::optional<QUuid> &noteID, NoteStack &stack);
    void clearBuriedHoverCloseButton(NoteStack &stack);
    Qt::CursorShape stripCursor(const std::optional<QUuid> &noteID, const NoteStack &stack,
                                const Point &point) const;
    // True when the press was taken.
    bool stripHotSpotPress(const QUuid &noteID, NoteStack &stack, const Point &point);
    // Member strips' own presses (press/StackController+StripPress.cpp). On a compressed
    // stack a tap decompresses it; on a pile it peeks the member out, a double click compresses
    // the pile and a long press starts custom sort. A drag moves the whole stack, a double
    // click on the title text edits it.
    void memberStripPressed(const QUuid &noteID, NoteStack &stack, int clickCount);
    // The strip's accessibility press: decompresses a compressed stack, else peeks the member
    // out with the keyboard.
    void stripAccessibilityPress(const QUuid &noteID, NoteStack &stack);

private:
    // The members compression moves: tucked, with an open window, front first.
    QList<QUuid> liveCompressionMembers(const NoteStack &stack) const override;
    // The laid-out members the stack still holds show their titles and badges.
    void refreshMemberTitlesAfterRelayout(NoteStack &stack, const QList<QUuid> &laidOutIDs);

public:
    // The drops' answers to the windows (drop/StackDrops.h).
    void updateDropSession(const QUuid &noteID) override;
    void finishDropSession(const QUuid &noteID) override;
    void endDropSession() override;
    std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const override;

    // The window order's answers to the windows and the features (ordering/StackZOrder.h).
    QList<QWidget *> memberWindows(const NoteStack &stack) const override;
    void requestStackOrderingRefresh(NoteStack &stack, double delay) override;
    StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) override;
    void applyStackZOrderOf(const QUuid &noteID) override;
    void raiseStackFront(NoteStack &stack, bool makeKey) override;
    bool isOrderingSuppressed() const override;
    bool hasFlightsOtherThanLifts(const NoteStack &stack) const override;
    bool isStripPanelOf(const NoteStack &stack, const QWidget &window) const override;

    // What the window manager asks of the stacks.
    std::optional<StackMemberPlacement> stackPlacement(const QUuid &noteID) const override;
    bool isInStackLayout(const QUuid &noteID) const override;
    bool isLaidOutBehindFrontMember(const QUuid &noteID) const override;
    bool isStackMember(const QUuid &noteID) const override;
    QList<QUuid> stackMembersOf(const QUuid &noteID) const override;
    QList<FanNoteOrder::StackMembers> liveStackMembers() const override;
    QString stackDisplayName(const QUuid &stackID) const override;
    std::optional<bool> membersFloatOnTop(const QUuid &noteID) const override;
    std::optional<bool> membersGluedToDesktop(const QUuid &noteID) const override;
    std::optional<bool> membersShowOnAllSpaces(const QUuid &noteID) const override;
    void setMembersFloatOnTop(const QUuid &noteID, bool floating) override;
    void setMembersGluedToDesktop(const QUuid &noteID, bool glued) override;
    void setMembersShowOnAllSpaces(const QUuid &noteID, bool everywhere) override;

    // The displays' answers to the windows.
    void followDisplayChange() override;
    void gatherStacks(const ScreenInfo &screen, int placedNotes) override;

    // The stack menus' answers to the windows.
    void showPeekedMemberMenu(const QUuid &noteID) override;
    bool showStackMenuForMember(const QUuid &noteID) override;
    void settleStackAfterMenu(const QUuid &noteID) override;
    bool isStackChromeOnActiveSpace(const QWidget &panel) const override;
    bool windowsClearForOrdering(const QList<QWidget *> &windows,
                                 const QList<NoteStack *> &stacks) override;

    // Reordering by hand (actions/StackController+CustomSort.cpp, +CustomSortFinish.cpp).
    // Starting brings the stack into a plain pile, one conversion a turn (expanded from its
    // bubble, peeked members recalled, decompressed), then every member shows its title and
    // a tap selects, deselects or swaps; a swap flies both windows. Ending keeps the swaps.
    void actionToggleCustomSort(const QAction &item) override;
    bool beginCustomSort(NoteStack &stack);
    void prepareCustomSort(NoteStack &stack, quint64 generation);
    void scheduleCustomSortPreparation(NoteStack &stack, quint64 generation);
    // True when the tap was custom sort's (+CustomSortSwap.cpp).
    bool customSortTap(const QUuid &noteID, NoteStack &stack);
    static void performCustomSortSwap(const QPointer<StackController> &controller,
                                      const QPointer<NoteStack> &stack, quint64 generation,
                                      const QUuid &a, const QUuid &b);
    static void customSortSwapDidLand(const QPointer<StackController> &controller,
                                      const QPointer<NoteStack> &stack, quint64 generation);
    // Escape ends the first sort under way, cancelled, unless the Full Picture is up
    // (+CustomSortEscape.cpp).
    void installCustomSortEscapeMonitor();
    bool handleCustomSortEscape();
    void removeCustomSortEscapeMonitorIfIdle();
    // Ending a sort (+CustomSortFinish.cpp): `restorePeeks` sends the members that were peeked
    // out before it began back to where they stood; `cancelled` only changes what is said.
    // Completing is "Done Reordering", put off until a flying swap lands. Validation ends a
    // sort that no longer fits its stack and answers whether it still runs.
    void finishCustomSort(NoteStack &stack, bool cancelled, bool restorePeeks) override;
    void completeCustomSort(NoteStack &stack);
    bool validateCustomSort(NoteStack &stack) override;
    // (+CustomSortPeeks.cpp)
    void restoreCustomSortPeeks(const QHash<QUuid, Rect> &peekFrames,
                                const QSet<QUuid> &draggedPeekIDs, NoteStack &stack);
    static void customSortPeekDidLand(const QPointer<StackController> &controller,
                                      const QPointer<NoteStack> &stack,
                                      const QPointer<QWidget> &window, const QUuid &noteID);
    // What a member's window shows of the sort (+CustomSortChrome.cpp).
    StackCustomSortNoteState customSortState(const QUuid &noteID) const override;
    bool carriesCustomSortDone(const QUuid &noteID) const override;
    void finishCustomSortFromDone(const QUuid &noteID) override;

Q_SIGNALS:
    // Before a stack window setting changes.
    void stackSettingsWillChange();
    // A text handed to the window manager to be spoken on the note's window (null without
    // one); emitted whether or not assistive technology listens.
    void announced(const QString &text, QWidget *window);

private:
    // One step of taking a stack down; unregistering runs them in teardownSteps' order.
    using TeardownStep = std::function<void(StackController &, NoteStack &)>;
    static const QList<TeardownStep> &teardownSteps();
    void endPresentationTransitions(NoteStack &stack);
    void tearDownCustomSort(NoteStack &stack);
    void tearDownDrag(NoteStack &stack);

    QHash<QUuid, Rect> m_layout;
    PeekController *m_peek = nullptr;
};
