/*
 * Paints the preview card of a block into an off-screen image. The card's rounded surface is
 * filled first and then becomes the clip; the title and the lines follow from top to bottom, with
 * y carrying the next free height. All positions are in the card's own units, and the image's
 * device pixel ratio turns them into pixels.
 */
#include "objects/code/MonospaceCodeBlockFaceRenderer.h"

#include "objects/code/CodeBlockCardGeometry.h"
#include "platform/desktop/Fonts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double faceInset = 12;
constexpr double faceTopPadding = 10;
constexpr double faceHeaderHeight = 18;
constexpr double faceCornerRadius = 10;
// A text block's title row is taller: its lines start this much lower.
constexpr double textBlockHeaderExtra = 30.5;

} // namespace

QImage MonospaceCodeBlockFaceRenderer::render(const CodeBlockFaceInputs &inputs, QSizeF size,
                                              double scale) const
{
    const QSize pixels = pixelSize(size, scale);
    // Written as a negation so that a NaN scale is turned away too, which a test for scale <= 0
    // would let through.
    if (pixels.isEmpty() || !(scale > 0))
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels; clearing it keeps the area outside the rounded corners
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A capped face draws the card's top-left part; the card's own corners stay where they are.
    const QRectF card(QPointF(0, 0), size);
    QPainterPath surface;
    surface.addRoundedRect(card, faceCornerRadius, faceCornerRadius);
    painter.fillPath(surface, background(inputs));
    painter.setClipPath(surface);

    const QColor text = foreground(inputs);
    // Never negative: a card 200 wide leaves 176 for text, one narrower than 24 leaves 0.
    const double width = std::max(size.width() - 2 * faceInset, 0.0);
    double y = faceTopPadding;
    if (!inputs.hidesTitle) {
        QString title = inputs.snippet.title.value_or(QString()).trimmed();
        if (title.isEmpty())
            title = inputs.isTextBlock()
                        ? QCoreApplication::translate("CodeBlockFace", "Untitled")
                        : inputs.resolvedLanguage.value_or(
                              QCoreApplication::translate("CodeBlockFace", "Code"));
        painter.setFont(Fonts::system(12, QFont::DemiBold));
        painter.setPen(text);
        const QString shown =
            painter.fontMetrics().elidedText(title, Qt::ElideRight, int(std::floor(width)));
        painter.drawText(QRectF(faceInset, faceTopPadding - 3, width, faceHeaderHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    // Added even when the title is hidden, so lines start at the same height either way: 10 + 18 =
    // 28 for code, 58.5 for a text block.
    y += faceHeaderHeight + (inputs.isTextBlock() ? textBlockHeaderExtra : 0);

    const QStringList lines = inputs.isTextBlock()
                                  ? inputs.snippet.code.split(u'\n').mid(0, inputs.maxPreviewLines)
                                  : inputs.previewLines;
    painter.setFont(Fonts::monospaced(13));
    painter.setPen(text);
    const QFontMetricsF metrics(painter.font());
    const double lineHeight = CodeBlockCardGeometry::previewLineHeight;
    for (const QString &line : lines) {
        // Stops below the card's edge, or where a row would begin past the pixel limit.
        if (y > size.height() || y * scale > CodeBlockFaceRenderer::maximumSidePixels)
            break;
        const QString shown = metrics.elidedText(
            QString(line).replace(u'\t', QStringLiteral("    ")), Qt::ElideRight, width);
        // drawText takes a baseline, so the font's height is centred in the row first: a row of 20
        // with height 16 and ascent 12 puts the baseline at y + 14.
        painter.drawText(
            QPointF(faceInset, y + metrics.ascent() + (lineHeight - metrics.height()) / 2), shown);
        y += lineHeight;
    }
    return image;
}
