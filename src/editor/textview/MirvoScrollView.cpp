/*
 * Decides when the vertical scroller may be seen. Two suppression flags and a mute deadline are
 * combined in applyScrollerPresentation, which never raises the alpha; handleLiveScroll sets it to
 * 1, and a timed fade takes it back to 0. Times are seconds on the scheduler's monotonic clock,
 * which the knob is given too, so deadlines from both can be compared. A live resize sets its flag
 * at the start and at the end trades it for a mute and repeated scroll resets.
 */
#include "editor/textview/MirvoScrollView.h"

#include "editor/textview/TintedKnobScroller.h"
#include "model/appearance/ColorMath.h"
#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"
#include "widgets/OverlayScrollerStyle.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QLayout>

namespace {

constexpr double liveResizeMuteSeconds = 0.8;
constexpr double scrollFadeDelay = 0.35;
constexpr double scrollEndFadeDelay = 0.2;
constexpr double fadeOutSeconds = 0.18;
// One step of the fade, a sixtieth of a second cut to whole microseconds: 16666.
constexpr auto fadeFrame = std::chrono::microseconds(1000000 / 60);

} // namespace

MirvoScrollView::MirvoScrollView(Scheduler &scheduler, QWidget *parent)
    : QScrollArea(parent), m_scheduler(scheduler)
{
    QStyle *overlay = overlayScrollerStyle();
    setStyle(overlay);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    m_knobTintColor = palette().color(QPalette::PlaceholderText);
    // setVerticalScrollBar hands the knob to the scroll area, and scroller() casts without a check
    // on the strength of that, so the bar must stay a TintedKnobScroller.
    auto *knob = new TintedKnobScroller;
    knob->uptime = [this] {
        return uptime();
    };
    // A style set on a widget does not reach its children, so the knob needs it as well.
    knob->setStyle(overlay);
    setVerticalScrollBar(knob);
    // Only the user's own scrolling shows the scroller, never a scroll made by the program.
    connect(knob, &QAbstractSlider::actionTriggered, this, &MirvoScrollView::handleLiveScroll);
    connect(knob, &QAbstractSlider::sliderReleased, this, &MirvoScrollView::handleLiveScrollEnd);
    refreshTintedScroller();
}

MirvoScrollView::~MirvoScrollView()
{
    // The scheduled callbacks use this object, so none may run once it is going.
    m_fadeOut.cancel();
    m_muteEnd.cancel();
    for (ScheduledWork &followUp : m_resizeFollowUps)
        followUp.cancel();
}

TintedKnobScroller *MirvoScrollView::scroller() const
{
    return static_cast<TintedKnobScroller *>(verticalScrollBar());
}

double MirvoScrollView::uptime() const
{
    return std::chrono::duration<double>(m_scheduler.clock().monotonicNow().time_since_epoch())
        .count();
}

void MirvoScrollView::setScrollerPresentationSuppressed(bool suppressed)
{
    if (assignIfChanged(m_presentationSuppressed, suppressed))
        refreshTintedScroller();
    applyScrollerPresentation();
}

void MirvoScrollView::applyKnobTint(const QString &hex, bool tinted, double opacity)
{
    // The untinted state is stored under a marker key, so going back to the same hex still counts
    // as a change. m_appliedKnobHex is empty at first, so the first call always goes through.
    const QString key = tinted ? hex : QString(neutralKnob);
    if (m_appliedKnobHex == key && m_appliedKnobOpacity == opacity)
        return;
    m_appliedKnobHex = key;
    m_appliedKnobOpacity = opacity;
    // Untinted, the last colour is kept; refreshTintedScroller turns on system rendering instead.
    if (tinted)
        m_knobTintColor = ColorMath::colorFromHex(hex).toQColor();
    refreshTintedScroller();
}

void MirvoScrollView::refreshTintedScroller()
{
    TintedKnobScroller *knob = scroller();
    knob->setKnobColor(m_knobTintColor);
    knob->setKnobOpacity(m_appliedKnobOpacity);
    knob->setUseSystemRendering(m_appliedKnobHex == neutralKnob);
    applyScrollerPresentation();
}

bool MirvoScrollView::presentationSuppressed() const
{
    return m_presentationSuppressed || m_liveResizeSuppresses;
}

bool MirvoScrollView::scrollersMuted() const
{
    return uptime() < m_muteUntil;
}

void MirvoScrollView::applyScrollerPresentation()
{
    const bool suppressed = presentationSuppressed();
    const bool hidden = suppressed || scrollersMuted();
    TintedKnobScroller *knob = scroller();
    knob->setPresentationSuppressed(suppressed);
    // Takes the later deadline, so one already set on the knob is not shortened.
    knob->setHiddenUntil(std::max(knob->hiddenUntil(), m_muteUntil));
    // The setters repaint only on a change: typing mutes on every key.
    knob->setPresentationHidden(hidden);
    // Never shown again from here: only a live scroll brings the scroller back.
    if (hidden)
        knob->setPresentationAlpha(0);
}

