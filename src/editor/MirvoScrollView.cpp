/*
 * Shows an overlay scroller while the content scrolls and hides it shortly after. Three things
 * decide whether it is visible: a lasting suppression flag, a mute deadline, and a scrolling flag
 * that a timer clears. applyScrollerPresentation() combines them and has to run after one of them
 * changes. Times are seconds on the scheduler's monotonic clock, which the scroller reads through
 * its uptime callback.
 */
#include "editor/MirvoScrollView.h"

#include "editor/TintedKnobScroller.h"
#include "model/appearance/ColorMath.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QProxyStyle>

namespace {

// Scrollers that lie over the content instead of beside it.
class OverlayScrollerStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ScrollBar_Transient)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

MirvoScrollView::MirvoScrollView(Scheduler &scheduler, QWidget *parent)
    : QScrollArea(parent), m_scheduler(scheduler)
{
    auto *overlay = new OverlayScrollerStyle;
    // setStyle() does not take ownership, so the view has to own the style as its parent.
    overlay->setParent(this);
    setStyle(overlay);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    m_knobTintColor = palette().color(QPalette::PlaceholderText);
    auto *knob = new TintedKnobScroller;
    knob->uptime = [this] {
        return uptime();
    };
    // A style set on a widget does not reach its children, so the scroll bar is given it as well.
    knob->setStyle(overlay);
    setVerticalScrollBar(knob);
    refreshTintedScroller();
}

MirvoScrollView::~MirvoScrollView()
{
    m_fadeOut.cancel();
    m_muteEnd.cancel();
}

TintedKnobScroller *MirvoScrollView::scroller() const
{
    // The cast holds because the constructor installs a TintedKnobScroller; putting in another
    // kind of bar would break it.
    return static_cast<TintedKnobScroller *>(verticalScrollBar());
}

double MirvoScrollView::uptime() const
{
    return std::chrono::duration<double>(m_scheduler.clock().monotonicNow().time_since_epoch())
        .count();
}

void MirvoScrollView::setScrollerPresentationSuppressed(bool suppressed)
{
    if (suppressed != m_presentationSuppressed) {
        m_presentationSuppressed = suppressed;
        refreshTintedScroller();
    }
    applyScrollerPresentation();
}

void MirvoScrollView::applyKnobTint(const QString &hex, bool tinted, double opacity)
{
    // Untinted knobs share one key whatever hex comes in, so a change of hex alone does not
    // refresh them.
    const QString key = tinted ? hex : QString(neutralKnob);
    if (m_appliedKnobHex == key && m_appliedKnobOpacity == opacity)
        return;
    m_appliedKnobHex = key;
    m_appliedKnobOpacity = opacity;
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

void MirvoScrollView::applyScrollerPresentation()
{
    const bool muted = uptime() < m_muteUntil;
    TintedKnobScroller *knob = scroller();
    knob->setPresentationSuppressed(m_presentationSuppressed);
    // The deadline only moves later, so a shorter mute cannot bring the scroller back early.
    knob->setHiddenUntil(std::max(knob->hiddenUntil(), m_muteUntil));
    // Shown only from a scroll until its fade.
    const bool hidden = m_presentationSuppressed || muted || !m_scrolling;
    knob->setShown(!hidden);
}

void MirvoScrollView::muteScrollersTransiently(double seconds)
{
    // Overlapping mutes keep the later end: one second asked at 10.0 ends at 11.0, and 0.2 more
    // asked at 10.5 leaves it there, with the timer set again for the remaining 0.5.
    m_muteUntil = std::max(m_muteUntil, uptime() + std::max(seconds, 0.0));
    m_muteEnd.cancel();
    applyScrollerPresentation();
    m_muteEnd = m_scheduler.schedule(Clock::seconds(std::max(m_muteUntil - uptime(), 0.0)), this,
                                     [this] { applyScrollerPresentation(); });
}

void MirvoScrollView::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    // A scroll while suppressed or muted does not set the scrolling flag, so it does not make the
    // scroller appear once the mute ends.
    if (m_presentationSuppressed || uptime() < m_muteUntil) {
        applyScrollerPresentation();
        return;
    }
    m_scrolling = true;
    applyScrollerPresentation();
    scheduleQuickFadeOut(0.35);
}

void MirvoScrollView::scheduleQuickFadeOut(double seconds)
{
    // Each scroll replaces the pending fade, so the delay runs from the last movement.
    m_fadeOut.cancel();
    m_fadeOut = m_scheduler.schedule(Clock::seconds(seconds), this, [this] {
        m_scrolling = false;
        applyScrollerPresentation();
    });
}

void MirvoScrollView::setScrollerInsets(const QMargins &insets)
{
    // The scroller lies in a container of the scroll area's own, laid out by a box layout.
    QWidget *container = verticalScrollBar()->parentWidget();
    if (container && container != this && container->layout())
        container->layout()->setContentsMargins(insets);
}
