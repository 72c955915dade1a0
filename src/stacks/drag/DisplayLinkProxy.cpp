#include "stacks/drag/DisplayLinkProxy.h"

DisplayLinkProxy::DisplayLinkProxy(Tick onTick) : m_onTick(std::move(onTick)) {}

bool DisplayLinkProxy::fire(double timestamp) const
{
    return m_onTick && m_onTick(timestamp);
}
