/*
 * Draws the keyword pills of the viewport and finds the one under a point. Both paths turn a
 * vertical stretch of the viewport into a character range, ask for the keywords around it, and
 * then drop those that do not meet it, because the answer may hold the whole document's keywords.
 * Line rectangles from the text geometry are compared with viewport points and the dirty rectangle
 * as they are; the scroll offset is added just for the layout's hit test.
 */
#include "editor/inline/KeywordPills.h"

#include "editor/formatting/TextFormats.h"
#include "editor/host/FloatingAccentColor.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/PillRects.h"
#include "editor/textview/layout/TextGeometry.h"
#include "editor/textview/TextViewCursor.h"
#include "model/inline/InlineKeywordRange.h"
#include "model/objects/FloatingObjectPalette.h"
#include "model/values/Rgb.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

namespace {

// `blend` is the accent's share in the fill, mixed into the paper colour; the two alphas are
// applied to the fill and the outline separately.
struct PillLook
{
    double blend;
    double fillAlpha;
    double strokeAlpha;
    double lineWidth;
};

constexpr PillLook restingPill{0.11, 0.88, 0.18, 0.55};
constexpr PillLook hoveredPill{0.18, 0.94, 0.3, 0.8};

// Moves each channel from the base towards the accent: a base of 1.0 and an accent of 0.0 at
// fraction 0.11 give 0.89. The alpha comes from the argument, not from either colour.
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
    // The layout works in document coordinates, hence the scroll offset. A hit test that finds
    // nothing answers -1, which becomes the first character.
    const int first = std::max(layout->hitTest(QPointF(0, top) + scroll, Qt::FuzzyHit), 0);
    const int last = std::max(layout->hitTest(QPointF(0, bottom) + scroll, Qt::FuzzyHit), 0);
    QTextBlock from = document.findBlock(first);
    QTextBlock to = document.findBlock(last);
    // One more block on each side keeps a pill whose padded rectangle reaches over the edge of its
    // block.
    if (from.previous().isValid())
        from = from.previous();
    if (to.next().isValid())
        to = to.next();
    const qsizetype start = from.isValid() ? from.position() : 0;
    // A block's length counts its closing separator, so the end can lie one past the text;
    // `inlineKeywordRangesAround` cuts it to the text's length.
    const qsizetype end = to.isValid() ? to.position() + to.length() : document.characterCount();
    return TextRange{start, end - start};
}

// Ranges are half open, so neighbours do not meet: 0 to 3 and 3 to 5 share no character.
bool rangesMeet(const TextRange &a, const TextRange &b)
{
    return a.location < b.end() && b.location < a.end();
}

} // namespace

QList<QRectF> KeywordPills::keywordPillRects(const TextRange &range) const
{
    // Drawn pills are 4 narrower than these rectangles, 40 becoming 36; `keywordHit` tests the
    // padded line rectangles instead.
    QList<QRectF> rects = PillRects::pillRects(m_view.textGeometry().trimmedLineRects(range));
    for (QRectF &rect : rects)
        rect.adjust(2, 0, -2, 0);
    return rects;
}

bool KeywordPills::isKeywordRangeUnredacted(const TextRange &range) const
{
    // Comparing with what is left after the start avoids a sum that could overflow. A range
    // outside the text counts as not unredacted, an empty one inside it as unredacted.
    if (range.location < 0 || range.length > m_view.textLength() - range.location)
        return false;
    if (range.length <= 0)
        return true;
    bool redacted = false;
    TextFormats::forEachRun(*m_view.document(), range,
                            [&redacted](const TextRange &, const QTextCharFormat &format) {
                                redacted = redacted || TextFormats::isRedacted(format);
                            });
    return !redacted;
}

std::optional<InlineKeywordRange> KeywordPills::keywordHit(const QPointF &viewportPoint) const
{
    const QPointF scroll(m_view.horizontalScrollBar()->value(),
                         m_view.verticalScrollBar()->value());
    // The same height serves as top and bottom, so just the blocks around the point are searched.
    const TextRange near =
        pillSearchRange(*m_view.document(), viewportPoint.y(), viewportPoint.y(), scroll);
    const QList<InlineKeywordRange> keywords = inlineKeywordRangesAround(near);
    if (keywords.isEmpty())
        return std::nullopt;
    for (const InlineKeywordRange &keyword : keywords) {
        if (!rangesMeet(keyword.range, near))
            continue;
        const QList<QRectF> rects =
            PillRects::paddedLineRects(m_view.textGeometry().trimmedLineRects(keyword.range));
        const bool inside = std::any_of(rects.cbegin(), rects.cend(), [&](const QRectF &rect) {
            return rect.contains(viewportPoint);
        });
        // One redacted character is enough to keep a pill from answering the pointer; the search
        // then goes on with the next keyword.
        if (inside && isKeywordRangeUnredacted(keyword.range))
            return keyword;
    }
    return std::nullopt;
}

void KeywordPills::drawKeywordPills(QPainter &painter, const QRect &dirty) const
{
    const QPointF scroll(m_view.horizontalScrollBar()->value(),
                         m_view.verticalScrollBar()->value());
    const TextRange visible =
        pillSearchRange(*m_view.document(), dirty.top(), dirty.bottom(), scroll);
    const QList<InlineKeywordRange> keywords = inlineKeywordRangesAround(visible);
    if (keywords.isEmpty())
        return;
    const Rgb accent =
        FloatingObjectPalette::forRole(
            Rgb::fromQColor(floatingObjectAccentColor(m_view)),
            m_view.notePaperColor() ? std::optional(Rgb::fromQColor(*m_view.notePaperColor()))
                                    : std::nullopt,
            std::nullopt)
            .accessory;
    const QColor accentColor = accent.toQColor();
    // Without a paper colour of the note's own, the fill is mixed from the application palette's
    // base colour.
    const QColor base =
        m_view.notePaperColor().value_or(QApplication::palette().color(QPalette::Base));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const InlineKeywordRange &keyword : keywords) {
        if (!rangesMeet(keyword.range, visible))
            continue;
        const PillLook &look = m_view.pointerCursor().hoveredInlineKeywordID() == keyword.id
                                   ? hoveredPill
                                   : restingPill;
        QColor stroke = accentColor;
        stroke.setAlphaF(float(look.strokeAlpha));
        // A keyword with several line rectangles gets one rounded shape for each, all in the same
        // look.
        for (const QRectF &rect : keywordPillRects(keyword.range)) {
            if (!rect.intersects(dirty))
                continue;
            // Half the height gives round ends up to a radius of 7: a height of 12 gives 6, a
            // height of 20 stays at 7.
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
