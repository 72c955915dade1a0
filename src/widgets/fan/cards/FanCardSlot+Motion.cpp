/*
 * Turns the card's distance, appearance and pointer state into one transform, opacity and stacking
 * order. Pointer changes pass through retarget to moveTo, while appearance and pose changes have
 * their own entry points. The tweens write a shown value and call updateTransform, which combines
 * all of them, so the motions can overlap without overwriting each other. initMotion has to run
 * before the rest, since it creates the tweens they use.
 */
#include "widgets/fan/cards/FanCardSlot.h"

#include "model/fan/FanCardLayout.h"
#include "model/fan/FanCardPoseBlend.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/SpringEasing.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QTransform>
#include <algorithm>
#include <cstdlib>

namespace {

// Where a card waits before the fan opens: closer to the middle per step, and lower.
constexpr double arrivalShiftPerStep = 26;
constexpr double arrivalDrop = 56.7;
constexpr double arrivalDelayPerStep = 0.02;
constexpr double dismissSeconds = 0.16;
constexpr double hoverLift = 5.67;
constexpr double hoverGrowth = 1.03;
constexpr double selectedPressScale = 0.97;
constexpr double otherPressScale = 0.985;
constexpr double tiltDegreesPerUnit = 1.4;
constexpr double cardPressSeconds = 0.07;

// In Qt's products the left factor acts first: the point moves to the origin, the transform acts
// there, and the point moves back, so it stays fixed under a scale or turn.
QTransform aboutPoint(const QTransform &transform, QPointF point)
{
    return QTransform::fromTranslate(-point.x(), -point.y()) * transform *
           QTransform::fromTranslate(point.x(), point.y());
}

} // namespace

bool FanCardSlot::hoverFeedbackOn() const
{
    return m_isHovered && !m_inputs.suppressHoverEffects;
}

void FanCardSlot::initMotion()
{
    m_reduceMotion = AccessibilitySettings::reduceMotion();
    m_appearanceSlides = !m_reduceMotion;
    m_poseFrom = m_poseTo = FanCardLayout::card(m_inputs.distance).pose();
    m_poseTween = new ScheduledTween(
        m_scheduler,
        [this](double progress) {
            m_poseProgress = progress;
            updateTransform();
        },
        this);
    m_appearance.value = m_inputs.hasAppeared ? 1 : 0;
    // Value and target both start at full size, so a first retarget that still wants 1 starts no
    // tween.
    m_pointerScale.value = m_pointerScale.target = 1;
    for (ShownValue *shown : {&m_appearance, &m_pointerScale, &m_tiltX, &m_tiltY, &m_lift}) {
        shown->tween = new ScheduledTween(
            m_scheduler,
            [this, shown](double value) {
                // The captured pointer is a copy that refers to a member of the card, so it
                // outlives the loop and its temporary list.
                shown->value = value;
                updateTransform();
            },
            this);
    }
    updateTransform();
}

double FanCardSlot::pointerScaleTarget() const
{
    const bool selected = m_inputs.distance == 0;
    // A press outranks hovering, but one on an embedded control leaves the card's own scale alone.
    if (m_isPressed && !m_structuredControlPressActive)
        return selected ? selectedPressScale : otherPressScale;
    return hoverFeedbackOn() && !selected ? hoverGrowth : 1;
}

bool FanCardSlot::tiltsAfterPointer() const
{
    return m_inputs.distance == 0 && hoverFeedbackOn() && !m_reduceMotion;
}

void FanCardSlot::retarget(PointerChange change)
{
    m_reduceMotion = AccessibilitySettings::reduceMotion();
    const bool tilts = tiltsAfterPointer();
    moveTo(m_pointerScale, pointerScaleTarget(), change);
    // With the pointer at the right edge, halfway down, the offset is (1, 0): the X tilt stays 0
    // and the Y tilt goes to 1.4 degrees. When tilting is off both targets are 0, which brings the
    // card back flat.
    moveTo(m_tiltX, tilts ? -tiltDegreesPerUnit * m_parallaxOffset.y() : 0, change);
    moveTo(m_tiltY, tilts ? tiltDegreesPerUnit * m_parallaxOffset.x() : 0, change);
    moveTo(m_lift, hoverFeedbackOn() ? hoverLift : 0, change);
}

