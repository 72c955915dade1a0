#pragma once

#include "model/stacks/saved/StackPersistenceFile.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteStack;
class PointerButtons;
class QWidget;
class SpringColumnPanel;
class SpringController;
class SpringDockPeers;
class SpringMemberRef;
class StackBubblePanel;
class StackRoom;
struct ScreenInfo;
struct SpringBubblePlacementDrag;
struct SpringColumnSlot;
struct SpringDockLayout;
struct SpringDockedPanel;

// The Spring's dock: the column of docked bubbles at a screen edge and everything that forms,
// fills, folds, orders, moves, restores and empties it. Reaches the stacks through StackRegistry
// and the features beside it through SpringDockPeers; the Spring's state record it reads and writes
// is theirs too (the edge reveal shares it). Main thread only.
class SpringDock final : public QObject
{
    Q_OBJECT

public:
    SpringDock(const StackRoom &room, SpringDockPeers &peers);
    ~SpringDock() override;
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // The Spring and stack bubbles as the reopening meets them: rebuilding the Spring from a
    // record (+Restore.cpp), pinning a member at an origin
    // (+PinMember.cpp).
    void restoreSpring(const StackPersistenceFile::SpringRecord &record);
    void pinSpringMember(const SpringMemberRef &member, Point origin, bool keepPlace);

    // Spring membership and queries (+Members.cpp,
    // +Queries.cpp). A member counts while its ref resolves to a live bubble: a stack's
    // by the stack of its id that has a bubble panel, a note's while it has one and belongs to
    // no stack. The docked members are those not pinned; the column is the fan bubble when the
    // Spring includes it, then the docked members' bubbles. None of these changes anything but
    // `isSpringShown`, which prunes the members to the live ones and dissolves a Spring left
    // with none: never call it while walking `members`, from painting or from menu validation.
    std::optional<SpringMemberRef> liveSpringRef(const SpringMemberRef &member) const;
    // The stack that shows a stack member's bubble; none for a note member or without one.
    NoteStack *springMemberStack(const SpringMemberRef &member) const;
    StackBubblePanel *springMemberBubblePanel(const SpringMemberRef &member) const;
    QList<SpringMemberRef> liveSpringMembers() const;
    int liveSpringMemberCount() const;
    bool isSpringShown();
    bool isSpringMember(const SpringMemberRef &member) const;
    // The screen the anchor (else the fan bubble) shows on, else the main screen.
    ScreenInfo springScreen() const;
    QList<SpringDockedPanel> dockedMemberPanels() const;
    QList<SpringColumnPanel> springColumnPanels() const;
    // The anchor's frame united with the column panels' frames; none without a Spring.
    std::optional<Rect> springColumnFrame() const;
    // A bubble at `origin` is over the column: within reach of slot 0 across and of the
    // column's slots (`tolerance` when given) along it.
    bool isInSpringCatchZone(Point origin, std::optional<double> tolerance = std::nullopt) const;

    // The column's motion (+Motion.cpp). Every operation that takes
    // the column over raises `motionGeneration`; deferred motion that captured an older value
    // does nothing. Snapping puts every column panel at its resting place at once.
    quint64 interruptSpringMotion(bool snap);
    // Every column panel slides to its slot or arranged home for the anchor at `anchor` (its
    // own place when none).
    void relayoutSpring(std::optional<Point> anchor = std::nullopt);
    void settleSpringForInteraction();
    void translateArrangedHomes(Point oldOrigin, Point newOrigin);
    // A bubble left `origin`: the unfolded column, or the free bubbles without a Spring, close
    // the gap.
    void closeBubbleGap(Point origin, const ScreenInfo &screen);
    // Moving the Spring (+Move.cpp): a bubble made on another
    // display brings the Spring there, to the side it stood on, in its column layout; a
    // collapse ends a timed hide unless asked to keep it.
    void moveSpringToScreen(const ScreenInfo &screen, bool keepTimedHide);
    // The anchor's place in the bottom corner of the screen's side, 10 points in.
    Point springRevealCorner(const ScreenInfo &screen, bool leftSide) const;
    // The members' remove buttons and the fan bubble's, as the Spring stands
    // (+DockedLook.cpp).
    void applyDockedLook();
    void refreshSpringBubbleControls();
    // The member leaves the Spring; its bubble stays a free bubble where it stands
    // (+MemberRemoval.cpp).
    void removeSpringMember(const SpringMemberRef &member);

