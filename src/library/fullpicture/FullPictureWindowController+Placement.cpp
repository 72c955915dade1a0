/*
 * Works out where the panel belongs and moves it there. `placementTarget` combines the computed
 * fan frame with the origin remembered for a screen, and frames reach the window through
 * `placePanel`, at once or step by step from the tween. Dock polling, screen changes and the end
 * of a drag each ask for a new frame, while `trackPanelMove` watches for moves made by the user
 * and reports them after a pause. `isFanDragging` and `m_isHiding` keep these from working against
 * each other, and `m_settingFrame` with `m_ownGeometry` helps tell the controller's moves from the
 * user's.
 */
#include "library/fullpicture/FullPictureWindowController.h"

#include "library/fullpicture/FullPicturePanel.h"
#include "library/fullpicture/FullPictureState.h"
#include "model/fan/FanPanelFrame.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/DisplayLayout.h"
#include "platform/desktop/DockProbe.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPointer.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <utility>

namespace {

constexpr double fanDockLiftSeconds = 0.16;
constexpr double fanDropSettleSeconds = 0.15;

} // namespace

Rect FullPictureWindowController::placementTarget(const ScreenInfo &screen, double dockInset) const
{
    // `dockInset` enters only the computed frame; a remembered origin is then applied to that
    // frame. Without a callback, or without an origin for this screen, the computed frame stands.
    const Rect frame = FanPanelFrame::fanFrame(screen, dockInset);
    const std::optional<Point> stored =
        m_callbacks.fanOriginFor ? m_callbacks.fanOriginFor(screen) : std::nullopt;
    return stored ? FanPanelFrame::positionedFanFrame(frame, *stored, screen.visibleFrame) : frame;
}

std::optional<ScreenInfo> FullPictureWindowController::panelOrPrimaryScreen() const
{
    if (std::optional<ScreenInfo> screen = panelScreen())
        return screen;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return std::nullopt;
    return DisplayLayout::infoOf(*primary);
}

std::optional<ScreenInfo> FullPictureWindowController::panelScreen() const
{
    // The display under the panel's centre: the one Qt gives the window may lag a move.
    const QScreen *screen = QGuiApplication::screenAt(m_panel->geometry().center());
    if (!screen)
        screen = m_panel->screen();
    if (!screen)
        return std::nullopt;
    return DisplayLayout::infoOf(*screen);
}

void FullPictureWindowController::setPanelFrame(const Rect &frame)
{
    // A running move would otherwise overwrite this frame on its next step. `stepPanelFrame` calls
    // `placePanel` directly, since going through here would stop its own tween.
    endPanelFrameMove();
    placePanel(frame);
}

void FullPictureWindowController::placePanel(const Rect &frame)
{
    // The flag covers move events that arrive inside `setFrame`; the geometry kept afterwards
    // covers those that arrive later. `trackPanelMove` checks both.
    m_settingFrame = true;
    m_panel->setFrame(frame);
    m_settingFrame = false;
    m_ownGeometry = m_panel->geometry();
}

void FullPictureWindowController::animatePanelFrame(const Rect &frame, double seconds,
                                                    const QEasingCurve &easing,
                                                    std::function<void()> done)
{
    // No tween runs in this case, so `done` is called before this returns; callers must have
    // finished their own setup by then.
    if (seconds <= 0 || AccessibilitySettings::reduceMotion()) {
        setPanelFrame(frame);
        if (done)
            done();
        return;
    }
    // Ending the old move must come before the new `done` is stored, or the old callback would be
    // lost and the new one run at once.
    endPanelFrameMove();
    m_frameFrom = m_panel->frame();
    m_frameTo = frame;
    m_frameDone = std::move(done);
    // Fixed at the start: a Dock lift begun while nobody drags gives way to a later drag, whereas
    // the settling begun by `finishFanDrag`, with the flag already up, runs on.
    m_frameMoveYieldsToDrag = !m_state->isFanDragging;
    const QPointer<FullPictureWindowController> self(this);
    m_frameTween->start(0, 1, seconds, easing, [self] {
        if (self)
            if (const std::function<void()> finished = std::exchange(self->m_frameDone, {}))
                finished();
    });
}