void FanCardSlot::moveTo(ShownValue &shown, double target, PointerChange change)
{
    // Compares targets, not shown values, so a repeated call does not restart a tween already on
    // its way there.
    if (!assignIfChanged(shown.target, target))
        return;
    switch (change) {
    case PointerChange::Hover: {
        const SpringEasing &spring = SpringEasings::spring<260, 82>();
        return shown.tween->startOrJump(shown.value, target, spring.seconds, spring.curve);
    }
    case PointerChange::Tilt: {
        const SpringEasing &spring = SpringEasings::spring<320, 66>();
        return shown.tween->startOrJump(shown.value, target, spring.seconds, spring.curve);
    }
    case PointerChange::Press:
        return shown.tween->startOrJump(shown.value, target, cardPressSeconds, easeOutCurve());
    case PointerChange::Instant:
        // Stopped first, or the running tween would write over the value set here.
        shown.tween->stop();
        shown.value = target;
        return updateTransform();
    }
}

void FanCardSlot::startAppearance()
{
    // Each call makes a delayed rise from an earlier one stale, so a card dismissed during its
    // wait does not rise afterwards with the old target.
    const quint64 generation = ++m_appearanceGeneration;
    const double target = m_inputs.hasAppeared ? 1 : 0;
    m_reduceMotion = AccessibilitySettings::reduceMotion();
    if (m_reduceMotion) {
        // In place and at once: no slide, only the opacity changes.
        m_appearanceSlides = false;
        m_appearance.tween->stop();
        m_appearance.value = target;
        return updateTransform();
    }
    if (m_inputs.isDismissing) {
        // Leaving starts from the value shown now and without the delay per step, so all dismissed
        // cards set off together.
        m_appearanceSlides = true;
        return m_appearance.tween->start(m_appearance.value, target, dismissSeconds, easeInCurve());
    }
    auto rise = [this, target] {
        // Read again here because the setting may have changed during the delay.
        m_appearanceSlides = !AccessibilitySettings::reduceMotion();
        const SpringEasing &spring = SpringEasings::spring<240, 84>();
        m_appearance.tween->startOrJump(m_appearance.value, target, spring.seconds, spring.curve);
    };
    // The selected card moves first, each card further out a step later.
    const double delay = arrivalDelayPerStep * double(std::abs(m_inputs.distance));
    if (delay == 0)
        return rise();
    // At distance 3 or -3 the wait is 0.06 seconds.
    m_scheduler.schedule(Clock::seconds(delay), this, [this, generation, rise] {
        if (generation == m_appearanceGeneration)
            rise();
    });
}

FanCardLayout::Pose FanCardSlot::shownPose() const
{
    return blendedPose(m_poseFrom, m_poseTo, m_poseProgress);
}

// From wherever the card is shown now, so a change in the middle of another carries on smoothly;
// the caller draws the new frame.
void FanCardSlot::movePose(const std::optional<PoseMotion> &motion)
{
    // Taken before the target and progress change, because shownPose is worked out from both.
    m_poseFrom = shownPose();
    m_poseTo = FanCardLayout::card(m_inputs.distance).pose();
    // Stopped before the progress is reset, so the old tween cannot write its own progress into
    // the new blend.
    m_poseTween->stop();
    const bool moves = motion && motion->seconds > 0;
    m_poseProgress = moves ? 0 : 1;
    if (moves)
        m_poseTween->startOrJump(0, 1, motion->seconds, motion->easing);
}

void FanCardSlot::updateTransform()
{
    const qint64 distance = m_inputs.distance;
    const FanCardLayout::Pose pose = shownPose();
    const QPointF centre(cardSize.width() / 2, cardSize.height() / 2);
    const double away = m_appearanceSlides ? 1 - m_appearance.value : 0;
    // A card at distance 2 that has not appeared is shifted by (-52, 56.7); at an appearance value
    // of 0.5 the shift is (-26, 28.35), and at 1 it is gone.
    const QPointF arrival = QPointF(-arrivalShiftPerStep * double(distance), arrivalDrop) * away;
    const double scale = m_pointerScale.value;
    // Qt's fixed projection distance stands in for the tilt's perspective. The edge near the
    // pointer presses in on both axes, but Qt's positive turn about Y brings the right edge
    // towards the viewer, so that turn goes the other way.
    const QTransform tilt = QTransform().rotate(m_tiltX.value, Qt::XAxis) *
                            QTransform().rotate(-m_tiltY.value, Qt::YAxis);
    // Inside out: each step acts on the card as the steps before it left it.
    setTransform(pose.transform(cardSize) * QTransform::fromTranslate(arrival.x(), arrival.y()) *
                 aboutPoint(QTransform::fromScale(scale, scale), centre) *
                 aboutPoint(tilt, centre) * QTransform::fromTranslate(0, -m_lift.value));
    // The appearance value is clamped for opacity only; the slide above uses it as it is, so a
    // spring passing its target can still show in the position.
    setOpacity(pose.opacity * std::clamp(m_appearance.value, 0.0, 1.0));
    // The selected card has the highest value, 0, and lies on top; cards at 2 and -2 share the
    // value -2.
    setZValue(-double(std::abs(distance)));
}
