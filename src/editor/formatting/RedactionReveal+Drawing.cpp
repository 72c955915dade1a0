/*
 * Two paint passes draw redaction as filled rectangles over the text; neither changes the document
 * or the reveal. The first covers the redacted runs near the painted area with opaque boxes and
 * skips the run being revealed, which it recognises by its exact range. The second draws that one
 * run's box, with an opacity worked out from the clock and the start times kept in m_reveal. Both
 * trim white space from a run's ends and take the box colour from the view's text colour.
 */
#include "editor/formatting/RedactionReveal.h"

#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/TextGeometry.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QScrollBar>

namespace {

// The redacted run without the white space and line breaks at its ends; inner ones stay.
std::optional<TextRange> trimmedBlackoutRange(const QString &text, const TextRange &range)
{
    // An empty range, or one that passes the text's end, gives nothing, which keeps the at() calls
    // below in bounds. For "  ab " and the range {0, 5}, first stops at 2 and last at 4, so the
    // result is {2, 2}.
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

void RedactionReveal::paintBlackoutBoxes(QPainter &painter) const
{
    const qsizetype length = m_view.textLength();
    if (length == 0)
        return;
    // Only the blocks the paint reaches, widened to whole redacted runs: a long note is never
    // walked through on every paint.
    const QRectF painted =
        (painter.hasClipping() ? painter.clipBoundingRect() : QRectF(m_view.viewport()->rect()))
            .translated(m_view.horizontalScrollBar()->value(), m_view.verticalScrollBar()->value());
    // The layout is asked in document coordinates, hence the scroll offsets added above. hitTest
    // gives -1 when it finds no position; raised to 0, that means the first block.
    const QAbstractTextDocumentLayout *layout = m_view.document()->documentLayout();
    const QTextBlock firstBlock =
        m_view.document()->findBlock(std::max(layout->hitTest(painted.topLeft(), Qt::FuzzyHit), 0));
    const QTextBlock lastBlock = m_view.document()->findBlock(
        std::max(layout->hitTest(painted.bottomRight(), Qt::FuzzyHit), 0));
    qsizetype start = firstBlock.isValid() ? firstBlock.position() : 0;
    // A block's length counts its paragraph separator, so the last block's end can lie past the
    // text and is cut to it.
    qsizetype end = lastBlock.isValid()
                        ? std::min<qsizetype>(lastBlock.position() + lastBlock.length(), length)
                        : length;
    const auto redactedAt = [this](qsizetype index) {
        return TextFormats::has(TextFormats::formatAt(*m_view.document(), index),
                                TextAttribute::Blackout);
    };
    // Each step moves back to the start of the block before, so the loop ends at 0 at the latest.
    // A run cut short here would no longer equal m_reveal.range, and its box would be painted over
    // the revealed words.
    while (start > 0 && redactedAt(start - 1))
        start = m_view.document()->findBlock(int(start - 1)).position();
    while (end < length && redactedAt(end)) {
        const QTextBlock block = m_view.document()->findBlock(int(end));
        end = std::min<qsizetype>(block.position() + block.length(), length);
    }

    const TextRange selection = m_view.selectedRange();
    const QColor selectionColour = m_view.palette().color(QPalette::Highlight);
    QColor fill = m_view.textColor();
    // A translucent text colour would let the redacted words show through the box.
    fill.setAlphaF(1);
    std::optional<TextRange> run;
    const auto paintRun = [&](const TextRange &redacted) {
        if (m_reveal.range == redacted)
            return;
        // Only the run's own text is passed, so the trimmed range counts from the run's start and
        // is moved to document positions below: a run {40, 6} with one leading space gives {1, 5},
        // then {41, 5}.
        auto trimmed = trimmedBlackoutRange(m_view.string(redacted), TextRange{0, redacted.length});
        if (!trimmed)
            return;
        trimmed->location += redacted.location;
        const bool selected = selection.length > 0 && selection.location < trimmed->end() &&
                              trimmed->location < selection.end();
        for (const QRectF &rect : m_view.textGeometry().rangeRects(*trimmed)) {
            if (!(rect.width() > 0 && rect.height() > 0))
                continue;
            painter.fillRect(rect, fill);
            if (selected) {
                // The stroke is centred on the rectangle's edge, so a pen 1.5 wide reaches 0.75 to
                // either side; the inset of 0.5 leaves 0.25 of it outside the box.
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
        *m_view.document(), TextRange{start, end - start},
        [&](const TextRange &piece, const QTextCharFormat &format) {
            if (TextFormats::has(format, TextAttribute::Blackout)) {
                // Pieces also break where other formatting changes, so neighbours are joined
                // before painting: {4, 3} followed by {7, 2} becomes {4, 5}.
                run = run ? TextRange{run->location, piece.end() - run->location} : piece;
                return;
            }
            if (run)
                paintRun(*run);
            run.reset();
        });
    // A run that reaches the end of the range has no plain piece after it to have it painted.
    if (run)
        paintRun(*run);
}

void RedactionReveal::paintRevealedBlackoutFade(QPainter &painter) const
{
    if (!m_reveal.range)
        return;
    const double now = m_view.systemUptime();
    double alpha = 0;
    // The box is half opaque 0.11 seconds into the reveal. Between reveal and fade neither start
    // time is set, so alpha stays 0 and nothing is drawn.
    if (m_reveal.revealStart)
        alpha = 1 - std::min(1.0, (now - *m_reveal.revealStart) / RevealState::revealDuration);
    else if (m_reveal.fadeStart)
        alpha = std::min(1.0, (now - *m_reveal.fadeStart) / RevealState::fadeDuration);
    if (!(alpha > 0))
        return;
    const auto trimmed = trimmedBlackoutRange(m_view.string(), *m_reveal.range);
    if (!trimmed)
        return;
    QColor fill = m_view.textColor();
    fill.setAlphaF(alpha);
    for (const QRectF &rect : m_view.textGeometry().rangeRects(*trimmed)) {
        if (rect.width() > 0 && rect.height() > 0)
            painter.fillRect(rect, fill);
    }
}
