#include "widgets/fan/cards/FanScrollOffsetLayer.h"

#include "model/fan/FanCardScrollModel.h"
#include "model/fan/FanScrollBodyGeometry.h"
#include "model/values/AssignIfChanged.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPaintEngine>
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
QLinearGradient fadeGradient(const FanScrollBodyGeometry::Amounts &amounts, double topBand,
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

// While enabled, keeps the host's drawing off the screen: the layer draws the content itself.
// Masking in an effect of its own would not do: Qt clips a widget effect inside a rotated
// graphics proxy to the unrotated rectangle, and its opacity effect draws such a widget upright.
// The layer's own painting is posed and clipped like any widget's.
class FanScrollCaptureEffect final : public QGraphicsEffect
{
public:
    using QGraphicsEffect::QGraphicsEffect;

protected:
    void draw(QPainter *) override {}
};

FanScrollOffsetLayer::FanScrollOffsetLayer(FanCardScrollModel &scroll, double fade,
                                           QWidget *content, Scheduler &scheduler, QWidget *parent)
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

void FanScrollOffsetLayer::setFade(double fade)
{
    if (assignIfChanged(m_fade, fade))
        updateFade();
}

double FanScrollOffsetLayer::contentTop() const
{
    return FanScrollBodyGeometry::contentTop(m_shownOffset, m_shownOverscroll, devicePixelRatioF());
}

bool FanScrollOffsetLayer::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_host || watched == m_content) && event->type() == QEvent::LayoutRequest)
        layOutContent();
    return QWidget::eventFilter(watched, event);
}

void FanScrollOffsetLayer::paintEvent(QPaintEvent *)
{
    if (!m_capture->isEnabled() || !m_content)
        return;
    QPainter painter(this);
    // The pixels of what is drawn on: the screen's, or an image's when rendered into one.
    const qreal scale = std::max(painter.paintEngine()->paintDevice()->devicePixelRatio(), 1.0);
    QPixmap body(size() * scale);
    body.setDevicePixelRatio(scale);
    body.fill(Qt::transparent);

    // Drawn here the content lands on the snapped top itself, between whole points too.
    const double top = FanScrollBodyGeometry::contentTop(m_shownOffset, m_shownOverscroll, scale);
    const QRect shown = QRect(0, int(std::floor(-top)), width(), height() + 1) & m_content->rect();
    QPainter drawing(&body);
    drawing.translate(0, top);
    // The shown part goes where it lies in the content, which the translation then places.
    m_content->render(&drawing, shown.topLeft(), QRegion(shown), QWidget::DrawChildren);
    drawing.resetTransform();

    const double maxScroll = m_scroll ? m_scroll->maxScroll() : 0;
    const FanScrollBodyGeometry::Amounts amounts =
        FanScrollBodyGeometry::amounts(m_shownOffset, maxScroll, m_fade);
    drawing.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    drawing.fillRect(rect(), fadeGradient(amounts, FanScrollBodyGeometry::topBandHeight(m_fade),
                                          m_fade, height()));
    drawing.end();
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
    if (assignIfChanged(m_reportedContentHeight, naturalHeight)) {
        if (m_onContentHeight)
            m_onContentHeight(naturalHeight);
    }
    placeContent();
}

void FanScrollOffsetLayer::placeContent()
{
    // Widgets sit on whole points: on a display of more pixels per point the snapped top is
    // rounded once more, and the layer draws the content where it belongs.
    if (m_content)
        m_content->move(0, int(std::round(contentTop())));
    updateFade();
}

void FanScrollOffsetLayer::updateFade()
{
    const double maxScroll = m_scroll ? m_scroll->maxScroll() : 0;
    const FanScrollBodyGeometry::Amounts amounts =
        FanScrollBodyGeometry::amounts(m_shownOffset, maxScroll, m_fade);
    const bool fades = (amounts.top > 0 && FanScrollBodyGeometry::topBandHeight(m_fade) > 0) ||
                       (amounts.bottom > 0 && m_fade > 0);
    const bool betweenPoints = m_content && contentTop() != m_content->y();
    // With both edges hard and the content on a whole point the host draws straight to the
    // window.
    m_capture->setEnabled(fades || betweenPoints);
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