void MirvoScrollView::muteScrollersTransiently(double seconds)
{
    // At uptime 10 with a mute until 10.8, a call for 0.3 s keeps 10.8; a negative length counts
    // as 0.
    m_muteUntil = std::max(m_muteUntil, uptime() + std::max(seconds, 0.0));
    m_muteEnd.cancel();
    applyScrollerPresentation();
    // When this runs the hidden flag may clear, but the alpha stays 0 until the next live scroll.
    m_muteEnd = m_scheduler.schedule(Clock::seconds(std::max(m_muteUntil - uptime(), 0.0)), this,
                                     [this] { applyScrollerPresentation(); });
}

void MirvoScrollView::viewWillStartLiveResize()
{
    m_liveResizeSuppresses = true;
    applyScrollerPresentation();
}

void MirvoScrollView::viewDidEndLiveResize()
{
    m_liveResizeSuppresses = false;
    muteAndResetAfterLiveResize();
    // Layout settles over the next turns of the loop and may scroll again; each pass undoes
    // that and extends the mute from its own time.
    for (ScheduledWork &followUp : m_resizeFollowUps)
        followUp.cancel();
    m_resizeFollowUps.clear();
    // The last pass, 0.15 s on, mutes until about 0.95 s after the resize.
    for (const double delay : {0.0, 0.05, 0.15})
        m_resizeFollowUps.append(m_scheduler.schedule(Clock::seconds(delay), this,
                                                      [this] { muteAndResetAfterLiveResize(); }));
}

void MirvoScrollView::muteAndResetAfterLiveResize()
{
    muteScrollersTransiently(liveResizeMuteSeconds);
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void MirvoScrollView::handleLiveScroll()
{
    // A fade already waiting or running would pull the alpha down during this scroll.
    m_fadeOut.cancel();
    if (presentationSuppressed() || scrollersMuted()) {
        applyScrollerPresentation();
        return;
    }
    scroller()->setPresentationHidden(false);
    scroller()->setPresentationAlpha(1);
    // Each scroll restarts the wait, so the scroller is gone about 0.35 + 0.18 s after the last
    // one.
    scheduleQuickFadeOut(scrollFadeDelay);
}

void MirvoScrollView::handleLiveScrollEnd()
{
    if (presentationSuppressed() || scrollersMuted()) {
        applyScrollerPresentation();
        return;
    }
    scheduleQuickFadeOut(scrollEndFadeDelay);
}

void MirvoScrollView::wheelEvent(QWheelEvent *event)
{
    QScrollArea::wheelEvent(event);
    // The scroller reports wheel steps itself; only a gesture's end arrives here alone.
    if (event->phase() == Qt::ScrollEnd)
        handleLiveScrollEnd();
}

void MirvoScrollView::scheduleQuickFadeOut(double seconds)
{
    m_fadeOut.cancel();
    // Alpha and start time are read when the delay is over, so the fade begins from what is shown
    // then.
    m_fadeOut = m_scheduler.schedule(Clock::seconds(seconds), this, [this] {
        fadeOutStep(scroller()->presentationAlpha(), uptime());
    });
}

void MirvoScrollView::setScrollerInsets(const QMargins &insets)
{
    // The scroller lies in a container of the scroll area's own, laid out by a box layout.
    QWidget *container = verticalScrollBar()->parentWidget();
    // Without such a container the insets are dropped, and scrollerInsets() reports zero margins.
    if (container && container != this && container->layout())
        container->layout()->setContentsMargins(insets);
}

QMargins MirvoScrollView::scrollerInsets() const
{
    const QWidget *container = verticalScrollBar()->parentWidget();
    if (container && container != this && container->layout())
        return container->layout()->contentsMargins();
    return {};
}

// The scroller stays unhidden at alpha 0 after its fade, as a live scroll left it.
void MirvoScrollView::fadeOutStep(double startAlpha, double startTime)
{
    // Progress follows the clock and not the number of steps: from alpha 1, 0.09 s in gives 0.5,
    // and a late frame simply jumps ahead.
    const double progress = std::min(1.0, (uptime() - startTime) / fadeOutSeconds);
    scroller()->setPresentationAlpha(startAlpha * (1 - progress));
    if (progress >= 1)
        return;
    m_fadeOut = m_scheduler.schedule(
        fadeFrame, this, [this, startAlpha, startTime] { fadeOutStep(startAlpha, startTime); });
}
