/*
 * Turns keyword ranges into rectangles on the viewport, and hit tests and draws the pills from
 * them. Both paths start from a vertical stretch of the viewport, find the characters of the
 * blocks around it and go through the keywords that meet them. A keyword becomes one trimmed
 * rectangle per line of text, which PillRects then shapes for drawing or pads for hits. The
 * rectangles include the current scroll offset, so they hold until the view scrolls or its text is
 * laid out anew.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "editor/host/FloatingAccentColor.h"
#include "editor/textview/PillRects.h"
#include "model/inline/InlineKeywordRange.h"
#include "model/objects/FloatingObjectPalette.h"
#include "model/values/Rgb.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

namespace {

// A surrogate is half of a character and says nothing by itself, so it counts as text and ends the
// trimming.
bool isPillTrimmable(QChar c)
{
    return !c.isSurrogate() && TextCharacters::isWhitespaceOrNewline(c.unicode());
}

// How a pill is painted: blend is the accent's share in the fill colour, the two alphas are the
// opacity of fill and outline, and lineWidth is the outline's pen width.
struct PillLook
{
    double blend;
    double fillAlpha;
    double strokeAlpha;
    double lineWidth;
};

constexpr PillLook restingPill{0.11, 0.88, 0.18, 0.55};
constexpr PillLook hoveredPill{0.18, 0.94, 0.3, 0.8};

// Mixes each channel in a straight line: a base of 1.0 and an accent of 0.0 at fraction 0.11 give
// 0.89. The alpha of both inputs is ignored; the result takes the one passed in.
QColor pillBlend(const QColor &base, const QColor &accent, double fraction, double alpha)
{
    const auto mix = [fraction](double from, double to) {
        return from + (to - from) * fraction;
    };
    QColor blended = QColor::fromRgbF(float(mix(base.redF(), accent.redF())),
                                      float(mix(base.greenF(), accent.greenF())),
                                      float(mix(base.blueF(), accent.blueF())));
    blended.setAlphaF(float(alpha));
    return blended;
}

// The characters of the blocks around a viewport stretch: what may be drawn or hit there.
TextRange pillSearchRange(const QTextDocument &document, double top, double bottom, QPointF scroll)
{
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    // The layout works in document coordinates, hence the added scroll. A fuzzy hit gives the
    // nearest position for a point beside the text, and a miss of -1 becomes 0.
    const int first = std::max(layout->hitTest(QPointF(0, top) + scroll, Qt::FuzzyHit), 0);
    const int last = std::max(layout->hitTest(QPointF(0, bottom) + scroll, Qt::FuzzyHit), 0);
    QTextBlock from = document.findBlock(first);
    QTextBlock to = document.findBlock(last);
    // One more block on each side keeps text at the very edge of the stretch from being missed.
    if (from.previous().isValid())
        from = from.previous();
    if (to.next().isValid())
        to = to.next();
    const qsizetype start = from.isValid() ? from.position() : 0;
    // A block's length includes its separator, so the range ends where the next block starts.
    const qsizetype end = to.isValid() ? to.position() + to.length() : document.characterCount();
    return TextRange{start, end - start};
}

bool rangesMeet(const TextRange &a, const TextRange &b)
{
    // Ends are exclusive: 0 to 5 and 5 to 8 do not meet, while 0 to 5 and 4 to 8 do.
    return a.location < b.end() && b.location < a.end();
}

} // namespace

QList<QRectF> MirvoTextView::trimmedLineRects(const TextRange &range) const
{
    // Written as a subtraction so that location plus length can't overflow; a location past the
    // end makes the right side negative and is refused too.
    if (range.length < 1 || range.location < 0 || range.length > textLength() - range.location)
        return {};
    const QString text = string();
    const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QAbstractTextDocumentLayout *documentLayout = document()->documentLayout();
    QList<QRectF> rects;
    for (QTextBlock block = document()->findBlock(int(range.location));
         block.isValid() && block.position() < range.end(); block = block.next()) {
        // Asking for the block's rect lays a waiting block out.
        documentLayout->blockBoundingRect(block);
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const qsizetype blockStart = block.position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qsizetype lineStart = blockStart + line.textStart();
            // The part of the range on this line, in document positions: a range of 10 to 30 on a
            // line covering 20 to 45 gives 20 to 30. A line outside the range gives from >= to and
            // is skipped below.
            qsizetype from = std::max(range.location, lineStart);
            qsizetype to = std::min(range.end(), lineStart + line.textLength());
            // Trimming works line by line, so the space at a soft wrap does not widen the pill,
            // and a line with nothing but white space gets no rectangle.
            while (to > from && isPillTrimmable(text[to - 1]))
                --to;
            while (from < to && isPillTrimmable(text[from]))
                ++from;
            if (from >= to)
                continue;
            // The line wants positions counted from the start of its block. In right-to-left text
            // the first position lies at the larger x, which is why the smaller one becomes the
            // left edge and the width is an absolute value.
            const double left = line.cursorToX(int(from - blockStart));
            const double right = line.cursorToX(int(to - blockStart));
            const QRectF rect(std::min(left, right), line.y(), std::abs(right - left),
                              line.height());
            if (rect.width() > 0)
                rects.append(rect.translated(layout->position() + offset));
        }
    }
    return rects;
}

QList<QRectF> MirvoTextView::keywordPillRects(const TextRange &range) const
{
    QList<QRectF> rects = PillRects::pillRects(trimmedLineRects(range));
    // Drawn pills are 2 narrower at each end, so one 40 wide is painted 36 wide. Hit testing
    // starts from the line rectangles instead and does not see this inset.
    for (QRectF &rect : rects)
        rect.adjust(2, 0, -2, 0);
    return rects;
}

bool MirvoTextView::isKeywordRangeUnredacted(const TextRange &range) const
{
    // A range outside the text counts as redacted, so callers leave it alone; an empty one inside
    // has nothing to hide and passes.
    if (range.location < 0 || range.length > textLength() - range.location)
        return false;
    if (range.length <= 0)
        return true;
    bool redacted = false;
    TextFormats::forEachRun(*document(), range,
                            [&redacted](const TextRange &, const QTextCharFormat &format) {
                                // A single redacted run is enough to withhold the whole range.
                                redacted = redacted || TextFormats::isRedacted(format);
                            });
    return !redacted;
}

std::optional<InlineKeywordRange> MirvoTextView::keywordHit(const QPointF &viewportPoint) const
{
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Top and bottom are the same here, so the search covers the block at the pointer's height and
    // its neighbours.
    const TextRange near =
        pillSearchRange(*document(), viewportPoint.y(), viewportPoint.y(), scroll);
    const QList<InlineKeywordRange> keywords = inlineKeywordRangesAround(near);
    if (keywords.isEmpty())
        return std::nullopt;
    for (const InlineKeywordRange &keyword : keywords) {
        // The list may be the whole cache and not just the keywords nearby, so each is checked
        // before its lines are measured.
        if (!rangesMeet(keyword.range, near))
            continue;
        const QList<QRectF> rects = PillRects::paddedLineRects(trimmedLineRects(keyword.range));
        const bool inside = std::any_of(rects.cbegin(), rects.cend(), [&](const QRectF &rect) {
            return rect.contains(viewportPoint);
        });
        // The run check comes after the cheaper point test, and a redacted pill does not end the
        // search.
        if (inside && isKeywordRangeUnredacted(keyword.range))
            return keyword;
    }
    return std::nullopt;
}

void MirvoTextView::drawKeywordPills(QPainter &painter, const QRect &dirty) const
{
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const TextRange visible = pillSearchRange(*document(), dirty.top(), dirty.bottom(), scroll);
    const QList<InlineKeywordRange> keywords = inlineKeywordRangesAround(visible);
    if (keywords.isEmpty())
        return;
    const Rgb accent =
        FloatingObjectPalette::forRole(
            Rgb::fromQColor(floatingObjectAccentColor(*this)),
            notePaperColor() ? std::optional(Rgb::fromQColor(*notePaperColor())) : std::nullopt,
            std::nullopt)
            .accessory;
    const QColor accentColor = accent.toQColor();
    // The fill is mixed from the note's paper colour, or from the application's base colour when
    // the note has none, so a pill stays close to its background.
    const QColor base = notePaperColor().value_or(QApplication::palette().color(QPalette::Base));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const InlineKeywordRange &keyword : keywords) {
        if (!rangesMeet(keyword.range, visible))
            continue;
        // Compared by id, so all the ranges that share the hovered keyword's id light up together.
        const PillLook &look = hoveredInlineKeywordID() == keyword.id ? hoveredPill : restingPill;
        QColor stroke = accentColor;
        stroke.setAlphaF(float(look.strokeAlpha));
        for (const QRectF &rect : keywordPillRects(keyword.range)) {
            if (!rect.intersects(dirty))
                continue;
            // Half the height rounds the ends fully up to a height of 14: 12 gives a radius of 6,
            // while 20 is capped at 7.
            const double radius = std::min(rect.height() * 0.5, 7.0);
            QPainterPath shape;
            shape.addRoundedRect(rect, radius, radius);
            painter.fillPath(shape, pillBlend(base, accentColor, look.blend, look.fillAlpha));
            painter.setPen(QPen(stroke, look.lineWidth));
            painter.drawPath(shape);
        }
    }
    painter.restore();
}
