/*
 * Paints a capsule with a pulsing dot and a stop glyph, and calls the stop callback when the left
 * button is released inside the widget. Showing starts the pulse animation and hiding stops it;
 * each animation value is stored and triggers a repaint. Hover brightens the painting and holds a
 * pointing hand on the cursor stack, which must be released on leaving, hiding and destruction
 * alike.
 */
#include "widgets/chips/RecordingIndicatorPill.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/input/CursorStack.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

RecordingIndicatorPill::RecordingIndicatorPill(std::function<void()> onStop, QWidget *parent,
                                               Look look)
    : QWidget(parent), m_onStop(std::move(onStop)), m_look(look),
      m_pulseAnimation(new QVariantAnimation(this))
{
    // With the default margin of 10 this is 58 by 39; with a margin of 0 it is the bare 38 by 19
    // capsule.
    setFixedSize(38 + 2 * look.margin, 19 + 2 * look.margin);
    setAttribute(Qt::WA_TranslucentBackground);
    // The mode already defaults to recording; the call is needed for the tooltip and the
    // accessible name.
    setMode(Mode::recording);
    m_pulseAnimation->setStartValue(0.0);
    // One loop rises from 0 to 1 in 0.7 s and falls back in 0.7 s, so it ends where the next
    // begins and repeats without a jump.
    m_pulseAnimation->setKeyValueAt(0.5, 1.0);
    m_pulseAnimation->setEndValue(0.0);
    m_pulseAnimation->setDuration(1'400);
    m_pulseAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    m_pulseAnimation->setLoopCount(-1);
    connect(m_pulseAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) {
                m_pulse = value.toDouble();
                update();
            });
}

RecordingIndicatorPill::~RecordingIndicatorPill()
{
    settleCursor();
}

// Through the shared stack, so the note text leaves the hand alone while the button is down.
void RecordingIndicatorPill::settleCursor()
{
    m_heldCursor.release();
}

void RecordingIndicatorPill::setVisible(bool visible)
{
    // Released before the base call, which may send no hide event at all.
    if (!visible)
        settleCursor();
    QWidget::setVisible(visible);
}

void RecordingIndicatorPill::setMode(Mode mode)
{
    m_mode = mode;
    const QString label = mode == Mode::recording ? tr("Stop Recording") : tr("Stop dictation");
    setToolTip(label);
    setAccessibleName(label);
    update();
}

void RecordingIndicatorPill::setPresence(double scale, double opacity)
{
    // Affects painting only: the widget's geometry, and with it the clickable area, stays the
    // same.
    m_scale = scale;
    m_opacity = opacity;
    update();
}

QPainterPath RecordingIndicatorPill::paintedOutline() const
{
    QPainterPath capsule;
    // The radius is half the height of 19, which makes the ends full half circles.
    capsule.addRoundedRect(QRectF(QPointF(m_look.margin, m_look.margin), QSizeF(38, 19)), 9.5, 9.5);
    return capsule;
}

bool RecordingIndicatorPill::isPulsing() const
{
    return m_pulseAnimation->state() == QAbstractAnimation::Running;
}

void RecordingIndicatorPill::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // With reduced motion the dot rests small and dimmed.
    if (!AccessibilitySettings::reduceMotion())
        m_pulseAnimation->start();
}

void RecordingIndicatorPill::hideEvent(QHideEvent *event)
{
    settleCursor();
    m_pulseAnimation->stop();
    // Stopping the animation leaves the last value in place, so it is reset for the next showing
    // to start from the resting dot.
    m_pulse = 0;
    QWidget::hideEvent(event);
}

void RecordingIndicatorPill::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    m_heldCursor.hold(QCursor(Qt::PointingHandCursor));
    update();
    QWidget::enterEvent(event);
}

void RecordingIndicatorPill::leaveEvent(QEvent *event)
{
    m_hovered = false;
    settleCursor();
    update();
    QWidget::leaveEvent(event);
}

void RecordingIndicatorPill::mouseReleaseEvent(QMouseEvent *event)
{
    // Tests the whole widget, margin included, not just the capsule. A release dragged outside
    // does nothing, and neither does a click when no callback was given.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_onStop)
        m_onStop();
}

void RecordingIndicatorPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    const QPointF middle = QRectF(rect()).center();
    // Moves the origin to the centre and back so that the presence scale grows and shrinks the
    // pill in place.
    painter.translate(middle);
    painter.scale(m_scale, m_scale);
    painter.translate(-middle);
    const QPainterPath shape = paintedOutline();
    const QRectF capsule = shape.boundingRect();
    if (m_look.shadow)
        painter.fillPath(shape.translated(0, 1), QColor(0, 0, 0, 40));
    painter.fillPath(
        shape,
        QColor(0, 0, 0, m_look.hoveredFillAlpha * m_hovered + m_look.fillAlpha * !m_hovered));
    // The dot and the stop glyph side by side, 5 apart: 8 + 5 + 13 wide.
    const double left = capsule.center().x() - 13;
    // The dot's box is 8 wide, so its centre lies 4 in from the left edge of the 26 wide group,
    // which is itself centred on the capsule.
    const QPointF dotCentre(left + 4, capsule.center().y());
    QColor dot = m_mode == Mode::recording ? QColor(255, 59, 48) : QColor(10, 132, 255);
    // The alpha runs from about 0.52 at pulse 0 to 0.95 at pulse 1, while the radius below goes
    // from 2.8 to 4. The dot's centre never moves, so the layout ignores the pulse.
    dot.setAlphaF(0.95f * float(0.55 + 0.45 * m_pulse));
    const double radius = 4 * (0.7 + 0.3 * m_pulse);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    painter.drawEllipse(dotCentre, radius, radius);
    // Past the dot and the gap, plus the glyph's radius: 19.5 from the left, so its right edge
    // falls at 26, the end of the group.
    const QPointF glyphCentre(left + 8 + 5 + 6.5, capsule.center().y());
    painter.setBrush(QColor(255, 255, 255, m_hovered ? 71 : 41));
    painter.drawEllipse(glyphCentre, 6.5, 6.5);
    painter.setBrush(QColor(255, 255, 255, 242));
    painter.drawRoundedRect(QRectF(glyphCentre - QPointF(2.5, 2.5), QSizeF(5, 5)), 1, 1);
}
