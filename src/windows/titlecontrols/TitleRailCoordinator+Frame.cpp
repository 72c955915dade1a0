/*
 * Works out where the panel rests beside, above or below its note, keeps it attached there, and
 * runs its fades and motions. layoutRestFrame chooses the place, applies it and then tests it
 * against the note's popover; attachRail decides the stacking order and lays out before it
 * attaches. Two opacities are kept apart: motions drive the panel's, while the container's follows
 * the note's body and drops to zero for a popover, so neither overwrites the other.
 */
#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "widgets/opacity/WidgetOpacity.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/StackServices.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailGeometry.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/window/NoteWindow.h"

TitleRailCoordinator::Placement TitleRailCoordinator::layoutRestFrame()
{
    if (!m_parentWindow || !m_panel)
        return m_placement;
    const Rect frame = parentFrame();
    const std::optional<Rect> visible = visibleFrameOfParent();
    // The rail keeps its side while the user holds the button over it or the stack animates.
    const bool frozen = m_isShown && (environment().leftButtonPressed() || noteStackIsAnimating());
    Placement placement = Placement::Side;
    Rect rail;
    if (m_parentWindow->noteIsCollapsed) {
        placement = Placement::Above;
        const bool below =
            frozen ? m_collapsedRowBelow : TitleRailGeometry::rowMustSitBelow(frame, visible);
        m_collapsedRowBelow = below;
        rail = TitleRailGeometry::rowRect(frame, visible, below);
    } else {
        // A rail on screen prefers the side it is on, which keeps it from flipping needlessly; a
        // hidden one starts from the configured side.
        const bool preferLeft = m_isShown ? m_railSitsLeft : m_inputs.chipsOnLeft;
        bool left = TitleRailGeometry::chooseLeftSide(frame, visible, preferLeft,
                                                      m_inputs.titleShown, popoverFrame());
        if (frozen)
            left = m_railSitsLeft;
        m_railSitsLeft = left;
        rail = TitleRailGeometry::columnRect(frame, visible, left, m_inputs.titleShown);
    }
    m_restFrame = TitleRailGeometry::railPanelFrame(rail);
    // Placement goes before the frame because placeChip takes the panel height from it, so the
    // chips already fit when the panel changes size.
    applyPlacement(placement);
    setPanelFrame(m_restFrame);
    // Where no side keeps it clear of the note's popover, it gives way.
    updatePopoverAvoidance();
    return m_placement;
}

bool TitleRailCoordinator::attachRail()
{
    if (!m_panel || !m_parentWindow)
        return false;
    // The inset ignores slight contact: a panel from 100 to 146 counts as 102 to 144, so a note
    // starting at 145 does not overlap it. A rail held for a drag goes above regardless.
    const bool above = m_panelFrame.insetBy(2, 2).intersects(parentFrame()) ||
                       (m_railHeldOpenForDrag && m_dragInProgress);
    // While the desktop settles nothing is attached; the caller just learns which order is wanted.
    if (m_hub.isSettlingDesktop())
        return above;
    // Already attached to this window in this order, so the work is skipped.
    if (m_attachAbove == above && m_panel->attachedWindow() == m_parentWindow)
        return above;
    // A hidden panel is made transparent first, so that it does not flash if attaching or ordering
    // shows it.
    if (!m_panel->isVisible())
        m_panel->setAlpha(0);
    layoutRestFrame();
    if (!environment().attachPanel(*m_panel, *m_parentWindow, above)) {
        // Forgotten so that the early return above cannot take a failed attachment for a finished
        // one. Meanwhile the panel is shown and stacked on its own until the retry.
        m_attachAbove.reset();
        environment().orderPanel(*m_panel, *m_parentWindow, above);
        scheduleAttachmentRetry();
        return above;
    }
    m_attachAbove = above;
    m_attachmentRetryWork.cancel();
    m_attachmentRetryAttempts = 0;
    if (m_isTrackingParentMenu)
        if (NoteWindowManager *manager = windowManager())
            manager->stack().applyStackZOrderOf(m_noteID);
    return above;
}

void TitleRailCoordinator::updatePopoverAvoidance()
{
    bool overlap = false;
    if (const auto popover = popoverFrame(); popover && m_panel) {
        // An empty rest frame means none has been laid out yet, so the current frame stands in.
        // Otherwise the resting place counts, and a panel in motion does not change the answer.
        const Rect rail = m_restFrame == Rect() ? m_panelFrame : m_restFrame;
        overlap = rail.intersects(*popover);
    }
    setRailHiddenForPopover(overlap);
}

void TitleRailCoordinator::setRailHiddenForPopover(bool hidden)
{
    if (!assignIfChanged(m_railHiddenForPopover, hidden))
        return;
    if (m_panel)
        setContainerAlpha(hidden ? 0 : containerRestAlpha(), true);
}

double TitleRailCoordinator::containerRestAlpha() const
{
    // The floor keeps chips visible on a faint note: 0.2 gives 0.4, while 0.7 stays 0.7.
    return std::max(m_inputs.noteBodyOpacity, 0.4);
}

void TitleRailCoordinator::setContainerAlpha(double alpha, bool animated)
{
    if (!m_containerTween)
        m_containerTween = new ScheduledTween(
            m_hub.scheduler(), [this](double value) { applyContainerAlpha(value); }, this);
    // Stopped even when the change is immediate, or a running fade would overwrite it.
    m_containerTween->stop();
    if (!animated || environment().reduceMotion()) {
        applyContainerAlpha(alpha);
        return;
    }
    // Starting from the last applied alpha lets a fade that is reversed midway turn back without a
    // jump.
    m_containerTween->start(m_containerAlpha, alpha, popoverFadeSeconds, QEasingCurve::InOutQuad);
}

void TitleRailCoordinator::applyContainerAlpha(double alpha)
{
    m_containerAlpha = alpha;
    if (m_container)
        WidgetOpacity::set(*m_container, alpha);
}

void TitleRailCoordinator::setPanelFrame(const Rect &frame)
{
    if (!m_panel || m_panelFrame == frame)
        return;
    // Only the current frame is recorded here, so an animation leaves m_restFrame as it was.
    m_panelFrame = frame;
    m_panel->setFrame(frame);
}

void TitleRailCoordinator::animatePanel(const Rect &from, const Rect &to, double fromAlpha,
                                        double toAlpha, double seconds, bool easeIn,
                                        std::function<void()> finished)
{
    // The tween is created once and its callback reads this member, so the new motion must be
    // stored before start; it replaces any earlier one.
    m_panelMotion = {from, to, fromAlpha, toAlpha};
    if (!m_panelTween)
        m_panelTween = new ScheduledTween(
            m_hub.scheduler(),
            [this](double t) {
                if (!m_panel)
                    return;
                const PanelMotion &m = m_panelMotion;
                const auto mix = [t](double a, double b) {
                    return a + (b - a) * t;
                };
                // Each edge and size is mixed separately: from x 100 to 110, t at 0.5 gives 105.
                // The panel's alpha uses the same t, so both arrive together.
                setPanelFrame({mix(m.from.x(), m.to.x()), mix(m.from.y(), m.to.y()),
                               mix(m.from.width(), m.to.width()),
                               mix(m.from.height(), m.to.height())});
                m_panel->setAlpha(mix(m.fromAlpha, m.toAlpha));
            },
            this);
    m_panelTween->start(0, 1, seconds, easeIn ? QEasingCurve::InQuad : QEasingCurve::OutQuad,
                        std::move(finished));
}
