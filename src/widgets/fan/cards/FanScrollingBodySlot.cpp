#include "widgets/fan/cards/FanScrollingBodySlot.h"

#include "model/fan/FanCardScrollModel.h"
#include "widgets/fan/cards/FanScrollOffsetLayer.h"

FanScrollingBodySlot::FanScrollingBodySlot(FanCardScrollModel &scroll, double fade,
                                           QString traceLabel, QWidget *content,
                                           Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scroll(&scroll), m_traceLabel(std::move(traceLabel)),
      m_scheduler(scheduler),
      m_layer(new FanScrollOffsetLayer(scroll, fade, content, scheduler, this))
{
}

FanScrollingBodySlot::~FanScrollingBodySlot() = default;

QWidget *FanScrollingBodySlot::content() const
{
    return m_layer->content();
}

void FanScrollingBodySlot::contentHeightChanged(double height)
{
    Q_UNUSED(height) // placeholder
}

void FanScrollingBodySlot::slotHeightChanged(double height)
{
    Q_UNUSED(height) // placeholder
}

void FanScrollingBodySlot::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void FanScrollingBodySlot::syncScrollModel()
{
}

void FanScrollingBodySlot::setScrollOffset(double target, bool animated)
{
    Q_UNUSED(target) Q_UNUSED(animated)
}
