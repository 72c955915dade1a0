/*
 * Stages a small show with four floating panels: a Spring anchor and three members that fly out of
 * it and back. present puts them all at the anchor's origin and leads to expand, at once or after
 * a delay; a click on the anchor goes through toggle to expand or collapse. Animated runs move
 * panels through animate and leave the final hiding to a separate scheduled step, which checks the
 * generation it captured before it acts. expand does nothing without a layout, so present has to
 * come first.
 */
#include "settings/onboarding/OnboardingSpringTourDemoController.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "settings/onboarding/OnboardingSpringTourBubblePanel.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QPointer>

namespace {

using Style = OnboardingSpringTourBubbleView::Style;
using Palette = OnboardingSpringTourBubbleView::Palette;

// Starts steeply and settles slowly: both control points lie in the first third of the time and at
// 0.92 or more of the way, so a member covers most of its path early and then glides in.
QEasingCurve flyOutCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.2, 0.92), QPointF(0.28, 1.0), QPointF(1, 1));
    return curve;
}

// Origin and opacity are set before show, so the panel never appears for a moment at its previous
// place or strength.
void showAt(OnboardingSpringTourBubblePanel &panel, const Point &origin, double alpha)
{
    panel.setOrigin(origin);
    panel.setWindowOpacity(alpha);
    panel.show();
    panel.raise();
}

} // namespace

OnboardingSpringTourDemoController::OnboardingSpringTourDemoController(Scheduler &scheduler,
                                                                       QObject *parent)
    : QObject(parent), m_scheduler(scheduler),
      m_anchor(std::make_unique<OnboardingSpringTourBubblePanel>(Style::spring(3)))
{
    // The order matters: a member's index picks its entry in the layout's memberOrigins and its
    // place in the stagger.
    for (const Style style :
         {Style::note(Palette::Blue), Style::stack(Palette::Gold), Style::note(Palette::Green)})
        m_members.append(new OnboardingSpringTourBubblePanel(style));
    const QPointer<OnboardingSpringTourDemoController> self(this);
    m_anchor->bubbleView().setAction([self] {
        if (self)
            self->toggle();
    });
}

OnboardingSpringTourDemoController::~OnboardingSpringTourDemoController()
{
    // The members are created without a parent, so nothing else here deletes them; the anchor goes
    // with its unique_ptr.
    qDeleteAll(m_members);
}

void OnboardingSpringTourDemoController::present(const OnboardingSpringDemoLayout::Result &layout,
                                                 bool reduceMotion)
{
    // Example: the first present makes this 1. A click on the anchor before the delay is over
    // makes it 2 through expand, and the delayed step, still holding 1, leaves the panels alone.
    const int generation = ++m_generation;
    m_layout = layout;
    m_isExpanded = false;
    m_anchor->bubbleView().setExpanded(false);
    // With reduced motion no fade follows, so the anchor has to be opaque from the start.
    showAt(*m_anchor, layout.anchorOrigin, reduceMotion ? 1 : 0);
    for (OnboardingSpringTourBubblePanel *member : std::as_const(m_members)) {
        member->setOrigin(layout.anchorOrigin);
        member->setWindowOpacity(0);
        member->hide();
    }
    if (reduceMotion) {
        expand(false);
        return;
    }
    animate(*m_anchor, layout.anchorOrigin, 1, anchorFadeSeconds, QEasingCurve::OutQuad);
    const QPointer<OnboardingSpringTourDemoController> self(this);
    // The delay of 0.16 s is shorter than the anchor's fade of 0.18 s, so the members set out
    // while the anchor is still finishing. expand leaves the anchor's tween running.
    m_scheduler.schedule(Clock::seconds(expandDelaySeconds), this, [self, generation] {
        if (self && self->m_generation == generation)
            self->expand(true);
    });
}

void OnboardingSpringTourDemoController::expand(bool animated)
{
    if (!m_layout)
        return;
    const int generation = ++m_generation;
    m_isExpanded = true;
    m_anchor->bubbleView().setExpanded(true);
    const Point start = m_anchor->origin();
    for (int i = 0; i < m_members.size(); ++i) {
        OnboardingSpringTourBubblePanel *member = m_members.at(i);
        // A layout with fewer origins than members leaves the extra ones on the anchor.
        const Point target = m_layout->memberOrigins.value(i, start);
        showAt(*member, start, 0);
        if (!animated) {
            member->setOrigin(target);
            member->setWindowOpacity(1);
            continue;
        }
        const QPointer<OnboardingSpringTourDemoController> self(this);
        const QPointer<OnboardingSpringTourBubblePanel> panel(member);
        // The members leave at 0, 0.035 and 0.07 s and each flies for 0.28 s, so the last one
        // lands about 0.35 s after the start. Until its turn a member waits on the anchor, shown
        // but fully transparent.
        m_scheduler.schedule(
            Clock::seconds(i * memberStaggerSeconds), this, [self, panel, target, generation] {
                if (self && panel && self->m_generation == generation)
                    self->animate(*panel, target, 1, memberFlySeconds, flyOutCurve());
            });
    }
    // Showing the members raised them above the anchor, and this puts the anchor back on top so
    // that they come out from under it.
    bringToFront();
}