    // The anchor (+Anchor.cpp). Forming needs the new members put
    // into `members` first; the anchor is the fan bubble's panel in its Spring look.
    void formSpring(bool animated, bool visible, Point origin);
    ScreenInfo springFormationScreen(const QList<SpringMemberRef> &members, bool includesFan) const;
    // 9 points from the screen's bottom corner on the fan bubble's side.
    Point springFormationOrigin(const ScreenInfo &screen) const;
    void placeFanBubbleInSpring();
    // The anchor's colour and count badge, and its mirrors on the other displays
    // (+Chrome.cpp, +Mirrors.cpp).
    void refreshSpringChrome();
    void applySpringColor();
    void syncSpringMirrorPanels();
    void moveSpringToMirror(int index);

    // Docking (+Docking.cpp, +Full.cpp). The Spring holds ten
    // members, pinned ones included; the fan bubble does not count.
    enum class SpringDockPlacement { relayout, fadeIn, hidden };
    bool dockBubbleInSpring(const SpringMemberRef &member, qsizetype index, bool atEnd,
                            SpringDockPlacement placement);
    // "Spring is full", spoken, and the Spring shakes.
    void signalSpringFull();
    void dockCollapsedBubbleInSpring(const SpringMemberRef &member, double delay);
    void redockSpringMemberBubble(const SpringMemberRef &member);
    void scheduleArrivalFlourish(double delay);
    // Docking: a held button stops the shake; the window system's buttons unless a test lends
    // its own.
    PointerButtons *springShakeButtons = nullptr;
    // The arrival pulse and a folded Spring's flourish (+Arrival.cpp).
    void queueArrivalPulse(const SpringMemberRef &member);
    void scheduleArrivalPulse(int retries, double delay);
    void cancelArrivalFlourish();
    void startCollapsedSpringFlourish();
    bool isPointerOverSpring() const;

    // Forming (+Forming.cpp, +FreeBubbles.cpp).
    void startSpringWithFan(const SpringMemberRef &member);
    void startSpringWithBubble(const SpringMemberRef &member);
    void dockBubbleForTour(const SpringMemberRef &member, std::function<void()> completion);
    void scheduleSpringAutoFormation(double delay);
    void prepareSpringForTour();
    // Bubbles on the desktop that are no Spring member, lowest first.
    QList<SpringMemberRef> springFormationCandidates() const;
    bool hasFreeBubbles() const;
    void gatherFreeBubblesIntoSpring();
    void formSpringFromFreeBubbles(bool automatic);
    void formSpringWithFanFromFreeBubbles(bool automatic);
    void runSpringAutoFormation();
    // Forming, the steps every way shares (+Forming.cpp): the fan
    // bubble leads a new Spring while it stands on screen, also while it waits unseen for its
    // edge reveal; a new Spring of these members, folded into its anchor, with its chrome.
    bool fanBubbleLeadsNewSpring() const;
    void formSpringOf(QList<SpringMemberRef> members, bool includesFan, bool automatic);

    // Folding and unfolding (+Fold.cpp).
    void toggleSpringCollapsed();
    void expandSpring();
    void collapseSpring();
    void foldSpringColumn(quint64 generation, bool bumpGeneration, Point target);
    void refreshSpringMembership();
    // The members pruned to the live ones, then the chrome, an open column's layout and the save;
    // none left ends the Spring. The caller has taken the column's motion over.
    void keepLiveSpringMembers(SpringController &spring);
    // Every member comes back as a free bubble's note or stack, expanded
    // (+Dissolve.cpp).
    void dissolveSpring(bool restoreFanBubble);
    // The two switches (+Switches.cpp).
    void setSpringEnabled(bool enabled);
    void setAlwaysShowFanBubble(bool on);
    // Switching the Spring off and "Remove Bubble": the bubble leaves the desktop and the note
    // or collapsed stack it stood for closes, a note shown besides its bubble staying open
    // (+RemoveBubble.cpp).
    void removeBubble(const SpringMemberRef &member);

