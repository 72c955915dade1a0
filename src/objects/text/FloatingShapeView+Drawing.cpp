/*
 * Paints the shape in layers: figure or sticker, then label, then selection frame, then handles.
 * paintObject first moves to the frame's corner and then turns the painter about the body's
 * centre, so paintFigure, paintSticker and paintLabel work in plain body coordinates from 0,0. The
 * handles come after that turn is undone, because they turn their own positions with bodyToView.
 * Opacity, mirroring and clipping sit between save and restore so that they don't leak into the
 * next layer.
 */
#include "objects/text/FloatingShapeView.h"

#include "editor/textview/reach/TextViewColours.h"
#include "model/objects/FloatingObjectPalette.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/text/ShapeFigurePath.h"
#include "objects/text/ShapeHosting.h"
#include "widgets/stickers/EmojiStickerRenderer.h"

#include <QtGui/QPainter>
#include <QtGui/QTextOption>
#include <QtGui/QWindow>

using namespace ShapeGeometry;

namespace {

QColor selectionColor(const FloatingShapeView &view, const Rgb &accent)
{
    const ObjectViewColors colors{
        FloatingObjectColors::resolvedColor(view.record().customColorHex, view.record().colorTheme),
        accent, ObjectViewColors::NoteText{std::nullopt, std::nullopt}};
    return FloatingObjectPalette::forView(colors).selection.toQColor();
}

// Mirrors about the centre of a rectangle.
void mirror(QPainter &painter, const QRectF &about, bool horizontal, bool vertical)
{
    // Read from the last call up: move the centre to the origin, flip, move back. In a rectangle
    // from 0 to 100, x = 10 lands on 90.
    painter.translate(about.center());
    painter.scale(horizontal ? -1 : 1, vertical ? -1 : 1);
    painter.translate(-about.center());
}

} // namespace

