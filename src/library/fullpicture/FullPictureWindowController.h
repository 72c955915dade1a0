#pragma once

#include "model/fan/FanDockReveal.h"
#include "model/fan/FanVideoPlaybackController.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "windows/services/FullPictureOverview.h"

#include <QtCore/QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ApplicationEventMonitor;
class DockProbe;
class FullPicturePanel;
class FullPictureState;
class FullPictureView;
class GlobalPointer;
class GlobalPressMonitor;
class QEasingCurve;
class QScreen;
class ReminderDetector;
class Scheduler;
class ScheduledTween;
class VirtualDesktops;
class WorkspaceMonitor;

// The owner of one opening of the Full Picture overview: it builds the overview's state, its
// panel and the fan of cards that fills it, fades the panel in and out, feeds new previews into the
// state without reordering what the user looks at, saves the quick jot before a dismissal, decides
// where the panel stands (the fan frame on a display, a remembered place, lifted above a
// revealed dock, settled after a drag or a change of displays) and closes the overview when
// the user turns elsewhere (a click elsewhere on its display, another desktop).
//
// One instance per opening: once `onDismiss` has run it is never shown again, and after
// `onDismiss` it touches none of its members, so the owner may let go of it there. Every
// delayed step checks that it is still alive. Main thread only.
class FullPictureWindowController final : public QObject, public FullPictureOverview
{
    Q_OBJECT

public:
    // What the controller asks of the desktop; the program's own unless a test lends others.
    struct Services
    {
        Scheduler &scheduler;
        VirtualDesktops &desktops;
        GlobalPointer &pointer;
        DockProbe &dock;
        GlobalPressMonitor &presses;
        WorkspaceMonitor &workspace;
        // What the fan runs on: the keys and the wheel before any widget, reminders read out of
        // a quick jot, and the player of a video started on a card.
        ApplicationEventMonitor &events;
        const ReminderDetector &reminders;
        FanVideoPlaybackController::PlayerFactory makePlayer;

        // The desktop's, with videos played by `makePlayer`.
        static Services system(FanVideoPlaybackController::PlayerFactory makePlayer);
    };

    static constexpr double showSeconds = 0.11;
    // A hide finishes this long after its fade should have, should the fade not report.
    static constexpr double hideFallbackSeconds = 0.13;
    // The controller's own dismissals: the panel's close and Escape, clicks elsewhere, another
    // desktop.
    static constexpr double ownDismissSeconds = 0.42;
    static constexpr double layoutFinishSeconds = 0.05;
    static constexpr double spawnFlashSeconds = 0.6;
    // A desktop switch this soon after showing is the one that brought the panel up.
    static constexpr double spaceChangeGraceSeconds = 0.5;
    static constexpr double dockPollSeconds = 0.2;
    static constexpr double movePersistSeconds = 0.4;

    FullPictureWindowController(Setup setup, Callbacks callbacks, Services services);
    ~FullPictureWindowController() override;

    FullPictureState &state() const { return *m_state; }
    FullPicturePanel &panel() const { return *m_panel; }
    FullPictureView &view() const { return *m_view; }

    // Called with the panel's frame after every move and resize of the panel (the onboarding
    // tour keeps its callout beside it).
    std::function<void(const Rect &frame)> onHostFrameChange;

    // FullPictureOverview.
    void show() override;
    void hide(double seconds, std::function<void()> completion) override;
    bool isHiding() const override { return m_isHiding; }
    bool isDismissing() const override;
    bool layoutTransitionInProgress() const override;
    void applyLayoutModeChange() override;
    void setSpringEnabled(bool enabled) override;
    bool isReturningKeyboardFocus() const override { return m_isReturningKeyboardFocus; }
    void setNotes(const QList<NotePreview> &previews, const std::optional<QUuid> &focusNoteID,
                  bool animated = false) override;
    void updateNotePreview(const NotePreview &preview) override;
    void refreshFanFullPreview(const QUuid &noteID) override;
    QList<QUuid> filteredNoteIDs() override;
    FolderFilter folderFilter() const override;
    void setFolderNoteOrder(const QString &key, const QList<QUuid> &noteIDs) override;
    void flashNewNoteControl() override;
    void flashSpawnedNote(const QUuid &noteID) override;
    void setFolders(const QList<NoteFolder> &folders) override;
    bool commitPendingFanQuickJot() override;
    std::optional<QuickJotDraft> pendingFanQuickJot() const override;
    void makePanelKeyIfIdle() override;
    Rect panelFrame() const override;
    void setPanelFrameObserver(std::function<void(const Rect &)> observer) override
    {
        onHostFrameChange = std::move(observer);
    }
    void requestTourFanLayout() override;
    std::optional<ScreenInfo> panelScreen() const override;
    QRect panelGeometry() const override;
    QWidget *panelWindow() const override;

