/*
 * Keeps an overlay child of the panel laid over a control. Events of the control and its ancestors
 * lead to follow, which sets place and visibility anew; painting then derives the outline from the
 * widget's own size.
 */
#include "capture/reminders/panel/KeyFocusRing.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr int focusRingOutset = 3;
constexpr double focusRingWidth = 2;
// Room for the stroke's outer half beyond the outset.
constexpr int focusRingMargin = focusRingOutset + 1;

} // namespace

KeyFocusRing::KeyFocusRing(QWidget &target, double radius, QWidget &panel)
    : QWidget(&panel), m_target(target), m_radius(radius)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The ancestors are watched too: moving one shifts the control within the panel without a Move
    // event of its own.
    for (QWidget *link = &target; link && link != &panel; link = link->parentWidget())
        link->installEventFilter(this);
    follow();
}

void KeyFocusRing::setColor(const QColor &color)
{
    if (!assignIfChanged(m_color, color))
        return;
    follow();
    update();
}

bool KeyFocusRing::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        follow();
        break;
    default:
        break;
    }
    // Only observes; the event goes on to its widget.
    return false;
}

void KeyFocusRing::follow()
{
    QWidget *panel = parentWidget();
    const QPoint topLeft = m_target.mapTo(panel, QPoint(0, 0));
    // A 100 by 20 control at (10, 10) gives a ring widget of 108 by 28 at (6, 6).
    setGeometry(QRect(topLeft, m_target.size())
                    .adjusted(-focusRingMargin, -focusRingMargin, focusRingMargin, focusRingMargin));
    setVisible(m_target.isVisibleTo(panel) && m_color.alpha() > 0);
    raise();
}

void KeyFocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Insets by 4 - 3 = 1, so the stroke, 1 to each side of the outline, just fits the widget.
    const QRectF ring = QRectF(rect()).adjusted(focusRingMargin - focusRingOutset, focusRingMargin - focusRingOutset,
                                                focusRingOutset - focusRingMargin, focusRingOutset - focusRingMargin);
    painter.strokePath(continuousRoundedRect(ring, m_radius), QPen(m_color, focusRingWidth));
}
