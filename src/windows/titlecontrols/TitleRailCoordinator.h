#pragma once

#include "model/chrome/ActionRailHoverIntentGate.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"
#include "windows/titlecontrols/TitleRailInputs.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <array>
#include <optional>

class NoteWindow;
class ChipHoverRelay;
class NoteWindowManager;
class QWidget;
class ScheduledTween;
class StackPeekActionChipView;
class StackPeekActionsPanel;
class TitleHoverStripView;
class TitleRailEnvironment;
class TitleRailHub;
class TitleRailMenuEndWatch;

// The rail of three chips (collapse or peek, folder, library) beside one note's title: follows
// the note window, samples the pointer with the others through the hub, and shows, moves and
// hides the rail panel. All geometry is in the design's screen space; the panel converts at its
// edge. Main thread only; every delayed step is tied to this object and a generation counter.
class TitleRailCoordinator : public QObject
{
    Q_OBJECT

public:
    enum class Placement { Above, Side };
    enum class ChipKind { Collapse, Folder, Library };

    static constexpr double hideDelaySeconds = 0.1;
    static constexpr double slideSeconds = 0.24;
    static constexpr double revealSeconds = 0.2;
    static constexpr double staggerStepSeconds = 0.04;
    static constexpr double staggerInSeconds = 0.22;
    static constexpr double staggerOutSeconds = 0.16;
    static constexpr double staggerOffset = 7;
    static constexpr double dragFadeSeconds = 0.14;
    static constexpr double dragEndRevealSeconds = 0.1;
    static constexpr double attachRetrySeconds = 0.12;
    static constexpr int attachRetryLimit = 8;
    static constexpr double collapseRecheckSeconds = 0.12;
    static constexpr double geometryRefreshSeconds = 0.12;
    static constexpr double hoverStripRetrySeconds = 0.25;
    static constexpr double hoverStripHeight = 56;
    static constexpr double popoverFadeSeconds = 0.16;
    static constexpr int occlusionWalkLimit = 12;
    static constexpr double chipDiameter = 30.5;
    static constexpr auto panelTitle = "Mirvo title rail";

    TitleRailCoordinator(TitleRailHub &hub, const QUuid &noteID, QObject *parent = nullptr);
    ~TitleRailCoordinator() override;

    // The mount's update: the note window it sits in, then its inputs.
    void setParentWindow(NoteWindow *window);
    void applyInputs(const TitleRailInputs &inputs);
    void teardown();

    const QUuid &noteID() const { return m_noteID; }
    NoteWindow *parentWindow() const;
    StackPeekActionsPanel *panel() const;
    // The panel's frame as last placed, exact (the window's own geometry is whole pixels).
    const Rect &panelFrame() const { return m_panelFrame; }
    QWidget *container() const;
    double containerAlpha() const { return m_containerAlpha; }
    bool ignoresMouseEvents() const;
    StackPeekActionChipView *chip(ChipKind kind) const;
    double chipOpacity(ChipKind kind) const;
    bool isActive() const { return m_active; }
    bool isShown() const { return m_isShown; }
    bool isHidingAnimated() const { return m_isHidingAnimated; }
    bool isHoveringTitle() const { return m_isHoveringTitle; }
    bool isHoveringChips() const { return m_isHoveringChips; }
    bool isHoveringApproach() const { return m_isHoveringApproach; }
    bool isTrackingParentMenu() const { return m_isTrackingParentMenu; }
    bool isPresentingMenu() const { return m_isPresentingMenu; }
    bool railHiddenForPopover() const { return m_railHiddenForPopover; }
    bool dragInProgress() const { return m_dragInProgress; }
    bool railHeldOpenForDrag() const { return m_railHeldOpenForDrag; }
    bool dragPresentationSuppressed() const { return m_dragPresentationSuppressed; }
    Placement placement() const { return m_placement; }
    bool railSitsLeft() const { return m_railSitsLeft; }
    const Rect &restFrame() const { return m_restFrame; }
    std::optional<bool> attachOrderAbove() const { return m_attachAbove; }
    int attachmentRetryAttempts() const { return m_attachmentRetryAttempts; }
    bool isHoverIntentPending() const { return m_hoverIntentWork.isPending(); }
    bool hasHoverStrip() const;