    // Where the panel rests on its display (the tour's callout aims at it): its current frame
    // while it is being dragged.
    Rect fanRestingFrame() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- Creation, showing, hiding, feeding (FullPictureWindowController.cpp) ----
    // The Escape chain of the panel: whether Escape was taken.
    bool interceptEscape();
    void finishHide();
    // The panel's opacity: the controller's fade times the view's own.
    void applyPanelOpacity();
    void finishLayoutModeChange();
    // Floater lists kept where unchanged, and the current order kept (new notes next to their
    // incoming neighbours).
    QList<NotePreview> preparedNotes(const QList<NotePreview> &incoming);
    void panelFrameChanged();

    // ---- Placement, dock reveal, moves, fan drags (FullPictureWindowController+Placement.cpp)
    // The fan frame on `screen` lifted by `dockInset`, at the remembered place when there is one.
    Rect placementTarget(const ScreenInfo &screen, double dockInset) const;
    // The display the panel is on, else the primary one; none without displays.
    std::optional<ScreenInfo> panelOrPrimaryScreen() const;
    // Sets the panel's frame in screen points at once, ending a move under way.
    void setPanelFrame(const Rect &frame);
    // Moves the panel to `frame` over `seconds`, at once with Reduce Motion on; `done` runs once
    // it stands there, or once another frame took over.
    void animatePanelFrame(const Rect &frame, double seconds, const QEasingCurve &easing,
                           std::function<void()> done = {});
    // Sets the frame, marked as the controller's own move.
    void placePanel(const Rect &frame);
    // One frame of an animated move, `progress` from 0 to 1.
    void stepPanelFrame(double progress);
    void endPanelFrameMove();
    // Whether the panel already stands at `frame`, as the window system can place it.
    bool panelStandsAt(const Rect &frame) const;
    void startDockPolling();
    void scheduleDockPollTick();
    void stopDockPolling();
    void dockPollTick();
    void applyDockRevealInset(const std::optional<ScreenInfo> &screen, double inset);
    void repositionForScreenChange();
    void trackPanelMove();
    void persistMoveCandidate(const QUuid &candidateID);
    // The fan was dropped after a drag, possibly on another display: settle it there and
    // remember the place.
    void finishFanDrag(QScreen *target);

    // ---- Dismissal triggers (FullPictureWindowController+Dismissal.cpp) ----
    void installDismissalTriggers();
    void installSystemObservers();
    void removeSystemObservers();
    void removeDismissalTriggers();
    // A press in one of this program's windows.
    void handleLocalClick(QObject *watched, const QPointF &globalPosition);
    // A press in another program.
    void handleGlobalClick();
    void handleSpaceChange();
    bool isClickOnPanelDisplay(const std::optional<QPointF> &globalPosition) const;
    bool isPopoverWindowVisible() const;
    bool isSheetAttached() const;
    bool isFilePreviewVisible() const;

    // ---- Members ----
    Callbacks m_callbacks;
    Services m_services;
    std::unique_ptr<FullPictureState> m_state;
    std::unique_ptr<FullPicturePanel> m_panel;
    FullPictureView *m_view = nullptr;
    // From its appearance on show until its disappearance once the panel is out.
    bool m_viewShowing = false;
    ScheduledTween *m_fade = nullptr;
    double m_fadeOpacity = 0;
    ScheduledTween *m_frameTween = nullptr;
    bool m_isReturningKeyboardFocus = false;
    // Monotonic: a change of the system clock must not turn a desktop switch into none.
    std::optional<Clock::Instant> m_lastShowAt;
    bool m_isHiding = false;
    std::vector<std::function<void()>> m_pendingHideCompletions;
    ScheduledWork m_hideFallback;
    ScheduledWork m_layoutFinish;
    ScheduledWork m_spawnFlashReset;
    bool m_dismissOnClickOutside = true;

    // Placement.
    ScheduledWork m_dockPollTimer;
    FanDockReveal m_dockReveal;
    ScheduledWork m_pendingMovePersist;
    struct MoveCandidate
    {
        QUuid id;
        Point origin;
        ScreenInfo screen;
    };
    std::optional<MoveCandidate> m_pendingMoveCandidate;
    // Frames the controller set itself: a move to one of them is not the user's.
    bool m_settingFrame = false;
    // The last of them, which the window system may confirm a moment later.
    QRect m_ownGeometry;
    // The animated move under way.
    Rect m_frameFrom;
    Rect m_frameTo;
    std::function<void()> m_frameDone;
    // A dock lift gives way to a fan drag that starts under it; a drop's settling does not.
    bool m_frameMoveYieldsToDrag = false;

    // Dismissal.
    bool m_clickMonitorsInstalled = false;
    // Started here, so stopped here: the monitor counts its callers.
    bool m_pressMonitorStarted = false;
    std::vector<QMetaObject::Connection> m_systemObservers;
};