    // Clean Up (+CleanUp.cpp): free bubbles into the Spring, pinned
    // members docked again, the column laid out afresh; without a Spring the free bubbles line
    // up in the dock column.
    void cleanUpBubbles();
    QList<SpringColumnSlot> freeBubblePlacements();
    void cancelCleanUpFold();
    // Reordering a docked bubble by dragging it along the column
    // (+Reorder.cpp).
    bool canReorderDockedMember(const std::optional<SpringMemberRef> &member) const;
    void reorderDockedMember(const SpringMemberRef &member, Point origin);
    void snapDockedMemberHome(const std::optional<SpringMemberRef> &member);
    int nearestDockedSlotIndex(int count, const SpringDockLayout &layout, Point point) const;
    void finishSpringReorder();
    // The placement drag (+Placement.cpp): a bubble dragged near
    // the column opens a gap where it would land.
    bool isPlacingSpringBubble(const SpringMemberRef &member) const;
    void cancelSpringBubblePlacement();
    bool updateSpringBubblePlacement(const SpringMemberRef &member, Point origin);
    std::optional<Point> springPlacementEndSnap(const SpringMemberRef &member, Point origin) const;
    void restoreSpringPlacementHomes(const SpringBubblePlacementDrag &drag);
    // Releasing a dragged bubble near the Spring: docked back at the gap, or pinned to the
    // desktop (+DockBack.cpp).
    bool completeSpringBubblePlacement(const std::optional<SpringMemberRef> &member);
    bool finishSpringBubblePlacement(const SpringMemberRef &member, bool droppedOnSpring);
    bool dockSpringBubbleBack(const SpringMemberRef &member, qsizetype index,
                              const SpringBubblePlacementDrag &drag);
    void pinSpringBubbleToDesktop(const SpringMemberRef &member);
    void showPinnedSpringMember(const SpringMemberRef &member);

    // Absorbing into a stack (+Absorb.cpp): the absorbed notes' or
    // stack's refs leave the Spring; the receiving stack, while it has a bubble, takes the first
    // one's place and a pin any of them had. A Spring left without members dissolves.
    void replaceSpringMembersWithStack(const QList<SpringMemberRef> &absorbed,
                                       const SpringMemberRef &stackRef);

    // The fan bubble in the Spring (+Fan.cpp): it heads the column
    // at slot 0 without being a member, hidden at the anchor while the Spring is folded. The
    // window manager docks it, lets it go and hands back the Fan view's close through these.
    void includeFanInSpring();
    void removeFanFromSpring();
    void springFanDidClose(bool fanWasInSpring);
    // The fan bubble's own remove button: only a bubble a collapse holds in an unfolded Spring
    // goes, and its button greys out on the side facing the screen's middle.
    void handleFanBubbleRemoveFromSpring();

    // Spring column (+Column.cpp, +ColumnSlide.cpp): the
    // column's order and slots, where members' bubbles rest and belong, and the slide that
    // moves a bubble there.
    // Any bubble panel (note, stack or fan bubble, the anchor) shows at full alpha and slides
    // to the origin in 0.28 s, at once under Reduce Motion; a newer slide takes over. The
    // bubble's tooltip follows it.
    void slideBubblePanel(QWidget &panel, Point origin);
    // Each slot's home recorded and its window slid there.
    void slideIntoSlots(const QList<SpringColumnSlot> &slots);
    // Records the member's bubble origin and moves nothing; a stack member without any bubble
    // records nothing.
    void setSpringMemberOrigin(const SpringMemberRef &member, Point origin);
    std::optional<Point> springMemberRestingOrigin(const SpringMemberRef &member) const;
    // The docked members with a bubble, in member order; in a column the user arranged, by
    // their bubbles' nearest slots, leaving out bubbles far from every slot.
    QList<SpringMemberRef> springColumnOrder(const SpringDockLayout &layout) const;
    // Where among `count` column members a bubble dragged to `point` would be inserted.
    std::optional<int> springInsertionIndex(int count, const SpringDockLayout &layout,
                                            Point point) const;
    // The column's members slide to their slots, slot `gapIndex` left free unless `noGap`;
    // a folded Spring keeps its bubbles where they are.
    void layoutSpringColumn(const QList<SpringMemberRef> &column, int gapIndex, bool noGap,
                            const SpringDockLayout &layout);
    // The user moved the fan bubble beside an unfolded Spring: the column becomes arranged.
    void fanBubbleMovedWithSpring();
    bool fanBubbleMovedInSpring();
    // The windows standing in the column and their origins, for the caller to move; nothing is
    // recorded or moved here.
    QList<SpringColumnSlot> springColumnSlots(const SpringDockLayout &layout);
    // The anchor stands at the top of its screen: the column becomes a row.
    bool isSpringAtTopEdge() const;

    // The onboarding tour docks a note's bubble and ends its preparation (+Forming.cpp).
    void dockNoteBubbleForTour(const QUuid &noteID, std::function<void()> completion);
    void endSpringTourPreparation();

    // What the dock asks of the features beside it; its files' helpers ask it too.
    SpringDockPeers &peers;
};
