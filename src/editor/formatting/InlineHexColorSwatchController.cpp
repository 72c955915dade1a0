/*
 * Scans the text for colour codes, keeps those without redacted characters, and asks the layout
 * for extra room before each code that doesn't start a line. Edits don't scan directly: they post
 * one refresh, which replaces the tokens and room widths and repaints only when something differs.
 * Painting reads the tokens left by the last refresh and works out each square's place from the
 * current layout and scroll position, so no square positions are stored.
 */
#include "editor/formatting/InlineHexColorSwatchController.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "platform/desktop/PointPaintDevice.h"
#include "editor/formatting/TextFormats.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollBar>
#include <cmath>

namespace {

// One redacted run anywhere in the range is enough, even if the rest of the code is readable.
bool codeIsRedacted(const QTextDocument &document, const TextRange &range)
{
    bool redacted = false;
    TextFormats::forEachRun(document, range,
                            [&redacted](const TextRange &, const QTextCharFormat &format) {
                                redacted = redacted || TextFormats::isRedacted(format);
                            });
    return redacted;
}

} // namespace

InlineHexColorSwatchController::InlineHexColorSwatchController(MirvoTextView &view)
    : QObject(&view), m_view(view)
{
    // Qt sends contentsChange for format changes as well as for text, so redacting a code without
    // editing it also leads to a new scan.
    connect(view.document(), &QTextDocument::contentsChange, this, [this] { scheduleRefresh(); });
}

InlineHexColorSwatchController &InlineHexColorSwatchController::ensure(MirvoTextView &view)
{
    if (!view.inlineHexColorSwatchController) {
        view.inlineHexColorSwatchController = new InlineHexColorSwatchController(view);
        // The first call scans at once, so tokens and room are ready when it returns, without
        // waiting for an edit.
        view.inlineHexColorSwatchController->refresh();
    }
    return *view.inlineHexColorSwatchController;
}

void InlineHexColorSwatchController::scheduleRefresh()
{
    // The first edit sets the flag and posts; further edits before the post runs find it set and
    // return. Ten edits in a row cost one scan.
    if (std::exchange(m_refreshPending, true))
        return;
    m_view.scheduler().post(this, [this] {
        // Cleared before the scan, so that a change arriving during it can post another.
        m_refreshPending = false;
        refresh();
    });
}

double InlineHexColorSwatchController::swatchSize(qsizetype index) const
{
    const QTextDocument &document = *m_view.document();
    // An index outside the text, such as one at its very end, is measured with the base font.
    const QFont font = index >= 0 && index < m_view.textLength()
                           ? TextFormats::font(TextFormats::formatAt(document, index),
                                               m_view.baseFont(), m_view.baseFontSize())
                           : m_view.baseFont();
    // Most codes share a few fonts: each is measured once.
    const QString key = font.key();
    auto size = m_swatchSizes.constFind(key);
    if (size == m_swatchSizes.cend()) {
        const double capHeight = QFontMetricsF(font, &PointPaintDevice::shared()).capHeight();
        // Rounding comes before the limits: a cap height of 12.6 gives 13, 8.4 gives 8 and then
        // 10, and 19 gives 16.
        size = m_swatchSizes.insert(
            key, std::clamp(std::round(capHeight), minimumSwatchSize, maximumSwatchSize));
    }
    return *size;
}

void InlineHexColorSwatchController::refresh()
{
    const QString text = m_view.string();
    QList<InlineHexColorToken> tokens = InlineHexColorToken::scan(text);
    // A redacted code shows nothing: its square would give its colour away.
    tokens.removeIf([this](const InlineHexColorToken &token) {
        return codeIsRedacted(*m_view.document(), token.range);
    });
    QList<Reservation> reservations;
    for (const InlineHexColorToken &token : tokens) {
        const qsizetype hash = token.range.location;
        // A code that starts a line has nothing before it to widen.
        if (hash == 0 || text[hash - 1] == u'\n' || text[hash - 1] == u'\r')
            continue;
        // The room covers the square and the gap behind it: a square of 12 with a gap of 5 widens
        // the character by 17.
        reservations.append({TextRange{hash - 1, 1}, swatchSize(hash) + swatchGap});
    }
    // Compared before the new tokens are moved in. Reservations are compared too, because a font
    // change alters the widths while the tokens stay equal.
    const bool unchanged = tokens == m_tokens && reservations == m_reservations;
    m_tokens = std::move(tokens);
    if (unchanged)
        return;
    m_reservations = std::move(reservations);
    QList<NoteDocumentLayout::CharacterRoom> room;
    room.reserve(m_reservations.size());
    for (const Reservation &reservation : m_reservations)
        room.append({reservation.range.location, reservation.width});
    m_view.noteLayout()->setCharacterRoom(room);
    m_view.viewport()->update();
}

