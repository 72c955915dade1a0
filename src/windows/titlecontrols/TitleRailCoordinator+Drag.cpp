/*
 * Takes the chips out of sight while the note is dragged, without closing the rail. At the start
 * an open rail is put at rest, kept attached, faded and made transparent to the mouse; at the end
 * it waits briefly, is hidden, and gets its chips back at full opacity for the next showing.
 * setDragInProgress drives these steps. The suppression flag and a generation number tie them
 * together, so that a new drag overrules a reveal left from the last one.
 */
#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "widgets/opacity/WidgetOpacity.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QWindow>

void TitleRailCoordinator::setDragInProgress(bool dragging)
{
    // A repeated call with the same value stops here, so each branch runs once per drag.
    if (!assignIfChanged(m_dragInProgress, dragging))
        return;
    if (dragging) {
        cancelDragReveal();
        m_travelCorridorOrigin.reset();
        // Only a rail that is visible at the start is held; otherwise there is nothing to fade and
        // the branch ends early.
        m_railHeldOpenForDrag = m_isShown && m_panel && m_panel->isVisible();
        cancelHoverIntent();
        m_hideWork.cancel();
        if (!m_railHeldOpenForDrag)
            return;
        // Slides are ended and the frame is laid out before attaching, so that the rail travels
        // with the note from its resting place.
        resetChipTransforms();
        m_isHidingAnimated = false;
        layoutRestFrame();
        if (m_parentWindow)
            attachRail();
        m_panel->setAlpha(1);
        applyContainerAlpha(m_railHiddenForPopover ? 0 : containerRestAlpha());
        m_dragRailOnLeft = m_railSitsLeft;
        beginDragFade();
        return;
    }
    // Saved before it is cleared, because the choices below depend on whether this drag held the
    // rail.
    const bool held = m_railHeldOpenForDrag;
    m_railHeldOpenForDrag = false;
    if (held && m_isShown) {
        layoutRestFrame();
        if (m_panel && m_parentWindow)
            attachRail();
    }
    m_dragRailOnLeft.reset();
    // A rail still on screen stays faded until the delayed reveal; in all other cases the fade is
    // undone right away.
    if (held && m_active && m_isShown && m_panel && m_panel->isVisible()) {
        scheduleDragEndReveal();
    } else {
        clearDragFade();
        if (canPresentRail())
            syncHoverWithPointer();
        updateVisibility();
    }
    // Hover and visibility are settled once more in a later task. It does nothing if a new drag
    // has begun or while the reveal is pending, since suppression lasts until then.
    m_hub.scheduler().post(this, [this] {
        if (m_dragInProgress || m_dragPresentationSuppressed || !m_active)
            return;
        if (canPresentRail())
            syncHoverWithPointer();
        updateVisibility();
        if (m_isShown)
            layoutRestFrame();
    });
}

void TitleRailCoordinator::beginDragFade()
{
    m_dragPresentationSuppressed = true;
    for (StackPeekActionChipView *chip : chipsInStaggerOrder())
        chip->cancelTooltip();
    setIgnoresMouseEvents(true);
    setChipOpacity(0, !environment().reduceMotion());
}

void TitleRailCoordinator::setChipOpacity(double opacity, bool animated)
{
    for (StackPeekActionChipView *chip : chipsInStaggerOrder()) {
        auto *fade =
            chip->findChild<ScheduledTween *>(QStringLiteral("fade"), Qt::FindDirectChildrenOnly);
        // Stopped before the opacity is read, so that a new fade starts from what is on screen and
        // a direct set is not overwritten.
        if (fade)
            fade->stop();
        const double current = WidgetOpacity::of(*chip);
        // Differences up to 0.001 are set directly: going from 0.9995 to 1 starts no tween.
        if (!animated || std::abs(current - opacity) <= 0.001) {
            WidgetOpacity::set(*chip, opacity);
            continue;
        }
        if (!fade) {
            fade = new ScheduledTween(
                m_hub.scheduler(), [chip](double value) { WidgetOpacity::set(*chip, value); },
                chip);
            fade->setObjectName(QStringLiteral("fade"));
        }
        fade->start(current, opacity, dragFadeSeconds, QEasingCurve::InOutQuad);
    }
}

void TitleRailCoordinator::scheduleDragEndReveal()
{
    cancelDragReveal();
    // Read after cancelDragReveal has raised it, so it matches later only if nothing has cancelled
    // in between.
    const quint64 generation = m_dragPresentationGeneration;
    QPointer<StackPeekActionsPanel> panel = m_panel;
    m_dragRevealWork = m_hub.scheduler().schedule(
        Clock::seconds(dragEndRevealSeconds), this, [this, generation, panel] {
            if (!panel || panel != m_panel || generation != m_dragPresentationGeneration ||
                m_dragInProgress)
                return;
            m_dragPresentationSuppressed = false;
            setIgnoresMouseEvents(false);
            m_hideWork.cancel();
            cancelHoverIntent();
            clearHoverFlags();
            // The rail is hidden before its chips turn opaque again, so they do not flash up when
            // the drag ends.
            hideRail(false);
            setChipOpacity(1, false);
        });
}

void TitleRailCoordinator::clearDragFade()
{
    cancelDragReveal();
    m_dragPresentationSuppressed = false;
    // The flags above are reset even without a panel, but setIgnoresMouseEvents needs one.
    if (!m_panel)
        return;
    setIgnoresMouseEvents(false);
    setChipOpacity(1, false);
}

void TitleRailCoordinator::cancelDragReveal()
{
    // The new number makes an earlier reveal fail its own check, should its callback still run.
    ++m_dragPresentationGeneration;
    m_dragRevealWork.cancel();
}

void TitleRailCoordinator::setIgnoresMouseEvents(bool ignores)
{
    // Needs a panel. The attribute governs Qt's own delivery and is what ignoresMouseEvents reads
    // back; the window flag asks the window system to let input through, and can be set only once
    // a native window exists.
    m_panel->setAttribute(Qt::WA_TransparentForMouseEvents, ignores);
    if (QWindow *handle = m_panel->windowHandle())
        handle->setFlag(Qt::WindowTransparentForInput, ignores);
}

bool TitleRailCoordinator::ignoresMouseEvents() const
{
    return m_panel && m_panel->testAttribute(Qt::WA_TransparentForMouseEvents);
}