void FullPictureWindowController::stepPanelFrame(double progress)
{
    if (m_frameMoveYieldsToDrag && m_state->isFanDragging) {
        endPanelFrameMove();
        return;
    }
    // Linear between the two ends: from x 100 to 300, a progress of 0.25 gives 150.
    const auto mix = [progress](double from, double to) {
        return from + (to - from) * progress;
    };
    placePanel({mix(m_frameFrom.x(), m_frameTo.x()), mix(m_frameFrom.y(), m_frameTo.y()),
                mix(m_frameFrom.width(), m_frameTo.width()),
                mix(m_frameFrom.height(), m_frameTo.height())});
}

void FullPictureWindowController::endPanelFrameMove()
{
    // An interrupted move still runs its `done`, though the target was not reached.
    // `finishFanDrag` relies on this to have `isFanDragging` lowered.
    m_frameTween->stop();
    if (const std::function<void()> superseded = std::exchange(m_frameDone, {}))
        superseded();
}

bool FullPictureWindowController::panelStandsAt(const Rect &frame) const
{
    // Compared in whole pixels, because the window's geometry holds integers: a converted x of
    // 100.3 rounds to 100 and counts as there.
    return ScreenSpace::toQt(frame).toRect() == m_panel->geometry();
}

Rect FullPictureWindowController::fanRestingFrame() const
{
    const std::optional<ScreenInfo> screen = panelScreen();
    // While a button is down or a drag runs, the place is not settled, so the current frame is
    // given. Otherwise the answer leaves out any Dock lift, even if the panel is lifted now.
    if (!screen || m_state->isFanDragging || m_services.pointer.primaryButtonPressed())
        return m_panel->frame();
    return placementTarget(*screen, 0);
}

void FullPictureWindowController::startDockPolling()
{
    // A pending tick means a poll is already running; a second chain of ticks would run beside it.
    if (m_dockPollTimer.isPending() || !m_panel->isVisible() || m_isHiding)
        return;
    scheduleDockPollTick();
}

void FullPictureWindowController::scheduleDockPollTick()
{
    // The next tick is asked for first, so a tick that stops the poll cancels it.
    m_dockPollTimer = m_services.scheduler.schedule(Clock::seconds(dockPollSeconds), this, [this] {
        scheduleDockPollTick();
        dockPollTick();
    });
}

void FullPictureWindowController::stopDockPolling()
{
    m_dockPollTimer.cancel();
    m_dockReveal.reset();
}

void FullPictureWindowController::dockPollTick()
{
    // Skips this tick only; the next is already scheduled, so polling resumes after the drag.
    if (m_state->isFanDragging)
        return;
    const std::optional<ScreenInfo> screen = panelScreen();
    if (!m_panel->isVisible() || m_isHiding || !screen) {
        stopDockPolling();
        return;
    }
    double dockHeight = 0;
    // The window list is read only with the pointer near the bottom or the lift applied.
    if (m_dockReveal.shouldMeasure(*screen, DisplayLayout::pointerLocation(m_services.pointer)))
        if (const std::optional<QList<Rect>> docks = m_services.dock.dockFrames())
            dockHeight = visibleDockHeight(*docks, *screen);
    if (const std::optional<double> inset = m_dockReveal.observe(dockHeight))
        applyDockRevealInset(screen, *inset);
}

void FullPictureWindowController::applyDockRevealInset(const std::optional<ScreenInfo> &screen,
                                                       double inset)
{
    const std::optional<ScreenInfo> target = screen ? screen : panelScreen();
    if (!target || m_isHiding)
        return;
    const Rect frame = placementTarget(*target, inset);
    if (!panelStandsAt(frame))
        animatePanelFrame(frame, fanDockLiftSeconds, QEasingCurve::InOutCubic);
}

void FullPictureWindowController::repositionForScreenChange()
{
    if (!m_panel->isVisible() || m_isHiding || m_state->isFanDragging)
        return;
    const std::optional<ScreenInfo> screen = panelOrPrimaryScreen();
    if (!screen)
        return;
    // Uses the inset already in force, so a lifted panel stays lifted through the change.
    const Rect frame = placementTarget(*screen, m_dockReveal.inset());
    if (!panelStandsAt(frame))
        setPanelFrame(frame);
}

