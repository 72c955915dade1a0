/*
 * Feeds pointer and press events into a feedback object and paints the style from the amounts it
 * holds. The feedback is given update() to call for a repaint; paintEvent() then reads the amounts
 * and lets the style call paintLabel() for the subclass's part. Entering passes on the style's
 * followsHover rule, so a style without hover stays unlit.
 */
#include "library/fullpicture/bar/FanStyledButton.h"

#include "library/fullpicture/bar/FanButtonFeedback.h"
#include "widgets/CursorOnHover.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

FanStyledButton::FanStyledButton(const FanButtonStyle &style, Scheduler &scheduler, QWidget *parent)
    : QAbstractButton(parent), m_style(style), m_feedback(new FanButtonFeedback(
                                                   scheduler, [this] { update(); }, this))
{
    setFocusPolicy(Qt::NoFocus);
    const QSize side = sizeHint();
    setFixedSize(side);
    CursorOnHover::install(*this, Qt::ArrowCursor);
    // Qt also emits released when a held press leaves the shape and pressed when it comes back, so
    // both handlers read isDown() for the state.
    connect(this, &QAbstractButton::pressed, this, [this] { m_feedback->setPressed(isDown()); });
    connect(this, &QAbstractButton::released, this, [this] { m_feedback->setPressed(isDown()); });
}

QSize FanStyledButton::sizeHint() const
{
    return {int(std::ceil(m_style.size().width())), int(std::ceil(m_style.size().height()))};
}

void FanStyledButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_style.paint(painter, rect(), m_feedback->pressedAmount(), m_feedback->hoverAmount(),
                  [this](QPainter &labelPainter, const FanButtonStyle::Label &label) {
                      paintLabel(labelPainter, label);
                  });
}

bool FanStyledButton::hitButton(const QPoint &position) const
{
    return m_style.hitShape(rect()).contains(QPointF(position) + QPointF(0.5, 0.5));
}

void FanStyledButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_feedback->setHovering(m_style.rules().followsHover);
}

void FanStyledButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_feedback->setHovering(false);
}

// Hiding drops both states, so a button hidden while held or hovered doesn't keep that look for
// its next showing.
void FanStyledButton::hideEvent(QHideEvent *event)
{
    QAbstractButton::hideEvent(event);
    m_feedback->setHovering(false);
    m_feedback->setPressed(false);
}

void FanStyledButton::refreshHovering()
{
    m_feedback->setHovering(m_style.rules().followsHover && underMouse());
}
