#include "editor/formatting/NoteTextColours.h"

#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "model/values/Rgb.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QHash>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <utility>

namespace {

quint32 rgbaKey(const QColor &colour)
{
    const Rgb rgb = Rgb::fromQColor(colour);
    return quint32(channelByte(rgb.red)) << 24 | quint32(channelByte(rgb.green)) << 16 |
           quint32(channelByte(rgb.blue)) << 8 | quint32(channelByte(rgb.alpha));
}

// Walks the code points in place: it runs for every grapheme recoloured.
bool containsVisibleCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!TextCharacters::isWhitespaceOrNewline(c))
            return true;
    }
    return false;
}

bool isVisibleUnit(QChar unit)
{
    return !unit.isSurrogate() && !TextCharacters::isWhitespaceOrNewline(unit.unicode());
}

// Graphemes never span a line break, so a recolouring starts and ends at whole lines.
TextRange wholeLinesAround(const QString &text, const TextRange &span)
{
    const qsizetype location = std::min(span.location, text.size());
    const qsizetype from = location > 0 ? text.lastIndexOf(u'\n', location - 1) + 1 : 0;
    const qsizetype newline = text.indexOf(u'\n', std::min(span.end(), text.size()));
    const qsizetype to = newline < 0 ? text.size() : newline + 1;
    return TextRange{from, to - from};
}

} // namespace

void NoteTextColours::noteRainbowEdit(int position, int removed, int added)
{
    if (m_recolouringRainbow || !m_rainbowSettledPalette)
        return;
    if (!m_rainbowDirty) {
        m_rainbowDirty = TextRange{position, added};
        return;
    }
    // The span edited before moves with this edit; a span inside what was removed shrinks to
    // where the removal was.
    const qsizetype oldFrom = m_rainbowDirty->location;
    const qsizetype oldTo = m_rainbowDirty->end();
    const auto shifted = [&](qsizetype at) {
        if (at >= position + removed)
            return at + added - removed;
        return std::min<qsizetype>(at, position);
    };
    const qsizetype from = std::min<qsizetype>(shifted(oldFrom), position);
    const qsizetype to = std::max<qsizetype>(shifted(oldTo), position + added);
    m_rainbowDirty = TextRange{from, to - from};
}

// The palette slot of the last visible grapheme before `position`: -1 when there is none, and
// nothing when that grapheme holds no usable slot (the text was never coloured whole).
std::optional<qsizetype> NoteTextColours::rainbowIndexBefore(const QString &text,
                                                             qsizetype position) const
{
    qsizetype at = position - 1;
    while (at >= 0 && !isVisibleUnit(text.at(at)) && !text.at(at).isLowSurrogate())
        --at;
    if (at < 0)
        return -1;
    std::optional<qint64> stored;
    TextFormats::forEachRun(*m_view.document(), TextRange{at, 1},
                            [&stored](const TextRange &, const QTextCharFormat &format) {
                                stored = TextFormats::integer(format, TextAttribute::Rainbow);
                            });
    if (!stored || *stored < 0 || *stored >= rainbowColors->size())
        return std::nullopt;
    return qsizetype(*stored);
}

