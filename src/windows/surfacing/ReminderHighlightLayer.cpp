/*
 * Paints a fading overlay on a host widget, driven by a chain of scheduled ticks. The constructor
 * covers the host and shows the layer, showEvent starts the chain, and each tick works out the
 * opacity, repaints if it changed and books the next. Opacity follows from elapsed time and not
 * from a frame count, so late ticks do not slow the fade. A one-shot deletes itself, while a pulse
 * has to be deleted from outside or go with its host.
 */
#include "windows/surfacing/ReminderHighlightLayer.h"

#include "model/reminders/ReminderPulseRules.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <chrono>

namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr double wholeNoteRadius = 22;

double secondsOf(const Scheduler &scheduler)
{
    // Monotonic time, so a change of the system clock cannot make the fade jump or outlive its
    // span.
    return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch()).count();
}

} // namespace

ReminderHighlightLayer::ReminderHighlightLayer(QWidget &host, QList<Shape> shapes, QColor color,
                                               Run run, Scheduler &scheduler)
    : QWidget(&host),
      m_shapes(std::move(shapes)),
      m_color(std::move(color)),
      m_run(run),
      m_scheduler(scheduler),
      // A one-shot animates even under Reduce motion; a pulse then stands still.
      m_steady(run == Run::pulse && AccessibilitySettings::reduceMotion()),
      m_startedAt(secondsOf(scheduler))
{
    // Clicks pass through to the host's content beneath; with no focus policy either, the layer
    // takes no keys from it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(host.rect());
    host.installEventFilter(this);
    // A steady layer gets no ticks, so it must start at full opacity; an animated one starts
    // unseen and is faded in by tick().
    m_opacity = m_steady ? 1.0 : 0.0;
    show();
    raise();
}

void ReminderHighlightLayer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The pending test prevents a second chain: a hidden one-shot keeps its tick, and showing it
    // again would otherwise double the rate.
    if (!m_steady && !m_tick.isPending())
        scheduleTick();
}

void ReminderHighlightLayer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A one-shot still goes at its time; a pulse nobody can see need not animate.
    if (m_run == Run::pulse)
        m_tick.cancel();
}

void ReminderHighlightLayer::scheduleTick()
{
    m_tick = m_scheduler.schedule(Clock::seconds(frameSeconds), this, [this] { tick(); });
}

void ReminderHighlightLayer::tick()
{
    // Age keeps counting while a pulse is hidden, so on return it joins the fade at the current
    // moment instead of resuming where it stopped.
    const double age = secondsOf(m_scheduler) - m_startedAt;
    const bool oneShot = m_run == Run::oneShot;
    if (oneShot && age >= ReminderPulseRules::oneShotLifetimeSeconds) {
        hide();
        // Deferred, because this runs inside the layer's own scheduled call.
        deleteLater();
        return;
    }
    const double opacity = ReminderPulseRules::opacityAt(age, oneShot);
    if (assignIfChanged(m_opacity, opacity)) {
        // The note under the rest of the layer stays as it was painted.
        update(shapesRegion());
    }
    // A hidden pulse lets the chain end here, and showEvent starts it again. A one-shot goes on
    // unseen so that it still reaches its deletion.
    if (oneShot || isVisible())
        scheduleTick();
}

QRegion ReminderHighlightLayer::shapesRegion() const
{
    if (m_shapes.isEmpty())
        return rect();
    // Rounded outwards first: a shape from x 10.4 to 30.4 becomes 10 to 31, and 9 to 32 with the
    // extra pixel.
    QRegion region;
    // A pixel more on every side for the antialiased edge.
    for (const Shape &shape : m_shapes)
        region += shape.rect.toAlignedRect().adjusted(-1, -1, 1, 1);
    return region;
}

bool ReminderHighlightLayer::eventFilter(QObject *watched, QEvent *event)
{
    // Only the layer's own geometry follows the host; given shapes keep the coordinates they came
    // with.
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void ReminderHighlightLayer::paintEvent(QPaintEvent *)
{
    if (m_opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    QPainterPath path;
    if (m_shapes.isEmpty())
        path.addRoundedRect(QRectF(rect()), wholeNoteRadius, wholeNoteRadius);
    for (const Shape &shape : m_shapes)
        path.addRoundedRect(shape.rect, shape.radius, shape.radius);
    painter.fillPath(path, m_color);
}