// Drops squares and room together, so no gap is left in the text where a square stood. The
// measured sizes stay, since they depend on the font alone.
void InlineHexColorSwatchController::clear()
{
    m_tokens.clear();
    m_reservations.clear();
    m_view.noteLayout()->setCharacterRoom({});
    m_view.viewport()->update();
}

std::optional<QRectF>
InlineHexColorSwatchController::swatchRect(const InlineHexColorToken &token) const
{
    const QTextDocument &document = *m_view.document();
    const qsizetype hash = token.range.location;
    const QTextBlock block = document.findBlock(int(hash));
    if (!block.isValid())
        return std::nullopt;
    // The result is dropped: the call is made so that the layout has dealt with this block before
    // its lines are read.
    document.documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    const int inBlock = int(hash - block.position());
    const QTextLine line = layout ? layout->lineForTextPosition(inBlock) : QTextLine();
    if (!line.isValid())
        return std::nullopt;
    const double size = swatchSize(hash);
    // Layout positions are in document coordinates; taking off the scroll values turns them into
    // viewport coordinates.
    const QPointF origin = layout->position() - QPointF(m_view.horizontalScrollBar()->value(),
                                                        m_view.verticalScrollBar()->value());
    const double hashLeft = origin.x() + line.cursorToX(inBlock);
    const double middle = origin.y() + line.y() + (line.ascent() + line.descent()) / 2;
    // With the "#" at 40, a gap of 5 and a size of 12, the square runs from 23 to 35. Near the
    // left edge it is held at 2 and may then come closer to the code than the gap.
    const QRectF square(std::max(2.0, hashLeft - swatchGap - size), middle - size / 2, size, size);
    // Grows to whole pixels, so the result can be slightly larger than the measured size.
    return QRectF(square.toAlignedRect());
}

void InlineHexColorSwatchController::paintSwatches(QPainter &painter, const QRect &dirty) const
{
    if (m_tokens.isEmpty())
        return;
    const QAbstractTextDocumentLayout *layout = m_view.document()->documentLayout();
    const QPointF scroll(m_view.horizontalScrollBar()->value(),
                         m_view.verticalScrollBar()->value());
    // The search reaches 40 beyond the dirty area above and below, so codes on lines near its
    // edges are tried as well; the exact test against the area follows for each square.
    const qsizetype first =
        std::max(layout->hitTest(QPointF(0, dirty.top() - 40) + scroll, Qt::FuzzyHit), 0);
    const int lastHit =
        layout->hitTest(QPointF(dirty.right(), dirty.bottom() + 40) + scroll, Qt::FuzzyHit);
    // A miss below gives a negative hit, which is taken as the end of the text.
    const qsizetype last = lastHit < 0 ? m_view.textLength() : lastHit;
    const QTextBlock firstBlock = m_view.document()->findBlock(int(first));
    // Starts at the paragraph's beginning, so codes earlier in the same paragraph as the hit are
    // tried too.
    const qsizetype from = firstBlock.isValid() ? firstBlock.position() : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The binary search needs the tokens in text order. It skips those that end at or before the
    // starting position.
    auto it = std::lower_bound(m_tokens.cbegin(), m_tokens.cend(), from,
                               [](const InlineHexColorToken &token, qsizetype position) {
                                   return token.range.end() <= position;
                               });
    for (; it != m_tokens.cend() && it->range.location <= last + 1; ++it) {
        const std::optional<QRectF> rect = swatchRect(*it);
        if (!rect || !rect->intersects(dirty))
            continue;
        const Rgb fill = InlineHexColorToken::swatchColor(it->hex);
        // The corner radius grows with the square up to 4: a side of 12 gives 3.36, a side of 16
        // is held to 4.
        const double rx = std::min(rect->width() * 0.28, 4.0);
        const double ry = std::min(rect->height() * 0.28, 4.0);
        QPainterPath shape;
        // The half pixel inset keeps the outline, 1 wide and centred on the path, inside the
        // square's rectangle.
        shape.addRoundedRect(rect->adjusted(0.5, 0.5, -0.5, -0.5), rx, ry);
        painter.fillPath(shape, fill.toQColor());
        painter.setPen(QPen(InlineHexColorToken::swatchOutline(fill).toQColor(), 1));
        painter.drawPath(shape);
    }
    painter.restore();
}
