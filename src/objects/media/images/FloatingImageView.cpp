#include "objects/media/images/FloatingImageView.h"

#include "editor/MirvoTextView.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/media/images/ImageHosting.h"
#include "platform/desktop/Fonts.h"
#include "platform/time/Scheduler.h"
#include "store/attachments/ImageShrinker.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <cmath>
#include <numbers>

namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;
constexpr double captionFontPoints = 12;

} // namespace

FloatingImageView::FloatingImageView(const FloatingImage &image,
                                     const std::optional<QByteArray> &bytes, ImageHosting *hosting)
    : FloatingObjectView(image.id), m_hosting(hosting),
      m_bytes(bytes), m_sourceSize{image.naturalWidth, image.naturalHeight}, m_crop(image.cropRect),
      m_caption(image.caption), m_outlined(image.isOutlined), m_footnoteID(image.footnoteID),
      m_rotation(image.rotation), m_flippedHorizontally(image.isFlippedHorizontally),
      m_flippedVertically(image.isFlippedVertically)
{
    setCursor(Qt::ArrowCursor);
}

void FloatingImageView::setSourceImageSize(Size size)
{
    if (size == m_sourceSize)
        return;
    m_sourceSize = size;
    m_picture = QImage();
    update();
}

void FloatingImageView::setCropRect(const std::optional<Rect> &crop)
{
    if (crop == m_crop)
        return;
    m_crop = crop;
    m_picture = QImage();
    update();
    updateAccessibility();
}

Size FloatingImageView::naturalSize() const
{
    FloatingImage shape;
    shape.naturalWidth = m_sourceSize.width;
    shape.naturalHeight = m_sourceSize.height;
    shape.cropRect = m_crop;
    const Size display = FloatingImageGeometry::displaySize(shape);
    return {std::max(1.0, display.width), std::max(1.0, display.height)};
}

void FloatingImageView::setCaption(const std::optional<QString> &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    updateAccessibility();
}

void FloatingImageView::setOutlined(bool outlined)
{
    if (std::exchange(m_outlined, outlined) != outlined)
        update();
}

void FloatingImageView::setFootnoteID(const std::optional<QUuid> &footnoteID)
{
    if (footnoteID == m_footnoteID)
        return;
    m_footnoteID = footnoteID;
    update();
    updateAccessibility();
}

void FloatingImageView::setRotation(double rotation)
{
    if (std::exchange(m_rotation, rotation) != rotation)
        update();
}

void FloatingImageView::setFlips(bool horizontally, bool vertically)
{
    if (horizontally == m_flippedHorizontally && vertically == m_flippedVertically)
        return;
    m_flippedHorizontally = horizontally;
    m_flippedVertically = vertically;
    update();
}

void FloatingImageView::setBodyImageWidth(double width)
{
    if (std::exchange(m_bodyImageWidth, width) == width)
        return;
    update();
    scheduleStaticDisplayRefresh();
}

double FloatingImageView::captionAreaHeight() const
{
    return FloatingImageGeometry::captionAreaHeight(m_caption, m_bodyImageWidth);
}

void FloatingImageView::scheduleStaticDisplayRefresh()
{
    if (!m_hosting || m_hosting->isWindowResizePaused())
        return;
    m_pendingStaticDisplayRefresh.cancel();
    m_pendingStaticDisplayRefresh = m_hosting->textView().scheduler().schedule(
        Clock::seconds(staticDisplayRefreshSeconds), this, [this] { update(); });
}

void FloatingImageView::cancelStaticDisplayRefresh()
{
    m_pendingStaticDisplayRefresh.cancel();
}

FloatingImageMeasures FloatingImageView::imageMeasures() const
{
    const Size natural = naturalSize();
    return {m_bodyImageWidth, natural.width, natural.height, captionAreaHeight()};
}

QRectF FloatingImageView::bodyRect() const
{
    return frameInWidget().adjusted(margin, margin, -margin, -margin);
}

QPointF FloatingImageView::toBody(const QPointF &point) const
{
    const QPointF offset = point - frameInWidget().center();
    const double c = std::cos(-m_rotation);
    const double s = std::sin(-m_rotation);
    return {c * offset.x() - s * offset.y(), s * offset.x() + c * offset.y()};
}

std::optional<FloatingImageView::Grip> FloatingImageView::gripAt(const QPointF &point) const
{
    const QPointF p = toBody(point);
    const double w = m_bodyImageWidth;
    const double image = FloatingImageGeometry::imageHeight(naturalSize(), w);
    const double body = image + captionAreaHeight();
    const QRectF imageRect(-w / 2, -body / 2, w, image);
    if (isSelected()) {
        const QPointF knob(0, imageRect.top() - rotationKnobDistance);
        if (QLineF(p, knob).length() <= rotationKnobRadius + 4)
            return Grip::rotation;
        const struct
        {
            QPointF corner;
            Grip grip;
        } corners[] = {{imageRect.topLeft(), Grip::nw},
                       {imageRect.topRight(), Grip::ne},
                       {imageRect.bottomLeft(), Grip::sw},
                       {imageRect.bottomRight(), Grip::se}};
        for (const auto &c : corners)
            if (std::abs(p.x() - c.corner.x()) <= resizeHandle &&
                std::abs(p.y() - c.corner.y()) <= resizeHandle)
                return c.grip;
    }
    if (QRectF(-w / 2, -body / 2, w, body).contains(p))
        return Grip::body;
    return std::nullopt;
}

