#include "widgets/fan/cards/FanCardSlot.h"

#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/ScheduledTween.h"

#include <QtWidgets/QGraphicsPixmapItem>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QWidget>

namespace {

constexpr double quickJotSideInset = 14;
constexpr double quickJotBottomInset = 12;
constexpr double quickJotArrivalScale = 0.93;
constexpr double quickJotSeconds = 0.2;

} // namespace

QGraphicsProxyWidget *FanCardSlot::quickJotProxy() const
{
    return m_quickJot ? m_quickJotProxy.data() : nullptr;
}

void FanCardSlot::updateQuickJotOverlay()
{
    QWidget *const box = m_inputs.quickJot.data();
    if (box == m_quickJot) {
        if (box)
            placeQuickJot();
        return;
    }
    if (m_quickJot)
        leaveWithSnapshot(*m_quickJot);
    if (!box)
        return;
    if (!m_quickJotProxy) {
        m_quickJotProxy = new QGraphicsProxyWidget(this);
        m_quickJotProxy->setZValue(1); // over the face's footer
        m_quickJotArrival = new ScheduledTween(
            m_scheduler,
            [this](double rise) {
                if (m_quickJotProxy)
                    showQuickJotRise(*m_quickJotProxy, rise);
            },
            this);
    }
    // The fan may hand the box on before the card that had it lets go.
    if (QGraphicsProxyWidget *holder = box->graphicsProxyWidget())
        holder->setWidget(nullptr);
    m_quickJot = box;
    m_quickJotProxy->setWidget(box);
    box->installEventFilter(this);
    box->show(); // a box the fan hid stays hidden in the proxy too
    m_quickJotProxy->show();
    placeQuickJot();
    showQuickJotRise(*m_quickJotProxy, 0);
    m_quickJotArrival->startOrJump(0, 1, quickJotSeconds, easeOutCurve());
}

// The box's layout asks again when what it holds wants another height; a box the fan handed
// on is the next card's to place.
bool FanCardSlot::eventFilter(QObject *watched, QEvent *event)
{
    const bool held =
        watched == m_quickJot && m_quickJotProxy && m_quickJotProxy->widget() == watched;
    if (held && event->type() == QEvent::LayoutRequest)
        placeQuickJot();
    return QGraphicsObject::eventFilter(watched, event);
}

void FanCardSlot::placeQuickJot()
{
    m_quickJotProxy->resize(cardSize.width() - 2 * quickJotSideInset,
                            m_quickJot->sizeHint().height());
    const QSizeF size = m_quickJotProxy->size();
    m_quickJotProxy->setPos(quickJotSideInset,
                            cardSize.height() - quickJotBottomInset - size.height());
}

// Scaled about its bottom centre from 0.93 at rise 0, and faded.
void FanCardSlot::showQuickJotRise(QGraphicsItem &item, double rise)
{
    const QRectF bounds = item.boundingRect();
    item.setTransformOriginPoint(bounds.center().x(), bounds.bottom());
    item.setScale(quickJotArrivalScale + (1 - quickJotArrivalScale) * rise);
    item.setOpacity(rise);
}

// The box leaves at once, free for the fan to show elsewhere; a picture of it fades out here.
void FanCardSlot::leaveWithSnapshot(QWidget &box)
{
    const double rise = m_quickJotProxy->opacity();
    const QPointF place = m_quickJotProxy->pos();
    const QPixmap picture = box.grab();
    releaseQuickJot();
    delete m_quickJotLeaving;
    m_quickJotLeaving = nullptr;
    if (AccessibilitySettings::reduceMotion())
        return;
    auto *leaving = new QGraphicsPixmapItem(picture, this);
    leaving->setTransformationMode(Qt::SmoothTransformation);
    leaving->setPos(place);
    leaving->setZValue(1);
    m_quickJotLeaving = leaving;
    if (!m_quickJotDeparture) {
        m_quickJotDeparture = new ScheduledTween(
            m_scheduler,
            [this](double left) {
                if (m_quickJotLeaving)
                    showQuickJotRise(*m_quickJotLeaving, left);
            },
            this);
    }
    showQuickJotRise(*leaving, rise);
    m_quickJotDeparture->start(rise, 0, quickJotSeconds, easeOutCurve(), [this] {
        delete m_quickJotLeaving;
        m_quickJotLeaving = nullptr;
    });
}

// Never deletes the box: it is the fan's.
void FanCardSlot::releaseQuickJot()
{
    if (!m_quickJotProxy)
        return;
    m_quickJotArrival->stop();
    if (m_quickJot)
        m_quickJot->removeEventFilter(this);
    if (m_quickJot && m_quickJotProxy->widget() == m_quickJot) {
        m_quickJotProxy->setWidget(nullptr);
        // Let go, it would show as a window of its own.
        m_quickJot->hide();
    }
    m_quickJotProxy->hide();
    m_quickJot = nullptr;
}
