/*
 * Paints the small card face of a code or text block into an image. Colours and rectangles are
 * worked out first; then the layers go on from back to front: card fill, title row, preview, fade,
 * hint, tint and border. Code is drawn row by row without wrapping, while text goes through a
 * temporary QTextDocument that wraps and aligns it. The renderer keeps no state between calls, so
 * the result follows from the arguments and the fonts.
 */
#include "objects/code/CompactCodeBlockFaceRenderer.h"

#include "objects/code/CodeBlockCardGeometry.h"
#include "objects/code/CodeBlockFace.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>

namespace {

using namespace CodeBlockFace;

QColor qcolor(const Rgb &rgb)
{
    return rgb.toQColor();
}

QTextCharFormat formatOf(const StyledRun &run, const QFont &base)
{
    QTextCharFormat format;
    // A run with its own family gets size 13, the same as the base font of the text preview.
    QFont font = run.family.isEmpty() ? base : Fonts::sized(QFont(run.family), 13);
    font.setBold(run.bold);
    font.setItalic(run.italic);
    font.setUnderline(run.underline);
    font.setStrikeOut(run.strikethrough);
    format.setFont(font);
    format.setForeground(qcolor(run.color));
    if (run.background)
        format.setBackground(qcolor(*run.background));
    return format;
}

// One line, never wrapped: its runs until the width is used up, the last one cut with an
// ellipsis.
void drawCodeLine(QPainter &painter, const QList<StyledRun> &runs, const QFont &font, QPointF origin,
                  double width)
{
    // The painter must already have `font` set, since widths are measured with it but drawText()
    // uses the painter's. Of a run's style, only its colour is used here.
    const QFontMetricsF metrics(font);
    double x = origin.x();
    const double right = origin.x() + width;
    for (const StyledRun &run : runs) {
        // A tab becomes four spaces wherever it stands, so the measured width matches what is
        // drawn.
        const QString text = QString(run.text).replace(u'\t', QStringLiteral("    "));
        const double advance = metrics.horizontalAdvance(text);
        painter.setPen(qcolor(run.color));
        if (x + advance <= right) {
            painter.drawText(QPointF(x, origin.y() + metrics.ascent()), text);
            x += advance;
            continue;
        }
        // With a width of 100 and runs of 60 and 70, the first fits and the second is cut to the
        // remaining 40. If nothing fits in what is left, a bare ellipsis still shows that the line
        // goes on. Later runs are dropped.
        const QString cut = metrics.elidedText(text, Qt::ElideRight, right - x);
        painter.drawText(QPointF(x, origin.y() + metrics.ascent()),
                         cut.isEmpty() ? QStringLiteral("\u2026") : cut);
        return;
    }
}

// The text preview as a document the width of the preview; only its first `lines` lines are
// drawn.
void drawTextPreview(QPainter &painter, const QList<StyledRun> &runs, Alignment alignment,
                     const QRectF &area, int lines)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(Fonts::system(13));
    QTextOption option = document.defaultTextOption();
    option.setAlignment(alignment == Alignment::trailing ? Qt::AlignRight
                        : alignment == Alignment::center ? Qt::AlignHCenter
                                                         : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setTextWidth(area.width());
    QTextCursor cursor(&document);
    const QFont base = Fonts::system(13);
    // A line separator becomes a newline, which insertText() turns into a new block.
    for (const StyledRun &run : runs)
        cursor.insertText(QString(run.text).replace(QChar(0x2028), u'\n'), formatOf(run, base));

    // Counts wrapped lines, not paragraphs. With `lines` at 3 and two paragraphs of two lines
    // each, `bottom` ends at the first line of the second paragraph.
    double bottom = 0;
    int seen = 0;
    for (QTextBlock block = document.begin(); block.isValid() && seen < lines;
         block = block.next()) {
        const QTextLayout *textLayout = block.layout();
        const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
        for (int i = 0; i < textLayout->lineCount() && seen < lines; ++i, ++seen)
            bottom = blockRect.top() + textLayout->lineAt(i).rect().bottom();
    }
    painter.save();
    painter.translate(area.topLeft());
    // Cutting at the bottom of the last counted line keeps the top of the next one from showing,
    // even when the area has room left.
    const QRectF clip(0, 0, area.width(), std::min(bottom, area.height()));
    painter.setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace

QImage CompactCodeBlockFaceRenderer::render(const CodeBlockFaceInputs &inputs, QSizeF size,
                                            double scale) const
{
    const QSize pixels = pixelSize(size, scale);
    // The negated test also rejects a scale that is not a number.
    if (pixels.isEmpty() || !(scale > 0))
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // Set before the painter starts, so that all drawing below is in logical units and `scale`
    // only affects sharpness.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const Colors colors = CodeBlockFace::colors(inputs);
    const double lineHeight = CodeBlockCardGeometry::previewLineHeight;
    const bool text = inputs.isTextBlock();
    // Rows drawn past the image's edge are skipped, which keeps a capped face cheap.
    const double visibleHeight = std::min(size.height(), maximumSidePixels / scale);
    const int rows = text ? 0 : int(inputs.previewLines.size());
    const Layout parts = layout(inputs, size.width(), size.height(), rows * lineHeight - 1);

    QPainterPath card;
    card.addRoundedRect(parts.card, cornerRadius, cornerRadius);
    painter.fillPath(card, qcolor(colors.cardFill));
    painter.save();
    // The rounded clip trims the title row, preview and fade at the card's corners. It is lifted
    // before the tint and border.
    painter.setClipPath(card);

    // The title line is read without a check of its own, so the layout must supply it whenever it
    // supplies a title row.
    if (parts.titleRow) {
        painter.fillRect(*parts.titleRow, qcolor(colors.titleFill));
        painter.fillRect(*parts.titleLine, qcolor(colors.border));
        const QString title = inputs.snippet.title && !inputs.snippet.title->isEmpty()
                                  ? *inputs.snippet.title
                                  : QCoreApplication::translate("CodeBlockFace", "Untitled");
        // A hidden title leaves the row's fill and line in place; only the words are left out.
        if (!inputs.hidesTitle) {
            const QFont font = Fonts::system(12, QFont::DemiBold);
            painter.setFont(font);
            painter.setPen(qcolor(colors.text));
            const QRectF row = parts.titleRow->adjusted(sideInset, 0, -sideInset, 0);
            painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetricsF(font).elidedText(title, Qt::ElideRight, row.width()));
        }
    }

    painter.save();
    // Reaching down by bottomInset lets a partly visible row run on below the preview area. The
    // intersection keeps it within the card.
    painter.setClipRect(parts.preview.adjusted(0, 0, 0, bottomInset), Qt::IntersectClip);
    if (text) {
        // Without a rich preview, the snippet's code is shown as plain styled text with leading
        // alignment.
        const auto rich = richPreview(inputs, colors);
        drawTextPreview(painter,
                        rich ? rich->runs : styledLine(inputs, colors, inputs.snippet.code),
                        rich ? rich->alignment : Alignment::leading, parts.preview,
                        inputs.maxPreviewLines);
    } else {
        const QFont font = Fonts::monospaced(13);
        painter.setFont(font);
        double y = parts.preview.top();
        for (const QString &line : inputs.previewLines) {
            // Rows go downwards, so the first one past the limit ends the loop. A row that starts
            // above it is still drawn and cut by the clip.
            if (y > std::min(parts.preview.bottom(), visibleHeight))
                break;
            drawCodeLine(painter, styledLine(inputs, colors, line), font,
                         QPointF(parts.preview.left(), y), parts.preview.width());
            y += lineHeight;
        }
    }
    painter.restore();

    if (parts.fade) {
        QLinearGradient gradient(parts.fade->topLeft(), parts.fade->bottomLeft());
        // Both stops use the card's fill and differ only in alpha, so the text fades into the card
        // without a change of hue. The hint is drawn afterwards and stays unfaded.
        gradient.setColorAt(0, qcolor(colors.cardFill.withAlpha(0)));
        gradient.setColorAt(1, qcolor(colors.cardFill));
        painter.fillRect(*parts.fade, gradient);
    }

    const QFont hintFont = Fonts::system(10, QFont::Medium);
    painter.setFont(hintFont);
    painter.setPen(qcolor(colors.hint));
    painter.drawText(parts.hint, Qt::AlignLeft | Qt::AlignVCenter,
                     text ? QCoreApplication::translate("CodeBlockFace", "Show text\u2026")
                          : QCoreApplication::translate("CodeBlockFace", "Show code\u2026"));
    painter.restore();

    // The tint covers the finished content, text included; the border comes after it and keeps its
    // own colour.
    painter.fillPath(card, qcolor(colors.tint));
    painter.setPen(QPen(qcolor(colors.border), borderWidth));
    painter.setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so insetting by half its width keeps it all inside the
    // card: a width of 2 needs an inset of 1.
    const double half = borderWidth / 2;
    painter.drawRoundedRect(parts.card.adjusted(half, half, -half, -half), cornerRadius,
                            cornerRadius);
    return image;
}
