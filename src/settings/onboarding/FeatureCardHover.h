#pragma once

#include <QtCore/QObject>

class Scheduler;

// Whether the pointer is over one feature card. A change is delivered on a later turn of the
// main loop, and dropped when the pointer changed its mind again before then.
class FeatureCardHover final : public QObject
{
    Q_OBJECT

public:
    explicit FeatureCardHover(Scheduler &scheduler, QObject *parent = nullptr);

    bool hovering() const { return m_hovering; }
    // The pointer's latest answer: inside the card (in a shown, visible window) or not.
    void report(bool inside);

Q_SIGNALS:
    void changed(bool hovering);

private:
    Scheduler &m_scheduler;
    bool m_hovering = false;
    bool m_reported = false;
    quint64 m_generation = 0;
};
