#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class Scheduler;

// The translucent highlight a surfaced note shows over what its reminder points at: rounded
// shapes over the host (or the whole host, following its size), fading in and out. A one-shot
// fades twice and deletes itself at 2.5 s; a pulse fades on until it is deleted, or shows
// steadily under Reduce motion. Each frame repaints only its shapes, and a pulse stands still
// while its window is hidden. Mouse-transparent, above the host's other children.
class ReminderHighlightLayer final : public QWidget
{
    Q_OBJECT

public:
    struct Shape
    {
        QRectF rect;
        double radius = 0;
    };
    enum class Run { oneShot, pulse };

    // No shapes: the whole host, with corners of 22.
    ReminderHighlightLayer(QWidget &host, QList<Shape> shapes, QColor color, Run run,
                           Scheduler &scheduler);

    double currentOpacity() const { return m_opacity; }
    const QList<Shape> &shapes() const { return m_shapes; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleTick();
    void tick();
    QRegion shapesRegion() const;

    QList<Shape> m_shapes;
    QColor m_color;
    Run m_run;
    Scheduler &m_scheduler;
    bool m_steady = false;
    double m_startedAt = 0;
    double m_opacity = 0;
    ScheduledWork m_tick;
};
