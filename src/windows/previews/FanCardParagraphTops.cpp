/*
 * Measures where the paragraphs of a card's text start by laying it out in a temporary document
 * with the note's own layout class. Paint device, margin, width, content and exclusion bands are
 * all in place before the layout is finished, and only then are the offsets read.
 */
#include "windows/previews/FanCardParagraphTops.h"

#include "editor/textview/layout/NoteDocumentLayout.h"
#include "model/previews/PreviewText.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "platform/desktop/PointPaintDevice.h"

#include <QtGui/QTextDocument>

namespace FanCardText {

std::optional<QList<double>> paragraphTops(const AttributedText &text, const QList<Rect> &bands,
                                           double width, double yOffset)
{
    // Written as a negation so that a width that is not a number is refused too.
    if (text.isEmpty() || !(width > 1))
        return std::nullopt;
    QTextDocument document;
    auto *layout = new NoteDocumentLayout(&document);
    document.setDocumentLayout(layout);
    // Measured in points, as the note's own view measures.
    layout->setPaintDevice(&PointPaintDevice::shared());
    // Qt gives a document a margin by default, which would shift the tops and narrow the column.
    document.setDocumentMargin(0);
    document.setTextWidth(width);
    TextDocumentBridge::setContent(document, text);
    QList<QRectF> exclusions;
    exclusions.reserve(bands.size());
    for (const Rect &band : bands)
        exclusions.append(band.toQRectF());
    layout->setExclusionBands(exclusions);
    layout->finishLayout();
    std::optional<QList<double>> tops = PreviewText::previewParagraphOffsets(&document, {}, true);
    if (tops) {
        // A paragraph at 30 with a yOffset of 12 is reported at 42.
        for (double &top : *tops)
            top += yOffset;
    }
    return tops;
}

} // namespace FanCardText