    // Visibility (TitleRailCoordinator+Visibility.cpp).
    void trackPointer(Point pointer);
    // Nothing shown, hovered, waited for, dragged or in a menu: tracking a pointer that stands
    // where it stood changes nothing.
    bool isAtRest() const;
    void syncHoverWithPointer();
    void titleHoverChanged(bool entered);
    void chipHoverChanged(bool entered);
    void updateVisibility();
    void hideRail(bool animated);
    void resetPresentation();
    void resetChipTransforms();
    void cancelHoverIntent();
    void dismissForOtherDrag();
    bool pointerHoldsRail(Point pointer) const;
    bool canPresentRail() const;
    bool isHeldByMenu() const;
    bool isRailPresentedOrHiding() const;

    // Pointer tests (TitleRailCoordinator+HitTests.cpp).
    bool pointerInApproachZone(Point pointer) const;
    bool approachTargetVisible(Point pointer) const;
    bool pointerOverTitle(Point pointer) const;
    bool pointerPinnedAtScreenEdge(Point pointer) const;
    bool pointerNearRail(Point pointer) const;
    bool pointerInTravelCorridor(Point pointer) const;
    bool isUnoccluded(Point pointer) const;
    bool isPresentable() const;

    // Frame and attachment (TitleRailCoordinator+Frame.cpp).
    Placement layoutRestFrame();
    bool attachRail();
    void updatePopoverAvoidance();
    void setRailHiddenForPopover(bool hidden);

    // Drags of the note (TitleRailCoordinator+Drag.cpp).
    void setDragInProgress(bool dragging);
    void clearDragFade();

    // Chips (TitleRailCoordinator+Chips.cpp).
    QWidget *ensureChips();
    void applyPlacement(Placement placement);
    void layoutChips();
    void staggerChipsIn();
    double staggerChipsOut();
    QList<StackPeekActionChipView *> chipsInStaggerOrder() const;
    Point chipOffset(ChipKind kind) const;

    // Hover intent (TitleRailCoordinator+HoverIntent.cpp).
    bool sampleHoverIntent(Point point, double time);
    void scheduleHoverIntentCheck();
    void runHoverIntentCheck();

    // Presentation (TitleRailCoordinator+Presentation.cpp).
    void presentRail();
    bool noteStackIsAnimating() const;
    void scheduleAttachmentRetry();
    void retryAttachment();
    void followParentAlpha(double alpha);
    void parentWindowDidMove();
    void parentWindowDidResize();
    void scheduleSystemGeometryRefresh(double seconds);
    void performSystemGeometryRefresh();
    void refreshForActiveApplication(bool buttonPressed);
    void cancelDesktopSettleWork();

    // Chip actions (TitleRailCoordinator+Actions.cpp).
    void collapseChipPressed();
    void folderChipPressed();
    void newFolderFromChip();
    void libraryChipPressed();

