/*
 * Drives how the bubble looks over time: its opacity, the fan glyph's hover frames, the count
 * badge, the press scale and the tour pulse. Setters such as setIdleRest store their flag and then
 * call updateRestingAlpha, which weighs the flags together, so a flag has to be stored before that
 * call. Scale, badge and pulse values are written by tweens that also repaint, and a running tween
 * would overwrite a value set by hand. Hover frames are drawn on demand and stepped by a chain of
 * single timers.
 */
#include "widgets/fan/FanBubbleView.h"

#include "model/appearance/SurfaceColors.h"
#include "model/bubbles/StackBubbleLook.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/fan/FanBubbleArtwork.h"

#include <QtGui/QPalette>
#include <algorithm>
#include <initializer_list>

namespace {

constexpr double alphaSeconds = 0.16;
constexpr double idleRestAlphaSeconds = 0.6;
constexpr double idleRestDimming = 0.18;
constexpr double badgeFadeSeconds = 0.25;
constexpr double pressedGlyphScale = 0.86;
constexpr double glyphPressSeconds = 0.12;
// The tour's pulse: up to 1.13 by 0.46 of its 1.35 s, back to 1 by its end, again and again.
constexpr double tourPulseScale = 1.13;
constexpr double tourPulseSeconds = 1.35;
constexpr double tourPulsePeak = 0.46;

} // namespace

// The base is built first, so the header's initialisers for the button tweens and the dwell can
// already call scheduler().
FanBubbleView::FanBubbleView(std::function<void()> onTap, std::function<void(Point)> onMoved,
                             Scheduler &scheduler, QWidget *parent)
    : BubbleView(dragThreshold, scheduler, parent), m_glyphCenterX(fanGlyphCenterX),
      m_glyphTween(ScheduledTween::redrawing(scheduler, *this, m_glyphScale)),
      m_badgeTween(ScheduledTween::redrawing(scheduler, *this, m_badgeAlpha)),
      m_tourPulse(ScheduledTween::redrawing(scheduler, *this, m_tourPulseScale))
{
    m_callbacks.onTap = std::move(onTap);
    m_callbacks.onMoved = std::move(onMoved);
    // Widget sizes are whole numbers, so 67.2 becomes 67 here while the drawing constants keep the
    // fraction.
    resize(int(viewSide), int(viewSide));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // Until the owner's first theme the accent is the desktop's own.
    m_currentAccent = Rgb::fromQColor(palette().color(QPalette::Highlight));
    // Twelve null images: the list's size alone makes hasHoverFrames true, and fanFrame fills each
    // entry at its first use.
    m_fanFrames.resize(hoverFrameCount);
    // Hidden before the layout below, which therefore finds no shown button to have moved and
    // emits no input region change.
    m_settingsButton.hidden = true;
    m_settingsButton.alpha = 0;
    m_removeXButton.hidden = true;
    m_removeXButton.alpha = 0;
    layoutSpringButtons();
    updateOpenStateLabel();
    updateRestingAlpha();
}

FanBubbleView::~FanBubbleView() = default;

// The index must lie in 0 to 11, which maps to a hover progress of 0 to 1. The reference points
// into the list and ends when the list is cleared. A frame that comes back null is tried again at
// the next call.
const QImage &FanBubbleView::fanFrame(int index)
{
    QImage &frame = m_fanFrames[index];
    if (frame.isNull())
        frame = FanBubbleArtwork::hoverFrame(double(index) / (hoverFrameCount - 1));
    return frame;
}

QImage FanBubbleView::restingFanGlyph()
{
    if (hasHoverFrames()) {
        if (const QImage &frame = fanFrame(0); !frame.isNull())
            return frame;
        // Without a drawable first frame the list is emptied, which turns hasHoverFrames false:
        // later hovers leave the glyph alone and a pending step does nothing.
        m_fanFrames.clear();
    }
    return FanBubbleArtwork::fanIcon();
}

void FanBubbleView::showFanGlyph()
{
    setGlyphImage(restingFanGlyph());
}

void FanBubbleView::setFanOpen(bool open)
{
    // Stored in anchor mode too, where the label update returns early, so the label is right once
    // that mode ends.
    m_isFanOpen = open;
    updateOpenStateLabel();
}

void FanBubbleView::setDropHighlighted(bool highlighted)
{
    if (!assignIfChanged(m_isDropHighlighted, highlighted))
        return;
    updateRestingAlpha();
    update();
}

void FanBubbleView::setIdleRest(bool idle)
{
    if (!assignIfChanged(m_idleRest, idle))
        return;
    updateRestingAlpha();
    update();
}

void FanBubbleView::applyTheme(const Rgb &accent, bool isDark, bool exact)
{
    m_theme = StackBarTheme{.isDark = isDark};
    m_exactAccent = exact;
    m_currentAccent = exact ? accent : m_theme.accentColor(accent);
    // The Spring's buttons match the other bubbles' buttons, which take the accent untuned.
    const Rgb buttonInk = SurfaceColors::contrastingTextColor(accent);
    for (SpringCornerButton *button :
         std::initializer_list<SpringCornerButton *>{&m_settingsButton, &m_removeXButton}) {
        button->discColor = accent;
        button->glyphColor = buttonInk;
    }
    updateRestingAlpha();
    update();
}

double FanBubbleView::restingAlphaTarget(const StackBarTheme &theme, bool engaged, bool idleRest)
{
    if (engaged)
        return 1;
    // In idle rest a dark theme gives 0.8 - 0.18 = 0.62. Engagement is tested first, so an idle
    // bubble under the pointer is still opaque.
    return StackBubbleLook::dimmedAlpha(theme) - (idleRest ? idleRestDimming : 0);
}

