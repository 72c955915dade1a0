#include "library/minis/ShapeMiniBody.h"

#include "model/objects/FloatingShape.h"
#include "model/previews/minis/ShapeMiniGeometry.h"
#include "model/values/Rgb.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/shapes/ContinuousRoundedRect.h"
#include "widgets/stickers/EmojiStickerRenderer.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>
#include <algorithm>

namespace ShapeMiniBody {

namespace {

constexpr double outlineWidth = 1.4;

QPainterPath closedPolygon(const QList<QPointF> &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath outline(FloatingShapeKind kind, const QRectF &frame)
{
    // The pointed figures sit half the outline in from the frame, so their stroke stays inside.
    const double inset = outlineWidth / 2;
    const QRectF inner = frame.adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    switch (kind) {
    case FloatingShapeKind::roundedRectangle:
        return continuousRoundedRect(frame, std::min(frame.width(), frame.height()) * 0.22);
    case FloatingShapeKind::ellipse:
        path.addEllipse(frame);
        return path;
    case FloatingShapeKind::triangle:
        return closedPolygon(
            {{frame.center().x(), inner.top()}, inner.bottomRight(), inner.bottomLeft()});
    case FloatingShapeKind::diamond:
        return closedPolygon({{frame.center().x(), inner.top()},
                              {inner.right(), frame.center().y()},
                              {frame.center().x(), inner.bottom()},
                              {inner.left(), frame.center().y()}});
    case FloatingShapeKind::arrow:
        return closedPolygon(ShapeMiniGeometry::arrowPoints(inner));
    case FloatingShapeKind::rectangle:
    case FloatingShapeKind::emoji:
        break;
    }
    path.addRect(frame);
    return path;
}

// The sticker as the note shows it, at its smallest rendering, fitted into the frame; else the
// emoji as a glyph of the system's emoji font, which a font without colour draws in the shape's
// colour.
void paintSticker(QPainter &painter, const Figure &figure, const Rgb &color, const QRectF &frame)
{
    const QImage sticker =
        EmojiStickerRenderer::stickerImage(figure.stickerText, figure.stickerBorder, 0);
    if (!sticker.isNull()) {
        QSizeF fitted = sticker.size().toSizeF();
        fitted.scale(frame.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(frame.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, sticker);
        return;
    }
    painter.setPen(color.toQColor());
    painter.setFont(Fonts::system(std::min(frame.width(), frame.height()) * 0.8));
    painter.drawText(frame, Qt::AlignCenter, FloatingShape::stickerEmoji(figure.stickerText));
}

} // namespace

void paint(QPainter &painter, const Figure &figure, const Rgb &color, const QSizeF &size)
{
    const QRectF frame(QPointF(), size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (figure.kind == FloatingShapeKind::emoji) {
        paintSticker(painter, figure, color, frame);
    } else if (figure.filled) {
        painter.fillPath(outline(figure.kind, frame), color.toQColor());
    } else {
        QPen pen(color.toQColor(), outlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        // A miter limit of 10 line widths from the inner to the outer corner: Qt measures
        // from the line's middle, so half that.
        pen.setMiterLimit(5);
        painter.strokePath(outline(figure.kind, frame), pen);
    }
    painter.restore();
}

} // namespace ShapeMiniBody
