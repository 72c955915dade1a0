#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class ScheduledTween;
class Scheduler;

// The Note Info face's storage bar: a track with the used fraction in the popover's tint. It
// grows from empty each time it comes on screen (after 0.1 s, over 0.65 s; at once with Reduce
// Motion), jumps to a fraction that changes while it shows, and empties once hidden.
class StorageUsageBar final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int height = 9;
    static constexpr double growDelaySeconds = 0.1;
    static constexpr double growSeconds = 0.65;

    StorageUsageBar(Scheduler &scheduler, QWidget *parent = nullptr);

    void setFraction(double fraction);
    void setColors(const QColor &tint, bool dark);
    double fraction() const { return m_fraction; }
    // What is drawn now: 0 while off screen.
    double drawnFill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setFill(double fill);

    Scheduler &m_scheduler;
    ScheduledTween *m_tween;
    ScheduledWork m_grow;
    double m_fraction = 0;
    double m_fill = 0;
    QColor m_tint;
    bool m_dark = false;
};
