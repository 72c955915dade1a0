#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/InlineHexColorSwatchController.h"
#include "editor/formatting/TextFormats.h"
#include "model/values/text/TextCharacters.h"
#include "editor/inline/KeywordPills.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollBar>

namespace {

// The redacted run without the white space and line breaks at its ends; inner ones stay.
std::optional<TextRange> trimmedBlackoutRange(const QString &text, const TextRange &range)
{
    if (range.length < 1 || range.end() > text.size())
        return std::nullopt;
    qsizetype first = range.location;
    qsizetype last = range.end();
    while (first < last && TextCharacters::isWhitespaceOrNewline(text.at(first).unicode()))
        ++first;
    while (last > first && TextCharacters::isWhitespaceOrNewline(text.at(last - 1).unicode()))
        --last;
    if (first == last)
        return std::nullopt;
    return TextRange{first, last - first};
}

} // namespace

void MirvoTextView::setLayerPainter(TextLayer layer, LayerPainter painter)
{
    if (painter)
        m_layerPainters[layer] = std::move(painter);
    else
        m_layerPainters.erase(layer);
    viewport()->update();
}

void MirvoTextView::paintLayer(TextLayer layer, QPainter &painter, const QRect &dirty) const
{
    const auto found = m_layerPainters.find(layer);
    if (found == m_layerPainters.end())
        return;
    painter.save();
    found->second(painter, dirty);
    painter.restore();
}

void MirvoTextView::paintEvent(QPaintEvent *event)
{
    const QRect dirty = event->rect();
    QRect below = dirty;
    if (const auto band = titleBand()) {
        // Nothing of the text is painted inside the title band; the paper shows there.
        const int bandBottom = int(std::ceil(band->bottom()));
        if (dirty.bottom() + 1 <= bandBottom)
            return;
        below.setTop(std::max(dirty.top(), bandBottom));
    }
    {
        QPainter painter(viewport());
        painter.setClipRect(below);
        for (const TextLayer layer :
             {TextLayer::BehindTextBoxBackdrops, TextLayer::ReminderAnchorHighlights})
            paintLayer(layer, painter, dirty);
        keywordPills().drawKeywordPills(painter, dirty);
        for (const TextLayer layer :
             {TextLayer::KeywordPillBackgrounds, TextLayer::SmartCalcResultHighlights})
            paintLayer(layer, painter, dirty);
    }
    QPaintEvent text(below);
    QTextEdit::paintEvent(&text);
    QPainter painter(viewport());
    painter.setClipRect(below);
    // Above the text, below the floating objects (child widgets paint after the view).
    if (inlineHexColorSwatchController)
        inlineHexColorSwatchController->paintSwatches(painter, dirty);
    paintLayer(TextLayer::ReminderAnchorUnderlines, painter, dirty);
    paintBlackoutBoxes(painter);
    paintRevealedBlackoutFade(painter);
    paintCaret(painter);
}

QList<QRectF> MirvoTextView::rangeRects(const TextRange &range) const
{
    QList<QRectF> rects;
    const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    for (QTextBlock block = document()->findBlock(int(range.location));
         block.isValid() && block.position() < range.end(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const qsizetype blockStart = block.position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qsizetype lineStart = blockStart + line.textStart();
            const qsizetype from = std::max(range.location, lineStart);
            const qsizetype to = std::min(range.end(), lineStart + line.textLength());
            if (from >= to)
                continue;
            const double left = line.cursorToX(int(from - blockStart));
            const double right = line.cursorToX(int(to - blockStart));
            rects.append(
                QRectF(std::min(left, right), line.y(), std::abs(right - left), line.height())
                    .translated(layout->position() + offset));
        }
    }
    return rects;
}

void MirvoTextView::paintBlackoutBoxes(QPainter &painter) const
{
    const qsizetype length = textLength();
    if (length == 0)
        return;
    // Only the blocks the paint reaches, widened to whole redacted runs: a long note is never
    // walked through on every paint.
    const QRectF painted =
        (painter.hasClipping() ? painter.clipBoundingRect() : QRectF(viewport()->rect()))
            .translated(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QAbstractTextDocumentLayout *layout = document()->documentLayout();
    const QTextBlock firstBlock =
        document()->findBlock(std::max(layout->hitTest(painted.topLeft(), Qt::FuzzyHit), 0));
    const QTextBlock lastBlock =
        document()->findBlock(std::max(layout->hitTest(painted.bottomRight(), Qt::FuzzyHit), 0));
    qsizetype start = firstBlock.isValid() ? firstBlock.position() : 0;
    qsizetype end = lastBlock.isValid()
                        ? std::min<qsizetype>(lastBlock.position() + lastBlock.length(), length)
                        : length;
    const auto redactedAt = [this](qsizetype index) {
        return TextFormats::has(TextFormats::formatAt(*document(), index), TextAttribute::Blackout);
    };
    while (start > 0 && redactedAt(start - 1))
        start = document()->findBlock(int(start - 1)).position();
    while (end < length && redactedAt(end)) {
        const QTextBlock block = document()->findBlock(int(end));
        end = std::min<qsizetype>(block.position() + block.length(), length);
    }

    const TextRange selection = selectedRange();
    const QColor selectionColour = palette().color(QPalette::Highlight);
    QColor fill = m_textColor;
    fill.setAlphaF(1);
    std::optional<TextRange> run;
    const auto paintRun = [&](const TextRange &redacted) {
        if (m_reveal.range == redacted)
            return;
        auto trimmed = trimmedBlackoutRange(string(redacted), TextRange{0, redacted.length});
        if (!trimmed)
            return;
        trimmed->location += redacted.location;
        const bool selected = selection.length > 0 && selection.location < trimmed->end() &&
                              trimmed->location < selection.end();
        for (const QRectF &rect : rangeRects(*trimmed)) {
            if (!(rect.width() > 0 && rect.height() > 0))
                continue;
            painter.fillRect(rect, fill);
            if (selected) {
                const QRectF inset = rect.adjusted(0.5, 0.5, -0.5, -0.5);
                QColor tint = selectionColour;
                tint.setAlphaF(0.35);
                painter.fillRect(inset, tint);
                painter.setPen(QPen(selectionColour, 1.5));
                painter.drawRect(inset);
            }
        }
    };
    TextFormats::forEachRun(
        *document(), TextRange{start, end - start},
        [&](const TextRange &piece, const QTextCharFormat &format) {
            if (TextFormats::has(format, TextAttribute::Blackout)) {
                run = run ? TextRange{run->location, piece.end() - run->location} : piece;
                return;
            }
            if (run)
                paintRun(*run);
            run.reset();
        });
    if (run)
        paintRun(*run);
}

void MirvoTextView::paintRevealedBlackoutFade(QPainter &painter) const
{
    if (!m_reveal.range)
        return;
    const double now = systemUptime();
    double alpha = 0;
    if (m_reveal.revealStart)
        alpha = 1 - std::min(1.0, (now - *m_reveal.revealStart) / RevealState::revealDuration);
    else if (m_reveal.fadeStart)
        alpha = std::min(1.0, (now - *m_reveal.fadeStart) / RevealState::fadeDuration);
    if (!(alpha > 0))
        return;
    const auto trimmed = trimmedBlackoutRange(string(), *m_reveal.range);
    if (!trimmed)
        return;
    QColor fill = m_textColor;
    fill.setAlphaF(alpha);
    for (const QRectF &rect : rangeRects(*trimmed)) {
        if (rect.width() > 0 && rect.height() > 0)
            painter.fillRect(rect, fill);
    }
}
