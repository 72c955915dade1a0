#include "widgets/fan/cards/FanScrollOffsetLayer.h"

#include "model/fan/FanCardScrollModel.h"
#include "model/fan/FanScrollFade.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsEffect>
#include <algorithm>
#include <cmath>

namespace {

QColor maskAlpha(double opacity)
{
    return QColor::fromRgbF(0, 0, 0, float(opacity));
}

// Opaque between the bands; each band runs from its edge's opacity to opaque. In a window too
// short for both bands they meet where their heights divide it.
QLinearGradient fadeGradient(const FanScrollFade::Amounts &amounts, double topBand,
                             double bottomBand, double height)
{
    QLinearGradient gradient(0, 0, 0, height);
    double topEnd = topBand / height;
    double bottomStart = 1 - bottomBand / height;
    if (topEnd > bottomStart)
        topEnd = bottomStart = topBand / (topBand + bottomBand);
    gradient.setColorAt(0, maskAlpha(1 - amounts.top));
    gradient.setColorAt(topEnd, maskAlpha(1));
    gradient.setColorAt(bottomStart, maskAlpha(1));
    gradient.setColorAt(1, maskAlpha(1 - amounts.bottom));
    return gradient;
}

} // namespace

// Keeps the host's drawing off the screen except while the layer captures it. Masking in an
// effect of its own would not do: Qt clips a widget effect inside a rotated graphics proxy to
// the unrotated rectangle, and its opacity effect draws such a widget upright. The layer's own
// painting is posed and clipped like any widget's.
class FanScrollCaptureEffect final : public QGraphicsEffect
{
public:
    using QGraphicsEffect::QGraphicsEffect;

    void setCapturing(bool capturing) { m_capturing = capturing; }

protected:
    void draw(QPainter *painter) override
    {
        if (m_capturing)
            drawSource(painter);
    }

private:
    bool m_capturing = false;
};

FanScrollOffsetLayer::FanScrollOffsetLayer(FanCardScrollModel &scroll, double fade,
                                           QWidget *content, Scheduler &scheduler,
                                           QWidget *parent)
    : QWidget(parent), m_scroll(&scroll), m_fade(fade), m_host(new QWidget(this)),
      m_capture(new FanScrollCaptureEffect(m_host)), m_content(content),
      m_shownOffset(scroll.offset()), m_shownOverscroll(scroll.overscroll()),
      m_offsetTween(new ScheduledTween(
          scheduler,
          [this](double offset) {
              m_shownOffset = offset;
              placeContent();
          },
          this)),
      m_overscrollTween(new ScheduledTween(
          scheduler,
          [this](double overscroll) {
              m_shownOverscroll = overscroll;
              placeContent();
          },
          this))
{
    m_capture->setEnabled(false);
    m_host->setGraphicsEffect(m_capture);
    // A content outside any layout asks its parent, the host, to measure it again.
    m_host->installEventFilter(this);
    if (m_content) {
        m_content->setParent(m_host);
        m_content->installEventFilter(this);
    }
    connect(&scroll, &FanCardScrollModel::offsetChanged, this,
            [this](double offset) { follow(*m_offsetTween, m_shownOffset, offset); });
    connect(&scroll, &FanCardScrollModel::overscrollChanged, this, [this](double overscroll) {
        follow(*m_overscrollTween, m_shownOverscroll, overscroll);
    });
}

FanScrollOffsetLayer::~FanScrollOffsetLayer() = default;

void FanScrollOffsetLayer::setContentHeightHandler(std::function<void(double)> handler)
{
    m_onContentHeight = std::move(handler);
}

double FanScrollOffsetLayer::contentTop() const
{
    return FanScrollFade::contentTop(m_shownOffset, m_shownOverscroll,
                                     std::max(devicePixelRatioF(), 1.0));
}

bool FanScrollOffsetLayer::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_host || watched == m_content) && event->type() == QEvent::LayoutRequest)
        layOutContent();
    return QWidget::eventFilter(watched, event);
}

void FanScrollOffsetLayer::paintEvent(QPaintEvent *)
{
    if (!m_capture->isEnabled())
        return;
    QPainter painter(this);
    const qreal scale = painter.device()->devicePixelRatio();
    QPixmap body(size() * scale);
    body.setDevicePixelRatio(scale);
    body.fill(Qt::transparent);
    m_capture->setCapturing(true);
    m_host->render(&body, {}, QRegion(rect()), QWidget::DrawChildren);
    m_capture->setCapturing(false);

    const double maxScroll = m_scroll ? m_scroll->maxScroll() : 0;
    QPainter masking(&body);
    masking.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    masking.fillRect(rect(), fadeGradient(FanScrollFade::amounts(m_shownOffset, maxScroll, m_fade),
                                          FanScrollFade::topBandHeight(m_fade), m_fade, height()));
    masking.end();
    painter.drawPixmap(0, 0, body);
}

void FanScrollOffsetLayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_host->setGeometry(rect());
    layOutContent();
}

void FanScrollOffsetLayer::layOutContent()
{
    // Without a width there is nothing to measure the content at yet.
    if (!m_content || width() <= 0)
        return placeContent();
    const int naturalHeight =
        std::max(m_content->hasHeightForWidth() ? m_content->heightForWidth(width())
                                                : m_content->sizeHint().height(),
                 0);
    m_content->resize(width(), naturalHeight);
    if (m_reportedContentHeight != naturalHeight) {
        m_reportedContentHeight = naturalHeight;
        if (m_onContentHeight)
            m_onContentHeight(naturalHeight);
    }
    placeContent();
}

void FanScrollOffsetLayer::placeContent()
{
    // Widgets sit on whole logical pixels: on a display of more pixels per point the snapped
    // top is rounded once more.
    if (m_content)
        m_content->move(0, int(std::round(contentTop())));
    updateFade();
}

void FanScrollOffsetLayer::updateFade()
{
    const double maxScroll = m_scroll ? m_scroll->maxScroll() : 0;
    const FanScrollFade::Amounts amounts = FanScrollFade::amounts(m_shownOffset, maxScroll, m_fade);
    // With both edges hard the host draws straight to the window.
    const bool fades = (amounts.top > 0 && FanScrollFade::topBandHeight(m_fade) > 0) ||
                       (amounts.bottom > 0 && m_fade > 0);
    m_capture->setEnabled(fades);
    update();
}

void FanScrollOffsetLayer::follow(ScheduledTween &tween, double &shown, double target)
{
    // Only the model itself signals, so it is there.
    if (const auto &motion = m_scroll->publishingMotion()) {
        tween.startOrJump(shown, target, motion->seconds, motion->easing);
        return;
    }
    tween.stop();
    shown = target;
    placeContent();
}
