#include "widgets/fan/cards/FanScrollOffsetLayer.h"

#include "model/fan/FanCardScrollModel.h"

FanScrollOffsetLayer::FanScrollOffsetLayer(FanCardScrollModel &scroll, double fade,
                                           QWidget *content, Scheduler &scheduler,
                                           QWidget *parent)
    : QWidget(parent), m_scroll(&scroll), m_fade(fade), m_content(content),
      m_scheduler(scheduler)
{
    if (m_content)
        m_content->setParent(this);
}

FanScrollOffsetLayer::~FanScrollOffsetLayer() = default;

void FanScrollOffsetLayer::setContentHeightHandler(std::function<void(double)> handler)
{
    m_onContentHeight = std::move(handler);
}
