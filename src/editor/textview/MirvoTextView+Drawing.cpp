#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/InlineHexColorSwatchController.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/TextCaret.h"
#include "editor/textview/TextLayers.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollBar>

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
            m_textLayers->paintLayer(layer, painter, dirty);
        keywordPills().drawKeywordPills(painter, dirty);
        for (const TextLayer layer :
             {TextLayer::KeywordPillBackgrounds, TextLayer::SmartCalcResultHighlights})
            m_textLayers->paintLayer(layer, painter, dirty);
    }
    QPaintEvent text(below);
    QTextEdit::paintEvent(&text);
    QPainter painter(viewport());
    painter.setClipRect(below);
    // Above the text, below the floating objects (child widgets paint after the view).
    if (inlineHexColorSwatchController)
        inlineHexColorSwatchController->paintSwatches(painter, dirty);
    m_textLayers->paintLayer(TextLayer::ReminderAnchorUnderlines, painter, dirty);
    m_redactionReveal->paintBlackoutBoxes(painter);
    m_redactionReveal->paintRevealedBlackoutFade(painter);
    m_caret->paintCaret(painter);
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
