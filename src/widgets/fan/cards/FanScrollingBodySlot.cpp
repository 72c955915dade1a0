#include "widgets/fan/cards/FanScrollingBodySlot.h"

#include "model/fan/FanCardScrollModel.h"
#include "model/fan/FanScrollFade.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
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
}

FanScrollingBodySlot::~FanScrollingBodySlot() = default;

QWidget *FanScrollingBodySlot::content() const
{
    return m_layer->content();
}

void FanScrollingBodySlot::contentHeightChanged(double height)
{
    if (std::abs(height - m_contentHeight) <= heightTolerance)
        return;
    m_contentHeight = height;
    syncScrollModel();
}

void FanScrollingBodySlot::slotHeightChanged(double height)
{
    if (std::abs(height - m_slotHeight) <= heightTolerance)
        return;
    m_slotHeight = height;
    syncScrollModel();
}

void FanScrollingBodySlot::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The model learns the new range before the layer draws with it.
    slotHeightChanged(height());
    m_layer->setGeometry(rect());
}

void FanScrollingBodySlot::syncScrollModel()
{
    if (!m_scroll)
        return;
    FanCardScrollModel &scroll = *m_scroll;
    const double maxScroll = FanScrollFade::maxScroll(m_contentHeight, m_slotHeight);
    scroll.setMaxScroll(maxScroll);
    const bool measured = m_slotHeight > 0 && m_contentHeight > 0;
    const bool firstMeasure = measured && !scroll.hasMeasured();
    if (measured)
        scroll.setHasMeasured(true);

    const double target =
        FanScrollFade::syncTarget(scroll.offset(), maxScroll, scroll.followsBottom());
    if (std::abs(scroll.offset() - target) > bodySlotOffsetTolerance)
        setScrollOffset(target, scroll.followsBottom() && !AccessibilitySettings::reduceMotion());

    if (!firstMeasure)
        return;
    const std::optional<FanCardScrollModel::PendingStep> step = scroll.takePendingStep();
    if (!step)
        return;
    const auto apply = [&scroll, &step] {
        scroll.applyScrollStep(step->userPhase, step->delta);
    };
    if (step->animate && !AccessibilitySettings::reduceMotion())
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
