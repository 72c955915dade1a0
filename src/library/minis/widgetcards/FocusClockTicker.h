#pragma once

#include "model/values/Date.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <functional>

class CardBodyContext;

// The moments a focus timer's clock is drawn at: now, then every `interval` seconds while the
// body is shown. Hidden, it stops; shown again, it starts over from that moment.
class FocusClockTicker final : public QObject
{
public:
    FocusClockTicker(CardBodyContext &context, double interval);
    ~FocusClockTicker() override;

    Date moment() const { return m_moment; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool bodyShown() const;
    void startOver();
    void tick();

    CardBodyContext &m_context;
    double m_interval;
    Date m_moment;
    ScheduledWork m_next;
};