QWidget *FloatingImageView::hitTest(const QPointF &point)
{
    return gripAt(point) ? this : nullptr;
}

void FloatingImageView::decodePicture(const QSize &pixels)
{
    m_picture = QImage();
    // The file's bytes are read when a picture is needed and let go once it is decoded: a note
    // of many large photos holds only what it draws.
    const std::optional<QByteArray> bytes = std::exchange(m_bytes, std::nullopt).or_else([this] {
        return m_hosting ? m_hosting->imageData(imageID()) : std::nullopt;
    });
    if (!bytes || pixels.isEmpty() || !ImageShrinker::isAcceptableImageData(*bytes))
        return;
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const Rect crop = m_crop.value_or(Rect{0, 0, 1, 1});
    QSize source = reader.size();
    if (turned)
        source.transpose();
    // Decoded straight at the size it is drawn, never above the source's own.
    QSize whole(int(std::ceil(pixels.width() / std::max(0.0001, crop.width()))),
                int(std::ceil(pixels.height() / std::max(0.0001, crop.height()))));
    if (source.isValid())
        whole = whole.boundedTo(source);
    reader.setScaledSize(turned ? whole.transposed() : whole);
    QImage decoded = reader.read();
    if (decoded.isNull())
        return;
    if (m_crop)
        decoded =
            decoded.copy(QRectF(crop.minX() * decoded.width(), crop.minY() * decoded.height(),
                                crop.width() * decoded.width(), crop.height() * decoded.height())
                             .toAlignedRect());
    m_picture = decoded;
}

void FloatingImageView::paintObject(QPainter &painter)
{
    const double w = m_bodyImageWidth;
    const double imageHeight = FloatingImageGeometry::imageHeight(naturalSize(), w);
    const double captionArea = captionAreaHeight();
    const double body = imageHeight + captionArea;
    const QRectF imageRect(-w / 2, -body / 2, w, imageHeight);
    const QColor accent = floatingObjectAccentColor(*this);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(frameInWidget().center());
    painter.rotate(m_rotation * degreesPerRadian);

    const double scale = devicePixelRatioF();
    const QSize wanted(std::max(1, int(std::round(w * scale))),
                       std::max(1, int(std::round(imageHeight * scale))));
    // During a resize the picture is stretched; it is decoded afresh once the size settles.
    if (m_picture.isNull() || (!isResizing() && m_picture.size() != wanted))
        decodePicture(wanted);
    painter.save();
    painter.scale(m_flippedHorizontally ? -1 : 1, m_flippedVertically ? -1 : 1);
    const QRectF mirrored(m_flippedHorizontally ? -imageRect.right() : imageRect.left(),
                          m_flippedVertically ? -imageRect.bottom() : imageRect.top(), w,
                          imageHeight);
    if (m_picture.isNull())
        painter.fillRect(mirrored, palette().color(QPalette::Mid));
    else
        painter.drawImage(mirrored, m_picture);
    painter.restore();

    if (m_outlined) {
        painter.setPen(QPen(accent, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(imageRect);
    }
    if (captionArea > 0) {
        painter.setPen(palette().color(QPalette::Text));
        painter.setFont(Fonts::system(captionFontPoints));
        painter.drawText(QRectF(imageRect.left(),
                                imageRect.bottom() + FloatingImageGeometry::captionGap, w,
                                captionArea),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, *m_caption);
    }
    if (m_footnoteID) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(QPointF(imageRect.right() - 8, imageRect.top() + 8), 5, 5);
    }
    if (isSelected()) {
        painter.setPen(QPen(accent, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(imageRect);
        FloatingObjectDrawing::drawCornerHandles(painter, accent, imageRect, 10);
        const QPointF knob(0, imageRect.top() - rotationKnobDistance);
        painter.drawLine(QPointF(0, imageRect.top()), knob);
        painter.setBrush(Qt::white);
        painter.drawEllipse(knob, rotationKnobRadius, rotationKnobRadius);
    }
}

QString FloatingImageView::accessibleLabel() const
{
    const QString caption = m_caption.value_or(QString()).trimmed();
    return caption.isEmpty() ? tr("Image") : tr("Image, %1").arg(caption);
}

QString FloatingImageView::accessibleValue() const
{
    QStringList parts;
    if (isSelected())
        parts << tr("Selected");
    if (m_outlined)
        parts << tr("Outlined");
    if (m_crop)
        parts << tr("Cropped");
    if (m_rotation != 0)
        parts << tr("Rotated");
    if (m_footnoteID)
        parts << tr("Has footnote");
    return parts.join(QStringLiteral(", "));
}

void FloatingImageView::withHosting(
    const std::function<void(ImageHosting &, FloatingImageView &)> &operation)
{
    if (m_hosting)
        operation(*m_hosting, *this);
}

void FloatingImageView::activateFromKeyboard(bool preview)
{
    if (preview)
        withHosting([](ImageHosting &h, FloatingImageView &v) { h.preview(v.imageID()); });
    else
        requestCaption();
}
