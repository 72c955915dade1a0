/*
 * Turns a widget's enter and leave events into an eased amount that its painting can read. The
 * event filter feeds setHovered, which drives the tween, and each tween step stores the amount and
 * repaints the widget.
 */
#include "widgets/buttons/HoverFade.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

HoverFade::HoverFade(QWidget &widget, Scheduler &scheduler, double seconds,
                     const QEasingCurve &easing)
    : QObject(&widget), m_widget(widget), m_seconds(seconds), m_easing(easing),
      m_tween(new ScheduledTween(
          scheduler,
          [this](double amount) {
              m_amount = amount;
              m_widget.update();
          },
          this))
{
    widget.installEventFilter(this);
}

bool HoverFade::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_widget && event->type() == QEvent::Enter)
        setHovered(true);
    else if (watched == &m_widget && event->type() == QEvent::Leave)
        setHovered(false);
    // Passing the event on leaves the widget's own handling of it intact.
    return QObject::eventFilter(watched, event);
}

void HoverFade::setHovered(bool hovered)
{
    // A repeated enter or leave stops here, so it neither restarts the fade nor emits the signal
    // again.
    if (!assignIfChanged(m_hovered, hovered))
        return;
    const double target = hovered ? 1 : 0;
    if (m_seconds > 0) {
        // Starting from the current amount keeps a reversal smooth: leaving at 0.4 fades from 0.4
        // to 0, not from 1.
        m_tween->startOrJump(m_amount, target, m_seconds, m_easing);
    } else {
        m_tween->stop();
        m_amount = target;
        m_widget.update();
    }
    Q_EMIT hoveredChanged(hovered);
}
