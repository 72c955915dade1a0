/*
 * Paints the note view in a fixed stack: layers and keyword pills that lie behind the text, then
 * QTextEdit's own text, then swatches, reminder underlines, redaction boxes and the caret. The
 * area to repaint is first cut at the bottom of the embedded title band, and both painters and the
 * text pass keep to what is left.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/InlineHexColorSwatchController.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/TextCaret.h"
#include "editor/textview/layout/TextLayers.h"
#include "editor/title/EmbeddedTitleBand.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>

void MirvoTextView::paintEvent(QPaintEvent *event)
{
    const QRect dirty = event->rect();
    QRect below = dirty;
    if (const auto band = embeddedTitleBand().rect()) {
        // Nothing of the text is painted inside the title band; the paper shows there.
        const int bandBottom = int(std::ceil(band->bottom()));
        // QRect::bottom() is inclusive, hence the + 1: rows 0 to 29 against a band ending at 30
        // give 30 <= 30, so nothing is left to paint.
        if (dirty.bottom() + 1 <= bandBottom)
            return;
        below.setTop(std::max(dirty.top(), bandBottom));
    }
    {
        // This painter's scope ends before QTextEdit paints, since a widget takes only one active
        // painter at a time.
        QPainter painter(viewport());
        painter.setClipRect(below);
        for (const TextLayer layer :
             {TextLayer::BehindTextBoxBackdrops, TextLayer::ReminderAnchorHighlights})
            textLayers().paintLayer(layer, painter, dirty);
        keywordPills().drawKeywordPills(painter, dirty);
        for (const TextLayer layer :
             {TextLayer::KeywordPillBackgrounds, TextLayer::SmartCalcResultHighlights})
            textLayers().paintLayer(layer, painter, dirty);
    }
    QPaintEvent text(below);
    QTextEdit::paintEvent(&text);
    QPainter painter(viewport());
    painter.setClipRect(below);
    // Above the text, below the floating objects (child widgets paint after the view).
    if (inlineHexColorSwatchController)
        inlineHexColorSwatchController->paintSwatches(painter, dirty);
    textLayers().paintLayer(TextLayer::ReminderAnchorUnderlines, painter, dirty);
    redactionReveal().paintBlackoutBoxes(painter);
    redactionReveal().paintRevealedBlackoutFade(painter);
    caret().paintCaret(painter);
}
