#include "library/cardbody/CardBodyView.h"

#include <QtGui/QPainter>

// Body helper: the plan, the node tree, the pointer, hover and accessibility below.
class CardBodyView::Body
{
public:
    StructuredCardBody inputs;
};

CardBodyView::CardBodyView(Scheduler &scheduler, PointerButtons &buttons, LinkOpening openLink,
                           QWidget *parent)
    : QWidget(parent), m_body(std::make_unique<Body>())
{
    Q_UNUSED(scheduler)
    Q_UNUSED(buttons)
    Q_UNUSED(openLink)
}

CardBodyView::~CardBodyView() = default;

void CardBodyView::setInputs(StructuredCardBody inputs)
{
    m_body->inputs = std::move(inputs);
    updateGeometry();
    update();
}

const StructuredCardBody &CardBodyView::inputs() const
{
    return m_body->inputs;
}

int CardBodyView::heightForWidth(int width) const
{
    Q_UNUSED(width)
    return 0;
}

QSize CardBodyView::sizeHint() const
{
    return {224, heightForWidth(224)};
}

void CardBodyView::paintInto(QPainter &painter)
{
    Q_UNUSED(painter)
}

void CardBodyView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
}

void CardBodyView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void CardBodyView::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
}

void CardBodyView::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

void CardBodyView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}

void CardBodyView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void CardBodyView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

void CardBodyView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
}
