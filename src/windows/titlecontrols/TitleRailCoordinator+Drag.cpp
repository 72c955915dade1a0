#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "windows/NoteWindow.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/titlecontrols/TitleRailPanel.h"

#include <QtWidgets/QToolTip>

void TitleRailCoordinator::setDragInProgress(bool dragging)
{
    if (dragging == m_dragInProgress)
        return;
    m_dragInProgress = dragging;
    if (dragging) {
        cancelDragReveal();
        m_travelCorridorOrigin.reset();
        m_railHeldOpenForDrag = m_isShown && m_panel && m_panel->isVisible();
        cancelHoverIntent();
        m_hideWork.cancel();
        if (!m_railHeldOpenForDrag)
            return;
        resetChipTransforms();
        m_isHidingAnimated = false;
        layoutRestFrame();
        if (m_parentWindow)
            attachRail();
        m_panel->setAlphaValue(1);
        m_panel->setContainerAlpha(m_railHiddenForPopover ? 0 : containerRestAlpha());
        m_dragRailOnLeft = m_railSitsLeft;
        beginDragFade();
        return;
    }
    const bool held = m_railHeldOpenForDrag;
    m_railHeldOpenForDrag = false;
    if (held && m_isShown) {
        layoutRestFrame();
        if (m_panel && m_parentWindow)
            attachRail();
    }
    m_dragRailOnLeft.reset();
    if (held && m_active && m_isShown && m_panel && m_panel->isVisible()) {
        scheduleDragEndReveal();
    } else {
        clearDragFade();
        if (canPresentRail())
            syncHoverWithPointer();
        updateVisibility();
    }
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
    QToolTip::hideText();
    m_panel->setIgnoresMouseEvents(true);
    setChipOpacity(0, !environment().reduceMotion());
}

void TitleRailCoordinator::setChipOpacity(double opacity, bool animated)
{
    for (QAbstractButton *button : chipsInStaggerOrder()) {
        auto *chip = static_cast<TitleRailChip *>(button);
        auto *fade =
            chip->findChild<ScheduledTween *>(QStringLiteral("fade"), Qt::FindDirectChildrenOnly);
        if (fade)
            fade->stop();
        const double current = chip->opacity();
        if (!animated || std::abs(current - opacity) <= 0.001) {
            chip->setOpacity(opacity);
            continue;
        }
        if (!fade) {
            fade = new ScheduledTween(
                m_hub.scheduler(), [chip](double value) { chip->setOpacity(value); }, chip);
            fade->setObjectName(QStringLiteral("fade"));
        }
        fade->start(current, opacity, dragFadeSeconds, QEasingCurve::InOutQuad);
    }
}

void TitleRailCoordinator::scheduleDragEndReveal()
{
    cancelDragReveal();
    const quint64 generation = m_dragPresentationGeneration;
    QPointer<TitleRailPanel> panel = m_panel;
    m_dragRevealWork = m_hub.scheduler().schedule(
        Clock::seconds(dragEndRevealSeconds), this, [this, generation, panel] {
            if (!panel || panel != m_panel || generation != m_dragPresentationGeneration ||
                m_dragInProgress)
                return;
            m_dragPresentationSuppressed = false;
            m_panel->setIgnoresMouseEvents(false);
            m_hideWork.cancel();
            cancelHoverIntent();
            clearHoverFlags();
            hideRail(false);
            setChipOpacity(1, false);
        });
}

void TitleRailCoordinator::clearDragFade()
{
    cancelDragReveal();
    m_dragPresentationSuppressed = false;
    if (!m_panel)
        return;
    m_panel->setIgnoresMouseEvents(false);
    setChipOpacity(1, false);
}

void TitleRailCoordinator::cancelDragReveal()
{
    ++m_dragPresentationGeneration;
    m_dragRevealWork.cancel();
}