void NoteTextColours::applyRainbowPalette()
{
    if (!rainbowColors || rainbowColors->isEmpty())
        return;
    const QList<QColor> &palette = *rainbowColors;
    const qsizetype count = palette.size();
    const QString text = m_view.string();
    const std::optional<TextRange> dirty = std::exchange(m_rainbowDirty, std::nullopt);
    if (text.isEmpty()) {
        m_rainbowSettledPalette = palette;
        QTextCharFormat typing = m_view.typingAttributes().format();
        typing.setForeground(palette.first());
        m_view.typingAttributes().setSanitized(typing);
        return;
    }

    // Since the last whole pass with this palette every grapheme holds its slot and colour, so
    // only the lines edited since need a walk; the cycle resumes from the grapheme before them.
    TextRange span{0, text.size()};
    qsizetype last = -1;
    bool hasIndices = true;
    const bool settled = m_rainbowSettledPalette == palette;
    std::optional<qsizetype> resumeFrom;
    if (settled && dirty)
        resumeFrom = rainbowIndexBefore(text, wholeLinesAround(text, *dirty).location);
    if (resumeFrom) {
        span = wholeLinesAround(text, *dirty);
        last = *resumeFrom;
    } else if (settled && !dirty) {
        span = TextRange{text.size(), 0};
    }

    QHash<quint32, qsizetype> indexOfKey;
    QList<quint32> paletteKeys;
    for (qsizetype i = 0; i < count; ++i) {
        paletteKeys.append(rgbaKey(palette.at(i)));
        indexOfKey.insert(paletteKeys.last(), i);
    }

    // Each run's stored slot and colour key, read once: the walk below visits every grapheme.
    struct Piece
    {
        TextRange range;
        std::optional<qint64> stored;
        std::optional<quint32> colourKey;
    };
    QList<Piece> pieces;
    if (span.location == 0 && span.length == text.size())
        hasIndices = false;
    TextFormats::forEachRun(
        *m_view.document(), span, [&](const TextRange &run, const QTextCharFormat &format) {
            const std::optional<qint64> stored =
                TextFormats::integer(format, TextAttribute::Rainbow);
            hasIndices = hasIndices || TextFormats::has(format, TextAttribute::Rainbow);
            const auto current = TextFormats::foreground(format);
            pieces.append({run, stored, current ? std::optional(rgbaKey(*current)) : std::nullopt});
        });

    // Only what differs is written, so typing one character restyles one character.
    QList<std::pair<TextRange, qsizetype>> changes;
    const QString walked = text.mid(span.location, span.length);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, walked);
    qsizetype pieceIndex = 0;
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0;
         start = end, end = graphemes.toNextBoundary()) {
        const qsizetype at = span.location + start;
        while (pieceIndex + 1 < pieces.size() && pieces.at(pieceIndex).range.end() <= at)
            ++pieceIndex;
        const Piece &piece = pieces.at(pieceIndex);
        qsizetype index;
        if (piece.stored && *piece.stored >= 0 && *piece.stored < count) {
            index = *piece.stored;
        } else if (!hasIndices && piece.colourKey && indexOfKey.contains(*piece.colourKey)) {
            // Text coloured from the palette before slots existed keeps its colours.
            index = indexOfKey.value(*piece.colourKey);
        } else {
            index = (last + 1) % count;
        }
        if (piece.stored != index || piece.colourKey != paletteKeys.at(index)) {
            const TextRange range{at, end - start};
            if (!changes.isEmpty() && changes.last().second == index &&
                changes.last().first.end() == at)
                changes.last().first.length += range.length;
            else
                changes.append({range, index});
        }
        // White space takes the next colour without moving the cycle on.
        if (containsVisibleCharacter(QStringView(walked).mid(start, end - start)))
            last = index;
    }
    if (!changes.isEmpty()) {
        const MirvoTextView::ProgrammaticChange change(m_view);
        const QScopedValueRollback recolouring(m_recolouringRainbow, true);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        for (const auto &[range, index] : changes) {
            m_view.restyleRuns(cursor, range, [&palette, index](QTextCharFormat &format) {
                format.setForeground(palette.at(index));
                TextFormats::set(format, TextAttribute::Rainbow, qint64(index));
            });
        }
        cursor.endEditBlock();
    }
    m_rainbowSettledPalette = palette;

    // Typing goes on from the last visible grapheme of the whole text.
    if (span.length == 0 || span.end() < text.size())
        last = rainbowIndexBefore(text, text.size()).value_or(last);
    QTextCharFormat typing = m_view.typingAttributes().format();
    typing.setForeground(palette.at((last + 1) % count));
    m_view.typingAttributes().setSanitized(typing);
}
