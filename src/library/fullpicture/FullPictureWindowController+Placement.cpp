#include "library/fullpicture/FullPictureWindowController.h"

#include "library/fullpicture/FullPicturePanel.h"
#include "model/fan/FanPanelFrame.h"
#include "platform/desktop/ScreenSpace.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

Rect FullPictureWindowController::placementTarget(const ScreenInfo &screen, double dockInset) const
{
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
    return ScreenInfo{ScreenSpace::frameOf(*primary), ScreenSpace::visibleFrameOf(*primary),
                      primary->name()};
}

std::optional<ScreenInfo> FullPictureWindowController::panelScreen() const
{
    const QScreen *screen = m_panel->screen();
    if (!screen)
        return std::nullopt;
    return ScreenInfo{ScreenSpace::frameOf(*screen), ScreenSpace::visibleFrameOf(*screen),
                      screen->name()};
}

void FullPictureWindowController::setPanelFrame(const Rect &frame, double, std::function<void()> done)
{
    m_settingFrame = true;
    m_panel->setFrame(frame);
    m_settingFrame = false;
    if (done)
        done();
}

Rect FullPictureWindowController::fanRestingFrame() const
{
    return m_panel->frame();
}

void FullPictureWindowController::startDockPolling() {}

void FullPictureWindowController::stopDockPolling()
{
    m_dockPollTimer.cancel();
    m_dockReveal.reset();
}

void FullPictureWindowController::dockPollTick() {}

void FullPictureWindowController::applyDockRevealInset(const std::optional<ScreenInfo> &, double) {}

void FullPictureWindowController::repositionForScreenChange() {}

void FullPictureWindowController::trackPanelMove() {}

void FullPictureWindowController::persistMoveCandidate(const QUuid &) {}

void FullPictureWindowController::finishFanDrag(QScreen *) {}
