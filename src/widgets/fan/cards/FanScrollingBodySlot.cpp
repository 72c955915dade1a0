#include "widgets/fan/cards/FanScrollingBodySlot.h"

#include "model/fan/FanCardScrollModel.h"
#include "model/fan/FanScrollBodyGeometry.h"
#include "model/values/TimingCurves.h"
#include "widgets/fan/cards/FanScrollOffsetLayer.h"

#include <cmath>

namespace {

// An offset this close to where it belongs is left alone.
constexpr double bodySlotOffsetTolerance = 0.5;
constexpr double followBottomSeconds = 0.3;
constexpr double pendingStepSeconds = 0.12;

} // namespace

FanScrollingBodySlot::FanScrollingBodySlot(FanCardScrollModel &scroll, double fade,
                                           QString traceLabel, QWidget *content,
                                           Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scroll(&scroll), m_traceLabel(std::move(traceLabel)),
      m_layer(new FanScrollOffsetLayer(scroll, fade, content, scheduler, this))
{
    // Takes whatever room the card gives it, down to nothing.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_layer->setContentHeightHandler([this](double height) { contentHeightChanged(height); });
    // A reset forgets the range, though this body and its heights stay as they were.
    connect(&scroll, &FanCardScrollModel::wasReset, this, &FanScrollingBodySlot::syncScrollModel);
}

FanScrollingBodySlot::~FanScrollingBodySlot() = default;

QWidget *FanScrollingBodySlot::content() const
{
    return m_layer->content();
}

void FanScrollingBodySlot::setFade(double fade)
{
    m_layer->setFade(fade);
}

void FanScrollingBodySlot::contentHeightChanged(double height)
{
    takeHeight(m_contentHeight, height);
}

void FanScrollingBodySlot::slotHeightChanged(double height)
{
    takeHeight(m_slotHeight, height);
}

void FanScrollingBodySlot::detachFromScroll()
{
    if (m_scroll)
        disconnect(m_scroll, nullptr, this, nullptr);
    m_scroll = nullptr;
}

void FanScrollingBodySlot::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The model learns the new range before the layer draws with it.
    slotHeightChanged(height());
    m_layer->setGeometry(rect());
}

void FanScrollingBodySlot::takeHeight(std::optional<double> &stored, double height)
{
    if (stored && std::abs(height - *stored) <= heightTolerance)
        return;
    stored = height;
    syncScrollModel();
}

void FanScrollingBodySlot::syncScrollModel()
{
    // A range from one height alone would pull a scrolled body back to the top.
    if (!m_scroll || !m_slotHeight || !m_contentHeight)
        return;
    FanCardScrollModel &scroll = *m_scroll;
    scroll.setMaxScroll(*m_contentHeight - *m_slotHeight);
    const bool measured = *m_slotHeight > 0 && *m_contentHeight > 0;
    const bool firstMeasure = measured && !scroll.hasMeasured();
    if (measured)
        scroll.setHasMeasured(true);

    const double target = FanScrollBodyGeometry::syncTarget(scroll.offset(), scroll.maxScroll(),
                                                            scroll.followsBottom());
    if (std::abs(scroll.offset() - target) > bodySlotOffsetTolerance)
        setScrollOffset(target, scroll.followsBottom());

    if (!firstMeasure)
        return;
    const std::optional<FanCardScrollModel::PendingStep> step = scroll.takePendingStep();
    if (!step)
        return;
    const auto apply = [&scroll, &step] {
        scroll.applyScrollStep(step->userPhase, step->delta);
    };
    if (step->animate)
        scroll.withMotion({pendingStepSeconds, easeOutCurve()}, apply);
    else
        apply();
}

void FanScrollingBodySlot::setScrollOffset(double target, bool animated)
{
    // The model publishes only a change of more than 0.001.
    const auto write = [this, target] {
        m_scroll->setOffset(target);
    };
    if (animated)
        m_scroll->withMotion({followBottomSeconds, easeOutCurve()}, write);
    else
        write();
}
