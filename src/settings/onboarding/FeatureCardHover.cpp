/*
 * Turns pointer reports into hover changes delivered through the scheduler, using a generation
 * number to drop outdated ones.
 */
#include "settings/onboarding/FeatureCardHover.h"

#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"

FeatureCardHover::FeatureCardHover(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
}

void FeatureCardHover::report(bool inside)
{
    if (!assignIfChanged(m_reported, inside))
        return;
    const quint64 generation = ++m_generation;
    m_scheduler.post(this, [this, generation, inside] {
        // After a quick in and out, the first delivery is outdated and the second matches the
        // present state, so neither signals.
        if (generation != m_generation || m_hovering == inside)
            return;
        m_hovering = inside;
        Q_EMIT changed(inside);
    });
}