void FloatingShapeView::paintObject(QPainter &painter)
{
    const Rgb color = shapeColor();
    const Size body = bodySize();
    // A stroke lies half on each side of its path, so an outline is drawn inward: with a line of 8
    // in a body 100 wide the path runs from 4 to 96 and the ink from 0 to 100.
    const double inset = m_record.filled ? 0 : m_record.lineWidth / 2;
    const QRectF figure =
        QRectF(0, 0, body.width, body.height).adjusted(inset, inset, -inset, -inset);
    if (figure.width() <= 0 || figure.height() <= 0)
        return;
    const double opacity = m_owner ? noteTextOpacity(m_owner->textView()) : 1;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(frameInWidget().topLeft());
    // Saved after the move to the frame's corner, so the restore before the handles drops the turn
    // but keeps that move.
    painter.save();
    const Point centre = viewCentre();
    painter.translate(centre.x, centre.y);
    painter.rotate(qRadiansToDegrees(m_rotation));
    painter.translate(-body.width / 2, -body.height / 2);

    if (!m_record.isInvisible) {
        painter.save();
        // Multiplied into the painter's own opacity, and undone before the selection is drawn,
        // which therefore doesn't fade with the note text.
        painter.setOpacity(painter.opacity() * opacity);
        if (isSticker())
            paintSticker(painter, body);
        else
            paintFigure(painter, body, color);
        painter.restore();
    }

    const QColor selection = selectionColor(*this, color);
    if (isSelected()) {
        // An invisible shape has painted nothing so far; the dashed outline shows where it is
        // while selected.
        if (m_record.isInvisible) {
            QPen dashed(color.withAlpha(0.4).toQColor(), 1);
            dashed.setDashPattern({4, 3});
            painter.setPen(dashed);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(ShapeFigurePath::path(m_record.kind, figure));
        }
        painter.setPen(QPen(selection, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(-2, -2, body.width + 4, body.height + 4), 3, 3);
    }
    painter.restore();
    if (isSelected())
        paintHandles(painter, body);
}

void FloatingShapeView::paintFigure(QPainter &painter, Size body, const Rgb &color)
{
    const double inset = m_record.filled ? 0 : m_record.lineWidth / 2;
    const QRectF figure =
        QRectF(0, 0, body.width, body.height).adjusted(inset, inset, -inset, -inset);
    const QPainterPath path = ShapeFigurePath::path(m_record.kind, figure);
    painter.save();
    if (m_record.isFlippedHorizontally || m_record.isFlippedVertically)
        mirror(painter, figure, m_record.isFlippedHorizontally, m_record.isFlippedVertically);
    if (m_record.filled) {
        painter.fillPath(path, color.toQColor());
    } else {
        QPen pen(color.toQColor(), m_record.lineWidth);
        pen.setJoinStyle(m_record.kind == FloatingShapeKind::arrow ? Qt::RoundJoin : Qt::MiterJoin);
        painter.strokePath(path, pen);
    }
    painter.restore();
    // The label never mirrors.
    paintLabel(painter, path, color);
}

void FloatingShapeView::paintSticker(QPainter &painter, Size body)
{
    const QRectF target(0, 0, body.width, body.height);
    // Used until a window handle gives the real pixel ratio.
    double scale = 2;
    if (const QWindow *window = windowHandle() ? windowHandle() : this->window()->windowHandle())
        scale = window->devicePixelRatio();
    // Asked for in device pixels on the longer side: a body of 60 by 40 at ratio 2 requests 120.
    const QImage image = EmojiStickerRenderer::stickerImage(
        m_record.text, m_record.stickerBorderEnabled, std::max(body.width, body.height) * scale);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    // Fits the image inside the body without stretching: 200 by 100 in a 50 by 50 body gives 0.25,
    // so 50 by 25 with 12.5 free above and below.
    const double f = std::min(target.height() / image.height(), target.width() / image.width());
    const QSizeF drawn(image.width() * f, image.height() * f);
    const QRectF placed(target.center().x() - drawn.width() / 2,
                        target.center().y() - drawn.height() / 2, drawn.width(), drawn.height());
    painter.save();
    if (m_record.isFlippedHorizontally || m_record.isFlippedVertically)
        mirror(painter, target, m_record.isFlippedHorizontally, m_record.isFlippedVertically);
    painter.drawImage(placed, image);
    painter.restore();
}

void FloatingShapeView::paintLabel(QPainter &painter, const QPainterPath &clip, const Rgb &color)
{
    const QString text = ShapeLabelLayout::displayText(m_record.text);
    const Rect rect = labelRect();
    // While editing, the editor widget shows the text, and painting it here too would double it.
    if (m_editingText || text.isEmpty() || rect.width() <= 1 || rect.height() <= 1)
        return;
    const QFont font = labelFontAt(fittedLabelPointSize(text, rect.size));
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    const QRectF measured = QFontMetricsF(font).boundingRect(
        QRectF(0, 0, std::max(rect.width(), 1.0), 1e6), Qt::AlignHCenter | Qt::TextWordWrap, text);
    // The text is centred by its measured height but kept within the label area; text 18.3 high
    // becomes 19 and starts 9.5 above the middle.
    const double height = std::min(std::ceil(measured.height()), rect.height());
    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(ShapeLabelLayout::labelColor(m_record.filled, color).toQColor());
    painter.drawText(QRectF(rect.minX(), rect.midY() - height / 2, rect.width(), height), text,
                     option);
    painter.restore();
}

void FloatingShapeView::paintHandles(QPainter &painter, Size body)
{
    const QColor selection = selectionColor(*this, shapeColor());
    const Point centre = viewCentre();
    painter.setPen(QPen(selection, 1.2));
    painter.setBrush(Qt::white);
    for (Corner corner : handleLookupOrder) {
        // The painter isn't turned here, so each corner is converted from body to view
        // coordinates.
        const Point p = bodyToView(cornerPoint(corner, body), body, m_rotation, centre);
        painter.drawEllipse(QPointF(p.x, p.y), 4.5, 4.5);
    }
    const Point top = bodyToView({body.width / 2, 0}, body, m_rotation, centre);
    const Point handle = bodyToView(rotationHandleCentre(body), body, m_rotation, centre);
    painter.setPen(QPen(selection, 1.5));
    painter.drawLine(QPointF(top.x, top.y), QPointF(handle.x, handle.y));
    const double radius = rotationHandleDiameter / 2;
    painter.drawEllipse(QPointF(handle.x, handle.y), radius, radius);
}
