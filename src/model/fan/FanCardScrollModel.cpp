#include "model/fan/FanCardScrollModel.h"

FanCardScrollModel::FanCardScrollModel(QObject *parent) : QObject(parent)
{
}

void FanCardScrollModel::setOffset(double offset)
{
    m_offset = offset; // placeholder
    Q_EMIT offsetChanged(m_offset);
}

void FanCardScrollModel::setOverscroll(double overscroll)
{
    m_overscroll = overscroll; // placeholder
    Q_EMIT overscrollChanged(m_overscroll);
}

void FanCardScrollModel::reset()
{
}

void FanCardScrollModel::queueStep(bool userPhase, bool animate, double delta)
{
    Q_UNUSED(userPhase) Q_UNUSED(animate) Q_UNUSED(delta)
}

std::optional<FanCardScrollModel::PendingStep> FanCardScrollModel::takePendingStep()
{
    return std::nullopt; // placeholder
}

void FanCardScrollModel::applyScrollStep(bool userPhase, double delta)
{
    Q_UNUSED(userPhase) Q_UNUSED(delta)
}

double FanCardScrollModel::stretch(double raw)
{
    Q_UNUSED(raw)
    return 0; // placeholder
}

void FanCardScrollModel::withMotion(const Motion &motion, const std::function<void()> &change)
{
    Q_UNUSED(motion)
    change(); // placeholder
}
