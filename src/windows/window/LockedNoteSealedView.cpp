/*
 * Paints a padlock with a push button under it, the two centred as one block. padlockRect() is the
 * shared measure: resizeEvent() places the button from it and paintEvent() draws inside it, so the
 * two agree without stored geometry. setInputs() brings the tint and the collapsed state, and a
 * click runs the callback given at construction.
 */
#include "windows/window/LockedNoteSealedView.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QPushButton>

namespace {

constexpr double padlockWidth = 22;
constexpr double padlockHeight = 28;
constexpr double buttonGap = 12;

} // namespace

LockedNoteSealedView::LockedNoteSealedView(std::function<void()> onRequestUnlock, QWidget *parent)
    : QWidget(parent), m_unlock(new QPushButton(tr("Unlock Note"), this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    m_unlock->setFlat(true);
    m_unlock->setCursor(Qt::PointingHandCursor);
    connect(m_unlock, &QPushButton::clicked, this, std::move(onRequestUnlock));
}

void LockedNoteSealedView::setInputs(const Inputs &inputs)
{
    // Equal inputs stop here, sparing a palette change and a repaint.
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    // A collapsed note is only its title band: there is no room for the padlock.
    m_unlock->setVisible(!inputs.isCollapsed);
    QPalette palette = m_unlock->palette();
    palette.setColor(QPalette::ButtonText, inputs.tint.toQColor());
    m_unlock->setPalette(palette);
    update();
}

QRectF LockedNoteSealedView::padlockRect() const
{
    // With a button 24 high the block is 28 + 12 + 24 = 64; in a view 200 high the padlock starts
    // at (200 - 64) / 2 = 68 and the button at 68 + 28 + 12 = 108.
    const double blockHeight = padlockHeight + buttonGap + m_unlock->sizeHint().height();
    return {(width() - padlockWidth) / 2, (height() - blockHeight) / 2, padlockWidth,
            padlockHeight};
}

void LockedNoteSealedView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize button = m_unlock->sizeHint();
    const QRectF padlock = padlockRect();
    m_unlock->setGeometry(int((width() - button.width()) / 2), int(padlock.bottom() + buttonGap),
                          button.width(), button.height());
}

void LockedNoteSealedView::paintEvent(QPaintEvent *)
{
    if (m_inputs.isCollapsed)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF lock = padlockRect();
    const QColor tint = m_inputs.tint.toQColor();
    // The shackle over the upper half, the body below it.
    const QRectF body(lock.left(), lock.top() + lock.height() * 0.45, lock.width(),
                      lock.height() * 0.55);
    QPainterPath shackle;
    const double inset = lock.width() * 0.2;
    shackle.moveTo(lock.left() + inset, body.top());
    // Angle 180 is the left end of the ellipse, and the negative sweep runs clockwise over the top
    // to the right end.
    shackle.arcTo(
        QRectF(lock.left() + inset, lock.top(), lock.width() - 2 * inset, lock.height() * 0.75),
        180, -180);
    painter.setPen(QPen(tint, 2.5));
    painter.drawPath(shackle);
    // Without a pen the body is filled to exactly its rectangle; an outline would widen it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(body, 3, 3);
}
