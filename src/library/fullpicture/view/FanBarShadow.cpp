/*
 * Paints a blurred capsule from a sibling widget that extends past the bar by m_reach on each
 * side. An event filter on the bar carries its moves, resizes, showing and hiding over to this
 * widget, and a child added to the bar prompts a new look at its opacity effect. Painting reads
 * the bar's size and the effect's opacity afresh each time.
 */
#include "library/fullpicture/view/FanBarShadow.h"

#include "model/appearance/OverviewChromeColors.h"
#include "widgets/painting/RoundedRectShadow.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <cmath>

namespace {

RoundedRectShadow::Shape barShadowShape(double height)
{
    // Half the height as the radius makes the ends round: a bar 50 high gets a radius of 25.
    return {FanBarShadow::blurRadius, height / 2, QPointF(0, FanBarShadow::offsetY)};
}

} // namespace

FanBarShadow::FanBarShadow(QWidget &bar)
    : QWidget(bar.parentWidget()), m_bar(bar),
      m_reach(int(std::ceil(RoundedRectShadow::reach(barShadowShape(0)))))
{
    // The widget covers the area around the bar as well, so without this it would take clicks
    // meant for what lies there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    bar.installEventFilter(this);
    followGeometry();
    followOpacityEffect();
    stackUnder(&bar);
}

QRectF FanBarShadow::capsule() const
{
    // The widget starts m_reach above and to the left of the bar. With a reach of 40, a bar of 400
    // by 50 lies at (40, 40) in a widget of 480 by 130.
    return {double(m_reach), double(m_reach), double(m_bar.width()), double(m_bar.height())};
}

double FanBarShadow::opacity() const
{
    return m_opacityEffect ? m_opacityEffect->opacity() : 1;
}

void FanBarShadow::followGeometry()
{
    setGeometry(m_bar.geometry().adjusted(-m_reach, -m_reach, m_reach, m_reach));
}

void FanBarShadow::followOpacityEffect()
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_bar.graphicsEffect());
    if (effect != m_opacityEffect) {
        // An effect that was deleted has already cleared the QPointer, leaving nothing to
        // disconnect.
        if (m_opacityEffect)
            disconnect(m_opacityEffect, nullptr, this, nullptr);
        m_opacityEffect = effect;
        if (effect)
            connect(effect, &QGraphicsOpacityEffect::opacityChanged, this,
                    qOverload<>(&QWidget::update));
    }
    update();
}

bool FanBarShadow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_bar) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            followGeometry();
            break;
        case QEvent::Show:
            show();
            // Puts the shadow back just under the bar, even if siblings were restacked in the
            // meantime.
            stackUnder(&m_bar);
            break;
        case QEvent::Hide:
            // Hidden with its parent, the bar stays shown to it, and so does the shadow.
            if (m_bar.isHidden())
                hide();
            break;
        case QEvent::ChildAdded:
            // An opacity effect is still being made when it is added: look once it is done.
            QMetaObject::invokeMethod(this, &FanBarShadow::followOpacityEffect,
                                      Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    // The event is passed on, so the bar still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void FanBarShadow::paintEvent(QPaintEvent *)
{
    const QRectF bar = capsule();
    if (bar.isEmpty())
        return;
    QPainter painter(this);
    // The tile is blurred once at the shade's own alpha; a fade only dims it.
    painter.setOpacity(opacity());
    RoundedRectShadow::paint(painter, bar, barShadowShape(bar.height()), Qt::black,
                             OverviewChromeColors::fanBarShade.resolved().alphaF());
}
