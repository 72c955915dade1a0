#include "settings/onboarding/FeatureCardHover.h"

#include "platform/time/Scheduler.h"

FeatureCardHover::FeatureCardHover(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
}

void FeatureCardHover::report(bool inside)
{
    if (inside == m_reported)
        return;
    m_reported = inside;
    const quint64 generation = ++m_generation;
    m_scheduler.post(this, [this, generation, inside] {
        if (generation != m_generation || m_hovering == inside)
            return;
        m_hovering = inside;
        Q_EMIT changed(inside);
    });
}
