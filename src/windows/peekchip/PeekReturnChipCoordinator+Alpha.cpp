/*
 * Keeps the chip panel's opacity, visibility and place in step with the note window. Opacity
 * changes end in writeAlpha(), directly or through the m_fade tween, and from there
 * updatePanelShown() decides whether the panel is on screen. observeWindow() brings in moves,
 * shows, hides and alpha changes of the window; installHoverTracking() brings in hovering and
 * input, which start raising a too faint chip at once and lower a too opaque one after an idle
 * delay. While m_pendingDirection is set, a side change owns the fade, so the syncing methods stay
 * out.
 */
#include "windows/peekchip/PeekReturnChipCoordinator.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/chips/ChipHoverRelay.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/peekchip/NoteInteractionMonitor.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QEvent>
#include <algorithm>
#include <cmath>

double PeekReturnChipCoordinator::targetAlpha() const
{
    return m_parentWindow ? std::clamp(m_parentWindow->alphaValue(), 0.0, 1.0) : 1.0;
}

void PeekReturnChipCoordinator::writeAlpha(double alpha)
{
    // Kept even without a panel, since ensurePanel() gives this value to a new one.
    m_panelAlpha = alpha;
    if (!m_panel)
        return;
    m_panel->setAlpha(alpha);
    updatePanelShown();
}

void PeekReturnChipCoordinator::setAlphaNow(double alpha)
{
    m_fade->stop();
    writeAlpha(alpha);
}

void PeekReturnChipCoordinator::fadePanel(double to, double seconds, QEasingCurve::Type easing,
                                          std::function<void()> finished)
{
    // Starts from the current opacity, so a fade that cuts into another does not jump. Reduced
    // motion shortens it to 0 seconds but still passes the finished callback on, which the side
    // change and the hiding rely on.
    m_fade->start(m_panelAlpha, to, AccessibilitySettings::reduceMotion() ? 0 : seconds, easing,
                  std::move(finished));
}

// The panel is on screen while it is presented beside a shown note window and not transparent.
void PeekReturnChipCoordinator::updatePanelShown()
{
    if (!m_panel)
        return;
    const bool shows = m_panelPresented && m_parentWindow && m_parentWindow->isVisible() &&
                       m_panelAlpha > alphaTolerance;
    if (shows && !m_panel->isVisible())
        m_panel->orderFront();
    else if (!shows && m_panel->isVisible())
        m_panel->orderOut();
}

void PeekReturnChipCoordinator::raisePanel()
{
    if (!m_panel)
        return;
    // A panel that only now comes on screen was ordered front by showing it.
    const bool wasShown = m_panel->isVisible();
    updatePanelShown();
    if (wasShown && m_panel->isVisible())
        m_panel->orderFront();
}

void PeekReturnChipCoordinator::syncAlpha(bool force)
{
    // A new fade here would replace the side change's fade-out, whose finished callback applies
    // the new side.
    if (!m_isVisible || m_pendingDirection || !m_panel)
        return;
    const double target = targetAlpha();
    if (std::abs(m_panelAlpha - target) <= alphaTolerance)
        return;
    // Only a panel left more transparent than its note catches up unasked.
    if (!force && m_panelAlpha > target)
        return;
    // Given a smaller tolerance, a panel at 0.2 beside a note at 0.8 gets here unforced; one at
    // 0.9 beside a note at 0.4 only when the idle recheck forces it.
    fadePanel(target, alphaSyncSeconds, QEasingCurve::OutQuad);
}

void PeekReturnChipCoordinator::scheduleIdleRecheck()
{
    if (!m_manager)
        return;
    // Each interaction restarts the wait, so the forced sync runs only after a full quiet period.
    m_idleRecheckWork.cancel();
    m_idleRecheckWork = m_manager->scheduler().schedule(Clock::seconds(idleRecheckSeconds), this,
                                                        [this] { syncAlpha(true); });
}

// A note faded in or out takes its chip along at once.
void PeekReturnChipCoordinator::followWindowAlpha()
{
    // During a side change nothing is lost: finishSideChange() asks targetAlpha() anew.
    if (!m_isVisible || m_pendingDirection)
        return;
    if (const double target = targetAlpha(); std::abs(m_panelAlpha - target) > alphaTolerance)
        setAlphaNow(target);
}

void PeekReturnChipCoordinator::observeWindow()
{
    // showReturnChip() calls this on each run; the check keeps the alpha connection from being
    // made twice.
    if (m_observedWindow == m_parentWindow)
        return;
    stopObservingWindow();
    m_observedWindow = m_parentWindow;
    if (!m_observedWindow)
        return;
    m_observedWindow->installEventFilter(this);
    m_alphaObservation = connect(m_observedWindow, &NoteWindow::alphaValueChanged, this,
                                 [this] { followWindowAlpha(); });
}

void PeekReturnChipCoordinator::stopObservingWindow()
{
    if (m_observedWindow)
        m_observedWindow->removeEventFilter(this);
    disconnect(m_alphaObservation);
    m_observedWindow = nullptr;
}

bool PeekReturnChipCoordinator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_observedWindow) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            positionPanel();
            break;
        // A child window of ours is not hidden with its parent as it is on other desktops.
        case QEvent::Show:
        case QEvent::Hide:
            updatePanelShown();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PeekReturnChipCoordinator::installHoverTracking()
{
    if (m_trackedNoteView != m_parentWindow) {
        if (!m_noteRelay) {
            m_noteRelay = new ChipHoverRelay(this);
            m_noteRelay->onChange = [this](bool hovering) {
                hoverChanged(m_isHoveringNote, hovering);
            };
        }
        m_noteRelay->untrack(m_trackedNoteView);
        m_trackedNoteView = m_parentWindow.data();
        m_noteRelay->track(m_trackedNoteView);
    }
    if (!m_chipRelay && m_chip) {
        m_chipRelay = new ChipHoverRelay(this);
        m_chipRelay->onChange = [this](bool hovering) {
            hoverChanged(m_isHoveringChip, hovering);
        };
        // The container is tracked, not the chip itself, so hovering is judged by the whole panel
        // area; ensurePanel() gave it WA_Hover.
        m_chipRelay->track(m_chip->parentWidget());
    }
    if (!m_interactionMonitor && m_parentWindow)
        m_interactionMonitor = new NoteInteractionMonitor(
            *m_parentWindow, [this] { noteInteraction(); }, this);
}

void PeekReturnChipCoordinator::hoverChanged(bool &flag, bool hovering)
{
    // hideReturnChip() has cleared both flags, and a late report must not set them again.
    if (!m_isVisible)
        return;
    flag = hovering;
    syncAlpha(false);
    scheduleIdleRecheck();
}

void PeekReturnChipCoordinator::noteInteraction()
{
    syncAlpha(false);
    scheduleIdleRecheck();
}
