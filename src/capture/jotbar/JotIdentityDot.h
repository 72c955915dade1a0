#pragma once

#include "platform/time/FrameTicker.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class Scheduler;

// The dot at the start of the jot bar in the note's identity colour. While the bar is on
// screen it breathes, shrinking and fading once every 1.8 s with the phase read from the
// clock, so it keeps no state; with reduce motion, or off screen, it stands still at full
// size. It takes no clicks and is not announced.
class JotIdentityDot final : public QWidget
{
    Q_OBJECT
public:
    struct Look
    {
        double scale;
        double opacity;
    };
    static constexpr double periodSeconds = 1.8;

    JotIdentityDot(Scheduler &scheduler, QWidget *parent = nullptr);

    // The pulse at a time stamp, in seconds since 2001-01-01 00:00 UTC.
    static Look pulseAt(double secondsSinceReference);

    void setColor(const QColor &color);
    void setAnimating(bool animating);
    bool isPulsing() const { return m_ticker.isRunning(); }
    // What is drawn now: the pulse while it runs, else the still form.
    Look look() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Scheduler &m_scheduler;
    FrameTicker m_ticker{this};
    QColor m_color;
};
