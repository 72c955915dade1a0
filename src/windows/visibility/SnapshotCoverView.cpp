/*
 * Packs the picture into PNG bytes at construction, unpacks it at the first paint and lets the
 * pixels go on hiding.
 */
#include "windows/visibility/SnapshotCoverView.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>

namespace {

constexpr char coverFormat[] = "PNG";

} // namespace

SnapshotCoverView::SnapshotCoverView(const QImage &snapshot, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("snapshotCover"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (snapshot.isNull())
        return;
    QBuffer buffer(&m_compressed);
    buffer.open(QIODevice::WriteOnly);
    // A picture that cannot be packed is kept as it is rather than lost.
    if (!snapshot.save(&buffer, coverFormat)) {
        // A failed save may leave partial bytes behind. Empty bytes also tell hideEvent that the
        // pixels are the sole copy and must stay.
        m_compressed.clear();
        m_pixels = snapshot;
    }
}

QImage SnapshotCoverView::snapshot() const
{
    // While no pixels are held, each call decodes afresh and keeps nothing; paintEvent is what
    // stores the result.
    return m_pixels.isNull() ? QImage::fromData(m_compressed, coverFormat) : m_pixels;
}

void SnapshotCoverView::paintEvent(QPaintEvent *)
{
    if (m_pixels.isNull())
        m_pixels = snapshot();
    if (m_pixels.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(coverOpacity);
    painter.drawImage(rect(), m_pixels);
}

void SnapshotCoverView::hideEvent(QHideEvent *event)
{
    if (!m_compressed.isEmpty())
        m_pixels = QImage();
    QWidget::hideEvent(event);
}