void FullPictureWindowController::trackPanelMove()
{
    // Only a move the user makes with the button down is theirs to remember. The window system
    // may confirm the controller's own frames later, while an animated move runs or after.
    const bool ownMove =
        m_settingFrame || m_frameTween->isRunning() || m_panel->geometry() == m_ownGeometry;
    if (!m_panel->isVisible() || m_isHiding || ownMove ||
        !m_services.pointer.primaryButtonPressed())
        return;
    const ScreenLayout layout = DisplayLayout::current(m_services.pointer);
    std::optional<ScreenInfo> screen;
    // The screen under the pointer wins, since a panel dragged across an edge may still have its
    // centre on the old one.
    for (const ScreenInfo &candidate : layout.screens) {
        if (candidate.frame.contains(layout.pointer)) {
            screen = candidate;
            break;
        }
    }
    if (!screen)
        screen = panelScreen();
    if (!screen)
        return;
    // Each further move replaces the candidate and restarts the wait, so only the last position is
    // reported once the moves pause. The id ties the timer to its candidate.
    m_pendingMovePersist.cancel();
    const QUuid id = QUuid::createUuid();
    m_pendingMoveCandidate = MoveCandidate{id, m_panel->frame().origin, *screen};
    m_pendingMovePersist = m_services.scheduler.schedule(Clock::seconds(movePersistSeconds), this,
                                                         [this, id] { persistMoveCandidate(id); });
}

void FullPictureWindowController::persistMoveCandidate(const QUuid &candidateID)
{
    if (!m_pendingMoveCandidate || m_pendingMoveCandidate->id != candidateID)
        return;
    const MoveCandidate candidate = *std::exchange(m_pendingMoveCandidate, std::nullopt);
    m_pendingMovePersist = {};
    if (m_panel->isVisible() && !m_isHiding && m_callbacks.onFanMoved)
        m_callbacks.onFanMoved(candidate.origin, candidate.screen);
}

void FullPictureWindowController::finishFanDrag(QScreen *target)
{
    if (!m_panel->isVisible() || m_isHiding)
        return;
    // A settling still under way ends here, before this one raises the flag again.
    endPanelFrameMove();
    m_state->isFanDragging = true;
    const ScreenLayout layout = DisplayLayout::current(m_services.pointer);
    const Rect dropped = m_panel->frame();
    const std::optional<ScreenInfo> own = panelScreen();
    const std::optional<qsizetype> index = FanPanelFrame::droppedFanScreenIndex(
        layout, target ? std::optional(target->name()) : std::nullopt,
        {dropped.midX(), dropped.midY()}, own ? std::optional(own->name) : std::nullopt);
    // No screen could be chosen: the panel stays where it was dropped and nothing is remembered.
    if (!index) {
        m_state->isFanDragging = false;
        return;
    }
    const ScreenInfo &screen = layout.screens.at(*index);

    // The drag moved the panel with the button down: the drop, not those moves, is its place.
    m_pendingMovePersist.cancel();
    m_pendingMovePersist = {};
    m_pendingMoveCandidate.reset();

    // Placed as if there were no Dock lift, so the remembered origin does not carry a temporary
    // inset.
    const Rect fan = FanPanelFrame::fanFrame(screen, 0);
    const Point origin = FanPanelFrame::droppedFanOrigin(fan, dropped, screen.visibleFrame);
    if (m_callbacks.onFanMoved)
        m_callbacks.onFanMoved(origin, screen);
    const Rect settled(origin, fan.size);
    if (panelStandsAt(settled)) {
        m_state->isFanDragging = false;
        return;
    }
    // The flag stays up until the settling ends or is superseded, which keeps the Dock poll and
    // screen changes from moving the panel meanwhile.
    animatePanelFrame(settled, fanDropSettleSeconds, QEasingCurve::OutCubic,
                      [this] { m_state->isFanDragging = false; });
}
