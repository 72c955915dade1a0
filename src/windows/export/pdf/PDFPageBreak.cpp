/*
 * Finds where a note's view can be cut into pages without slicing through text lines or objects.
 * pdfPageBreakSource() gathers what must not be cut, pdfPageBreak() moves one proposed cut
 * upwards, and pdfPageSlices() walks down the view asking for such a cut at each page end that
 * leaves more below. Everything passed between them is in the view's coordinates; only
 * pageBreakLineAt() works in the document's.
 */
#include "windows/export/pdf/PDFPageBreak.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <algorithm>

namespace {

// A page keeps at least this much when a line or object is moved to the next one.
constexpr double pdfMinimumPageContent = 120;
// Objects at least a page tall are cut wherever the page ends.
constexpr double pdfUnmovableObjectHeight = 1100;

// Document coordinates to the view's own: the viewport's place in the view, less the scroll.
double pageBreakDocumentOffset(const QTextEdit &view)
{
    // With the viewport at the view's top and scrolled by 300, document y 500 is at 200 in the
    // view.
    return view.viewport()->geometry().top() - view.verticalScrollBar()->value();
}

std::optional<std::pair<double, double>> pageBreakLineAt(const QTextDocument &document, double y)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    // A fuzzy hit gives the nearest position even when y lies between lines or past the text, so
    // the line found need not contain y; pdfPageBreak() checks that itself.
    const int position = layout->hitTest(QPointF(1, y), Qt::FuzzyHit);
    if (position < 0)
        return std::nullopt;
    const QTextBlock block = document.findBlock(position);
    const QTextLayout *textLayout = block.layout();
    if (!block.isValid() || !textLayout || textLayout->lineCount() == 0)
        return std::nullopt;
    const QPointF blockTop = layout->blockBoundingRect(block).topLeft();
    // Lines are looked up by position within the block, not within the document.
    QTextLine line = textLayout->lineForTextPosition(position - block.position());
    if (!line.isValid())
        line = textLayout->lineAt(textLayout->lineCount() - 1);
    // A line's rectangle is relative to its block, so the block's corner is added.
    const QRectF rect = line.rect().translated(blockTop);
    return std::pair(rect.top(), rect.bottom());
}

} // namespace

double pdfPageBreak(const PDFPageBreakSource &source, double proposed, double pageStart)
{
    // Measured from the page's start: a page starting at 1100 can be shortened only to a cut below
    // 1220.
    const double floor = pageStart + pdfMinimumPageContent;
    double y = proposed;
    double candidate = proposed;
    // Repeats because moving above an object can land the cut inside a line, and the other way
    // round. From 1100, a line at 1090 to 1110 moves the cut to 1090, and a frame at 900 to 1095
    // then moves it to 900; the next pass changes nothing and ends. Each further pass starts from
    // a higher cut, so the loop cannot circle.
    for (;;) {
        candidate = y;
        if (source.lineAt) {
            // Strictly inside only: a cut exactly on a line's edge splits nothing and stays.
            if (const auto line = source.lineAt(y); line && y > line->first && y < line->second)
                candidate = line->first;
        }
        for (const QRectF &frame : source.objectFrames) {
            if (frame.height() <= 0 || frame.height() >= pdfUnmovableObjectHeight)
                continue;
            if (frame.top() < candidate && frame.bottom() > candidate)
                candidate = std::min(frame.top(), candidate);
        }
        if (candidate == y || candidate <= floor)
            break;
        y = candidate;
    }
    // All or nothing: once the cut has climbed to the floor or past it, the original proposal is
    // used, even if an earlier pass had found a cut that still fitted.
    return candidate > floor ? candidate : proposed;
}

PDFPageBreakSource pdfPageBreakSource(const QTextEdit &view)
{
    PDFPageBreakSource source;
    const QTextDocument *document = view.document();
    const double offset = pageBreakDocumentOffset(view);
    if (document && !document->isEmpty()) {
        // Holds the document's pointer and the offset of this moment, so the source is good only
        // while the document lives and the view is not scrolled.
        source.lineAt = [document, offset](double y) -> std::optional<std::pair<double, double>> {
            const auto line = pageBreakLineAt(*document, y - offset);
            if (!line)
                return std::nullopt;
            return std::pair(line->first + offset, line->second + offset);
        };
    }
    // Objects are children of the viewport; the scroll bars and the viewport itself are not.
    const QWidget *viewport = view.viewport();
    for (const QObject *child : viewport->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        // Tests for being hidden explicitly, so objects still count when the view itself is not on
        // screen.
        if (widget && !widget->isHidden())
            source.objectFrames.append(
                QRectF(widget->geometry()).translated(viewport->geometry().topLeft()));
    }
    return source;
}

double pdfContentBottom(const QTextEdit &view, double objectsBottom)
{
    const QTextDocument *document = view.document();
    if (!document)
        return view.height();
    const QTextBlock last = document->lastBlock();
    const double textBottom = document->documentLayout()->blockBoundingRect(last).bottom() +
                              pageBreakDocumentOffset(view);
    return std::max(textBottom, objectsBottom);
}

QList<std::pair<double, double>>
pdfPageSlices(double totalHeight, double contentBottom, double pageHeight,
              const std::function<double(double proposed, double pageStart)> &pageBreak)
{
    QList<std::pair<double, double>> slices;
    double top = 0;
    do {
        // The first slice is made even when the content is empty; later ones need content below
        // their top.
        if (top != 0 && top >= contentBottom)
            break;
        // A view 2500 tall with pages of 1100 and no moved cuts gives slices of 1100, 1100 and
        // 300. If the content ends at 2100, the third, starting at 2200, is not made.
        double height = std::min(totalHeight - top, pageHeight);
        if (top + height < totalHeight && pageBreak)
            height = pageBreak(top + height, top) - top;
        // A break that moved nowhere useful still has to advance, or the pages never end.
        if (!(height > 0))
            height = std::min(totalHeight - top, pageHeight);
        slices.append({top, height});
        // The next page starts exactly at this cut, so a line moved off this page opens the next
        // one.
        top += height;
    } while (totalHeight > top);
    return slices;
}
