#pragma once

#include "windows/services/MemberWindowSettings.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"

#include <memory>

class StackController;
class StackWindowServices;

// The stack services the window manager holds. They own the stack controller and answer
// through its features' own classes, so that the controller's header, and whoever includes
// it, needs none of them. Main thread only.
class StackControllerServices final : public StackServices,
                                      public SpringServices,
                                      public StackMembership,
                                      public PeekedOutMembers,
                                      public MemberWindowSettings
{
public:
    explicit StackControllerServices(StackWindowServices &windows);
    ~StackControllerServices() override;

    SpringServices &spring() override { return *this; }
    StackMembership &membership() override { return *this; }
    PeekedOutMembers &peekedOutMembers() override { return *this; }
    MemberWindowSettings &memberSettings() override { return *this; }

    StackController &controller() const { return *m_controller; }

    // The stacks file's launch restore (persistence/StackPersistence.h).
    void restoreStacks() override;

    // The pile hover's answer to the windows.
    void notePointerMoved(const QUuid &noteID, Point point) override;

    // Chrome kept with windows others move (monitoring/ChromeAroundMoves.h).
    void hideAllStackChrome() override;
    void noteWindowDragDidBegin(const QUuid &noteID) override;
    void noteWindowDragDidEnd(const QUuid &noteID) override;

    // The action rail's answer to the windows.
    void noteTitleRailPresented() override;

    // The member resizes' answers to the windows (geometry/MemberResizes.h).
    void memberWindowDidResize(const QUuid &noteID) override;
    void finishMemberResize(const QUuid &noteID) override;
    void finishPeekedMemberResize(const QUuid &noteID) override;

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
    QList<SavedLayoutListing> savedLayouts() const override;
    void unstackNoteStack(const QUuid &noteID) override;

    // Peek (peek/PeekController): made on first use and handed to the window manager, which
    // keeps it.
    void ensurePeek() override;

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

    // The whole-stack drag's answers to the windows (drag/StackDrag.h).
    bool isDraggingStackOf(const QUuid &noteID) const override;
    bool isDraggingAnyStack() const override;
    StackTitleStripPress pressTitleStrip(const QUuid &noteID) override;
    void endTitleStripProbe(const QUuid &noteID) override;
    bool beginTitleStripDrag(const QUuid &noteID, const QPointF &start) override;
    void moveTitleStripDrag(const QUuid &noteID, const QPointF &mouse) override;
    void endTitleStripDrag(const QUuid &noteID, const QPointF &mouse) override;

    // The Spring dock's answers (spring/dock/SpringDock.h).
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

    // The peeks' answers to the windows.
    void requestPeek(const QUuid &noteID, bool makeKey,
                     std::function<void()> completion = {}) override;
    bool returnPeekedNoteIfOut(const QUuid &noteID) override;
    std::optional<bool> peekedOutState(const QUuid &noteID) const override;
    std::optional<PeekSide> peekedOutSide(const QUuid &noteID) const override;
    void setPeekChipDirectionSink(const QUuid &noteID, std::function<void(PeekSide)> sink) override;
    bool hideStackOfNote(const QUuid &noteID) override;

    bool isFanParkedForReveal() const override;
    void showFanBubbleMenu(FanBubbleView &view) override;

    // The drops' answers to the windows (drop/StackDrops.h).
    void updateDropSession(const QUuid &noteID) override;
    void finishDropSession(const QUuid &noteID) override;
    void endDropSession() override;

    // The window order's answers to the windows (ordering/StackZOrder.h).
    void applyStackZOrderOf(const QUuid &noteID) override;
    bool raiseStackHolding(const QUuid &noteID) override;

    // What the members' chrome reads of their stacks (MemberChrome.h).
    bool isTitleCloseButtonHeldByStack(const QUuid &noteID) const override;
    bool isTitleCloseHoverSuppressed(const QUuid &noteID) const override;
    bool isBuriedInCompressedStack(const QUuid &noteID) const override;
    bool isStackOfNoteAnimating(const QUuid &noteID) const override;

    // The reconcile after system events (monitoring/StackMonitoring.h).
    void holdOffReconciling(const QUuid &noteID, double seconds) override;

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

    // Reordering by hand's answers to the windows (actions/CustomSortSession.h).
    StackCustomSortNoteState customSortState(const QUuid &noteID) const override;
    bool carriesCustomSortDone(const QUuid &noteID) const override;
    void finishCustomSortFromDone(const QUuid &noteID) override;

private:
    std::unique_ptr<StackController> m_controller;
};