    // Note events (TitleRailCoordinator+Reactions.cpp).
    void beginParentMenuTracking();
    void parentMenuDidEndTracking();
    void endParentMenuTracking();
    void scheduleCollapseRevealCheck();

Q_SIGNALS:
    // The folder menu is about to run; tests and the end-to-end driver read it.
    void folderMenuAboutToShow(QWidget *menu);

private:
    TitleRailEnvironment &environment() const;
    NoteWindowManager *windowManager() const;
    Rect parentFrame() const;
    std::optional<Rect> visibleFrameOfParent() const;
    // The note's context popover, else its keyword popover: the rail keeps clear of it.
    std::optional<Rect> popoverFrame() const;
    bool anyDragRuns() const;
    void deregister();
    void observeParentWindow();
    void removeWindowObservers();
    void installHoverStrip();
    void installMenuTrackingObservers();
    void finishHide();
    void setPanelFrame(const Rect &frame);
    void animatePanel(const Rect &from, const Rect &to, double fromAlpha, double toAlpha,
                      double seconds, bool easeIn, std::function<void()> finished);
    void setContainerAlpha(double alpha, bool animated);
    void applyContainerAlpha(double alpha);
    void setIgnoresMouseEvents(bool ignores);
    double containerRestAlpha() const;
    StackPeekActionChipView *createChip(ChipKind kind);
    void restyleChips();
    void beginDragFade();
    void setChipOpacity(double opacity, bool animated);
    void scheduleDragEndReveal();
    void cancelDragReveal();
    QList<ChipKind> chipKindsInStaggerOrder() const;
    void placeChip(ChipKind kind);
    void setChipOffset(ChipKind kind, Point offset);
    void animateChipOffset(ChipKind kind, Point to, double seconds, bool easeIn);
    void ensurePanel();
    // A shift of the given length toward the note: across for a column, up or down for a row.
    Point towardNote(double distance) const;
    void clearHoverFlags();

    TitleRailHub &m_hub;
    QUuid m_noteID;
    TitleRailInputs m_inputs;
    QPointer<NoteWindow> m_parentWindow;
    QPointer<NoteWindow> m_observedWindow;
    QList<QMetaObject::Connection> m_windowConnections;
    QList<QMetaObject::Connection> m_menuConnections;
    QPointer<StackPeekActionsPanel> m_panel;
    Rect m_panelFrame;
    QPointer<QWidget> m_container;
    double m_containerAlpha = 1;
    ChipHoverRelay *m_chipsRelay = nullptr;
    // Where the layout put a chip and its stagger slide, in the container's y-up points.
    struct RailChip
    {
        QPointer<StackPeekActionChipView> view;
        Rect slot;
        Point offset;
    };
    std::array<RailChip, 3> m_chips;
    QPointer<TitleHoverStripView> m_hoverStrip;
    struct PanelMotion
    {
        Rect from;
        Rect to;
        double fromAlpha = 0;
        double toAlpha = 0;
    };
    PanelMotion m_panelMotion;
    ScheduledTween *m_panelTween = nullptr;
    ScheduledTween *m_containerTween = nullptr;

    bool m_active = false;
    Placement m_placement = Placement::Side;
    bool m_rowSitsLeft = true;
    bool m_collapsedRowBelow = false;
    bool m_railSitsLeft = true;
    Rect m_restFrame;
    std::optional<bool> m_attachAbove;
    bool m_isPresentingMenu = false;
    bool m_isHoveringTitle = false;
    bool m_isHoveringChips = false;
    bool m_isHoveringApproach = false;
    std::optional<Point> m_travelCorridorOrigin;
    bool m_approachRevealSuppressedUntilExit = false;
    bool m_isTrackingParentMenu = false;
    TitleRailMenuEndWatch *m_menuEndWatch = nullptr; // a child, made on the first menu
    bool m_railHiddenForPopover = false;
    bool m_dragInProgress = false;
    bool m_railHeldOpenForDrag = false;
    bool m_dragPresentationSuppressed = false;
    ScheduledWork m_dragRevealWork;
    quint64 m_dragPresentationGeneration = 0;
    std::optional<bool> m_dragRailOnLeft;
    bool m_isShown = false;
    bool m_isHidingAnimated = false;
    ScheduledWork m_hideWork;
    ActionRailHoverIntentGate m_hoverIntentGate;
    ScheduledWork m_hoverIntentWork;
    ScheduledWork m_collapseRevealWork;
    quint64 m_revealGeneration = 0;
    ScheduledWork m_systemGeometryWork;
    ScheduledWork m_attachmentRetryWork;
    int m_attachmentRetryAttempts = 0;
    ScheduledWork m_hoverStripRetry;
    bool m_lastApproachLeftDown = false;
    quint64 m_staggerGeneration = 0;
    bool m_hubGone = false;

    friend class TitleRailHub;
};