// Members return to where the anchor is now, not to the origin kept in the layout. They stay shown
// while they fade and are hidden only at the end.
void OnboardingSpringTourDemoController::collapse(bool animated)
{
    const int generation = ++m_generation;
    m_isExpanded = false;
    m_anchor->bubbleView().setExpanded(false);
    const Point home = m_anchor->origin();
    if (!animated) {
        for (OnboardingSpringTourBubblePanel *member : std::as_const(m_members)) {
            member->setOrigin(home);
            member->setWindowOpacity(0);
        }
        orderOutMembers();
        return;
    }
    for (OnboardingSpringTourBubblePanel *member : std::as_const(m_members)) {
        if (member->isVisible())
            animate(*member, home, 0, collapseSeconds, QEasingCurve::InOutQuad);
    }
    const QPointer<OnboardingSpringTourDemoController> self(this);
    // The extra 0.01 s lets the tweens reach their end before the panels are hidden.
    m_scheduler.schedule(Clock::seconds(collapseSeconds + 0.01), this, [self, generation] {
        if (self && self->m_generation == generation)
            self->orderOutMembers();
    });
}

void OnboardingSpringTourDemoController::toggle()
{
    const bool animated = !AccessibilitySettings::reduceMotion();
    if (m_isExpanded)
        collapse(animated);
    else
        expand(animated);
}

// Takes the anchor away too, unlike collapse. The layout is kept, so a later expand still has its
// targets.
void OnboardingSpringTourDemoController::hide(bool animated)
{
    const int generation = ++m_generation;
    bool anyVisible = m_anchor->isVisible();
    for (const OnboardingSpringTourBubblePanel *member : std::as_const(m_members))
        anyVisible = anyVisible || member->isVisible();
    // Also used by the delayed step below, where the captured this is touched only after self has
    // been found alive.
    const auto orderOutAll = [this] {
        m_anchor->setWindowOpacity(0);
        m_anchor->hide();
        for (OnboardingSpringTourBubblePanel *member : std::as_const(m_members))
            member->setWindowOpacity(0);
        orderOutMembers();
    };
    // When no panel is visible there is nothing to fade, so the end state is set directly.
    if (!animated || AccessibilitySettings::reduceMotion() || !anyVisible) {
        orderOutAll();
        return;
    }
    const Point home = m_anchor->origin();
    for (OnboardingSpringTourBubblePanel *member : std::as_const(m_members)) {
        if (member->isVisible())
            animate(*member, home, 0, hideSeconds, QEasingCurve::InQuad);
    }
    animate(*m_anchor, home, 0, hideSeconds, QEasingCurve::InQuad);
    const QPointer<OnboardingSpringTourDemoController> self(this);
    m_scheduler.schedule(Clock::seconds(hideSeconds + 0.01), this, [self, generation, orderOutAll] {
        if (self && self->m_generation == generation)
            orderOutAll();
    });
}

void OnboardingSpringTourDemoController::bringToFront()
{
    // Each raise goes above the one before, so the anchor, raised last, ends on top of the
    // members.
    for (OnboardingSpringTourBubblePanel *member : std::as_const(m_members)) {
        if (member->isVisible())
            member->raise();
    }
    if (m_anchor->isVisible())
        m_anchor->raise();
}

void OnboardingSpringTourDemoController::animate(OnboardingSpringTourBubblePanel &panel,
                                                 const Point &to, double alpha, double seconds,
                                                 const QEasingCurve &easing)
{
    // A tween still running would keep writing to the same panel, so it is deleted first. The new
    // one starts from the position and opacity reached so far, which lets a reversal in mid-flight
    // go on without a jump.
    qDeleteAll(panel.findChildren<ScheduledTween *>(Qt::FindDirectChildrenOnly));
    const Point from = panel.origin();
    const double fromAlpha = panel.windowOpacity();
    auto *tween = new ScheduledTween(
        m_scheduler,
        [&panel, from, to, fromAlpha, alpha](double t) {
            // Position and opacity share the same t. Going from x 100 to 160 and from opacity 0 to
            // 1, a t of 0.5 gives x 130 and opacity 0.5.
            panel.setOrigin({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            panel.setWindowOpacity(fromAlpha + (alpha - fromAlpha) * t);
        },
        &panel);
    // deleteLater, because this runs from within the tween's own completion, where deleting it
    // directly would pull it from under its caller.
    tween->start(0, 1, seconds, easing, [tween] { tween->deleteLater(); });
}

void OnboardingSpringTourDemoController::orderOutMembers()
{
    for (OnboardingSpringTourBubblePanel *member : std::as_const(m_members))
        member->hide();
}
