#include "platform/process/ShrinkProgress.h"

#include <algorithm>

void ShrinkProgress::cancel()
{
    if (!m_cancelled.exchange(true))
        Q_EMIT cancelled();
}

void ShrinkProgress::report(double fraction, const QString &detail)
{
    Q_EMIT progressed(std::clamp(fraction, 0.0, 1.0), detail);
}

void ShrinkProgress::finish()
{
    Q_EMIT finished();
}