void FanBubbleView::updateRestingAlpha()
{
    const bool engaged = m_isHovered || m_isPressed || m_isDropHighlighted || m_isTourEmphasized;
    // Hover and press take the short fade even in idle rest, so the bubble answers the pointer
    // quickly.
    const bool intoRest = m_idleRest && !m_isHovered && !m_isPressed;
    easeAlphaTo(restingAlphaTarget(m_theme, engaged, m_idleRest),
                intoRest ? idleRestAlphaSeconds : alphaSeconds);
}

void FanBubbleView::syncHoverFrames()
{
    // In anchor mode the glyph is the caret, which a fan frame would replace.
    if (m_isMirvoMode || !hasHoverFrames())
        return;
    if (!AccessibilitySettings::reduceMotion())
        return animateFanFrames(m_isHovered ? hoverFrameCount - 1 : 0);
    // Reduce Motion shows the resting frame even while hovered; a step still pending would move
    // off it.
    m_fanTimer.cancel();
    m_currentFanFrame = 0;
    setGlyphImage(fanFrame(0));
}

void FanBubbleView::animateFanFrames(int target)
{
    // Cancelled before the comparison, so a run turned round midway leaves no old step behind:
    // from frame 5 with target 0 it goes on to 4.
    m_fanTimer.cancel();
    if (m_currentFanFrame == target)
        return;
    stepFanFrame(target, target > m_currentFanFrame ? 1 : -1);
}

// Each tick schedules the next until the frame equals the target, so the target must lie in 0 to
// 11 and the step must lead towards it. A full run is 11 ticks of 1/44 s, a quarter of a second.
void FanBubbleView::stepFanFrame(int target, int step)
{
    const auto tick = [this, target, step] {
        if (!hasHoverFrames())
            return;
        m_currentFanFrame = std::clamp(m_currentFanFrame + step, 0, hoverFrameCount - 1);
        setGlyphImage(fanFrame(m_currentFanFrame));
        if (m_currentFanFrame != target)
            stepFanFrame(target, step);
    };
    m_fanTimer = scheduler().schedule(Clock::seconds(hoverFrameInterval), this, tick);
}

void FanBubbleView::updateOpenStateLabel()
{
    // The anchor's own label stands until anchor mode ends, which brings this one back.
    if (m_isMirvoMode)
        return;
    const QString text = m_isFanOpen ? tr("Close Fan") : tr("Open Fan");
    updateAccessibleName(text);
    m_bubbleTitle = text;
    BubbleTooltipController::shared().updateText(this, text);
}

void FanBubbleView::setSpringCount(int count)
{
    if (count < 1) {
        m_springCount = 0;
        m_badgeShown = false;
        m_badgeTween->stop();
        m_badgeAlpha = 1;
    } else {
        m_springCount = count;
        // Only a badge that was hidden fades in; a new number on a shown badge is just redrawn.
        if (!m_badgeShown) {
            m_badgeShown = true;
            if (isInWindow()) {
                m_badgeAlpha = 0;
                m_badgeTween->startOrJump(0, 1, badgeFadeSeconds, QEasingCurve::OutCubic);
            }
        }
    }
    update();
    updateMirvoModeLabel();
    // The badge is part of what the pointer is over.
    refreshCursor();
    Q_EMIT inputRegionChanged();
}

void FanBubbleView::applyPressScale(bool animated)
{
    const double target = m_isPressed ? pressedGlyphScale : 1.0;
    if (!animated || AccessibilitySettings::reduceMotion() || !isInWindow()) {
        m_glyphTween->stop();
        m_glyphScale = target;
        update();
        return;
    }
    // Starts from the current scale, so a release during the shrink grows back without a jump.
    m_glyphTween->start(m_glyphScale, target, glyphPressSeconds, QEasingCurve::InOutQuad);
}

void FanBubbleView::showPressed(bool pressed)
{
    m_isPressed = pressed;
    updateRestingAlpha();
    applyPressScale(true);
    update();
}

void FanBubbleView::setTourEmphasis(bool emphasized, bool reduceMotion)
{
    // A repeated value is ignored unless emphasis is on, motion is allowed and no pulse runs; then
    // the missing pulse starts, as after an earlier call with reduced motion.
    if (emphasized == m_isTourEmphasized &&
        (!emphasized || reduceMotion || isTourPulseRunning()))
        return;
    m_isTourEmphasized = emphasized;
    m_tourPulse->stop();
    m_tourPulseScale = 1;
    updateRestingAlpha();
    update();
    if (emphasized && !reduceMotion)
        runTourPulse();
}

void FanBubbleView::runTourPulse()
{
    // The rise takes 1.35 * 0.46 = 0.621 s and the fall the remaining 0.729 s; the end of the fall
    // starts the next round.
    const double rise = tourPulseSeconds * tourPulsePeak;
    m_tourPulse->start(1, tourPulseScale, rise, QEasingCurve::InOutQuad, [this, rise] {
        m_tourPulse->start(tourPulseScale, 1, tourPulseSeconds - rise, QEasingCurve::InOutQuad,
                           [this] { runTourPulse(); });
    });
}

bool FanBubbleView::isTourPulseRunning() const
{
    return m_tourPulse->isRunning();
}

bool FanBubbleView::isInWindow() const
{
    // A view without a parent is its own window() and counts as outside one, so its press scale
    // and badge change at once.
    return window() != this && window()->isVisible();
}

void FanBubbleView::setGlyphImage(const QImage &image)
{
    m_glyph = image;
    update();
}

void FanBubbleView::updateAccessibleName(const QString &text)
{
    setAccessibleName(text);
}
