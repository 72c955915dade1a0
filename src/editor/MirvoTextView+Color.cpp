/*
 * Recolours a note's text and repaints what depends on its colours. Note-wide recolouring first
 * walks the text to collect the ranges that must change, then restyles them in one edit block
 * marked as a programmatic change. The typing format is updated separately, so that the next
 * character matches even when the note is empty. The opacity, paper, caret and find bar setters
 * compare with the stored value and skip the repaint or signal when nothing visible changed.
 * findBarTheme() builds the theme on demand from the stored colours and their fallbacks.
 */
#include "editor/MirvoTextView.h"

#include "editor/FindBarTheme.h"
#include "editor/MirvoTextViewScopes.h"
#include "editor/TextColorPanel.h"
#include "editor/TextFormats.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/StickyColor.h"
#include "model/values/Rgb.h"
#include "model/values/TextCharacters.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtCore/QHash>
#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

constexpr double channelTolerance = 3.0 / 255;

// Alpha is left out, so a colour still matches after the note's opacity has changed it. Red values
// of 100 and 102 out of 255 match, 100 and 105 do not.
bool near(const Rgb &a, const Rgb &b)
{
    return std::abs(a.red - b.red) <= channelTolerance &&
           std::abs(a.green - b.green) <= channelTolerance &&
           std::abs(a.blue - b.blue) <= channelTolerance;
}

// The colour a run takes when the note's text colour changes: nothing means it follows the
// note's colour; a colour the user chose keeps its hue and takes the note's opacity.
std::optional<QColor> resolveRunTextColor(const std::optional<QColor> &current, const QColor &note,
                                          const std::optional<QColor> &previous,
                                          bool keepCustomColors, const QPalette &palette)
{
    if (!current || !keepCustomColors)
        return std::nullopt;
    const Rgb colour = Rgb::fromQColor(*current);
    // A run in one of the view's palette text colours counts as uncoloured and goes back to
    // following the note.
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::PlaceholderText, QPalette::ButtonText,
          QPalette::BrightText}) {
        if (near(colour, Rgb::fromQColor(palette.color(role))))
            return std::nullopt;
    }
    // Runs painted in the note's former colour move on with it instead of being taken for a custom
    // choice.
    if (previous && near(colour, Rgb::fromQColor(*previous)))
        return std::nullopt;
    // Stock text colours are not custom either; they match by exact hex or within the tolerance.
    const auto &stock = StickyPalette::paletteTextColorComponents();
    if (StickyPalette::paletteTextColorHexes().contains(colour.hex()) ||
        std::any_of(stock.cbegin(), stock.cend(),
                    [&colour](const Rgb &c) { return near(colour, c); }))
        return std::nullopt;
    QColor kept = *current;
    // An opaque red run in a note whose colour has alpha 0.5 becomes red at 0.5.
    kept.setAlphaF(note.alphaF());
    return kept;
}

std::optional<QColor> foregroundOf(const QTextCharFormat &format)
{
    // Without this check a format with no brush would read as black, the colour of a default
    // QBrush, and pass for coloured text.
    if (!format.hasProperty(QTextFormat::ForegroundBrush) ||
        format.foreground().style() == Qt::NoBrush)
        return std::nullopt;
    return format.foreground().color();
}

void setForeground(QTextCharFormat &format, const std::optional<QColor> &colour)
{
    if (colour)
        format.setForeground(*colour);
    else
        TextFormats::remove(format, TextAttribute::ForegroundColor);
    // Underlines and strikethroughs take the same colour.
    if (format.hasProperty(QTextFormat::TextUnderlineColor)) {
        // Only a line colour already present is changed; without one the line follows the text
        // anyway.
        if (colour)
            format.setUnderlineColor(*colour);
        else
            TextFormats::remove(format, TextAttribute::UnderlineColor);
    }
    if (TextFormats::has(format, TextAttribute::StrikethroughColor)) {
        if (colour)
            TextFormats::set(format, TextAttribute::StrikethroughColor, Rgb::fromQColor(*colour));
        else
            TextFormats::remove(format, TextAttribute::StrikethroughColor);
    }
}

quint32 rgbaKey(const QColor &colour)
{
    const Rgb rgb = Rgb::fromQColor(colour);
    // Red takes the highest byte and alpha the lowest, so opaque red is 0xFF0000FF. Unlike near(),
    // the key counts alpha and allows no tolerance.
    return quint32(channelByte(rgb.red)) << 24 | quint32(channelByte(rgb.green)) << 16 |
           quint32(channelByte(rgb.blue)) << 8 | quint32(channelByte(rgb.alpha));
}

// Walks the code points in place: it runs for every character of rainbow text on each change.
bool containsVisibleCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is judged as one code point and its second half skipped; a lone
        // surrogate is judged by itself.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!TextCharacters::isWhitespaceOrNewline(c))
            return true;
    }
    return false;
}

} // namespace

void MirvoTextView::applyNoteTextColor(const QColor &color, const std::optional<QColor> &previous,
                                       bool keepCustomColors)
{
    // Copied before setTextColor() below, so that runs are compared with the colours the view had
    // until now.
    const QPalette before = palette();
    QTextCharFormat typing = typingAttributes();
    setForeground(typing, resolveRunTextColor(foregroundOf(typing), color, previous,
                                              keepCustomColors, before));
    // Text without a colour of its own follows the view's.
    setTextColor(color);
    // Collected first and written afterwards, so the runs are not restyled while they are being
    // walked.
    QList<std::pair<TextRange, std::optional<QColor>>> changes;
    const auto coloured = [](const QTextCharFormat &format) {
        return foregroundOf(format).has_value();
    };
    if (TextFormats::mayHoldCharFormat(*document(), coloured)) {
        TextFormats::forEachRun(
            *document(), TextRange{0, textLength()},
            [&](const TextRange &run, const QTextCharFormat &format) {
                const auto current = foregroundOf(format);
                if (!current)
                    return;
                const auto resolved =
                    resolveRunTextColor(current, color, previous, keepCustomColors, before);
                // A custom colour already at the note's opacity resolves to itself and is not
                // written again.
                if (resolved != current)
                    changes.append({run, resolved});
            });
    }
    if (!changes.isEmpty()) {
        const ProgrammaticChange change(*this);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        for (const auto &[run, resolved] : changes)
            restyleRuns(cursor, run,
                        [&resolved](QTextCharFormat &format) { setForeground(format, resolved); });
        cursor.endEditBlock();
    }
    // Put back last, because setTextColor() and the restyling both come after the typing format
    // was read.
    setSanitizedTypingAttributes(typing);
    viewport()->update();
    refreshObjectOutlines();
}

void MirvoTextView::refreshObjectOutlines()
{
    for (FloatingObjectView *view : allFloatingObjectViews())
        if (auto *outlined = dynamic_cast<FloatingObjectOutlining *>(view))
            outlined->refreshOutline();
}

// Gives every grapheme a palette index: its stored one if valid, else one matched by colour, else
// the next in the cycle. With three colours and plain text "a bc", a takes 0, the space and b take
// 1, c takes 2, and typing goes on with 0.
void MirvoTextView::applyRainbowPalette()
{
    // Leaving on an empty palette also keeps the remainders by count below from dividing by zero.
    if (!rainbowColors || rainbowColors->isEmpty())
        return;
    const QList<QColor> &palette = *rainbowColors;
    const qsizetype count = palette.size();
    const QString text = string();
    // Empty text has no pieces to look up in the walk, so only the typing format gets the first
    // colour.
    if (text.isEmpty()) {
        QTextCharFormat typing = typingAttributes();
        typing.setForeground(palette.first());
        setSanitizedTypingAttributes(typing);
        return;
    }
    QHash<quint32, qsizetype> indexOfKey;
    // When the palette repeats a colour, the later index replaces the earlier one in the lookup.
    for (qsizetype i = 0; i < count; ++i)
        indexOfKey.insert(rgbaKey(palette.at(i)), i);

    // Each run's stored index and colour key, read once: the walk below visits every character.
    struct Piece
    {
        TextRange range;
        std::optional<qint64> stored;
        std::optional<quint32> colourKey;
    };
    QList<Piece> pieces;
    bool hasIndices = false;
    TextFormats::forEachRun(
        *document(), TextRange{0, text.size()},
        [&](const TextRange &run, const QTextCharFormat &format) {
            const std::optional<qint64> stored =
                TextFormats::integer(format, TextAttribute::Rainbow);
            // A single index anywhere turns off matching by colour for the whole text, so this has
            // to be settled before the second walk starts.
            hasIndices = hasIndices || TextFormats::has(format, TextAttribute::Rainbow);
            const auto current = foregroundOf(format);
            pieces.append({run, stored, current ? std::optional(rgbaKey(*current)) : std::nullopt});
        });
    QList<quint32> paletteKeys;
    for (const QColor &colour : palette)
        paletteKeys.append(rgbaKey(colour));

    // Only what differs is written, so typing one character restyles one character.
    QList<std::pair<TextRange, qsizetype>> changes;
    qsizetype last = -1;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    qsizetype pieceIndex = 0;
    // The finder returns -1 past the last boundary, which ends the loop. Going by grapheme keeps a
    // letter and its combining marks in one colour.
    for (qsizetype end = graphemes.toNextBoundary(); end > 0;
         start = end, end = graphemes.toNextBoundary()) {
        // Pieces and graphemes both run in text order, so the position only moves forward. A
        // grapheme is judged by the piece it starts in: with a piece covering 0 to 3, a start of 3
        // moves to the next.
        while (pieceIndex + 1 < pieces.size() && pieces.at(pieceIndex).range.end() <= start)
            ++pieceIndex;
        const Piece &piece = pieces.at(pieceIndex);
        const auto stored = piece.stored;
        const auto current = piece.colourKey;
        qsizetype index;
        // An index beyond a shorter palette falls through to the cycle: after going from five
        // colours to three, a stored 4 is replaced while a stored 2 stays.
        if (stored && *stored >= 0 && *stored < count) {
            index = *stored;
        } else if (!hasIndices && current && indexOfKey.contains(*current)) {
            // Text coloured from the palette before indices existed keeps its colours.
            index = indexOfKey.value(*current);
        } else {
            index = (last + 1) % count;
        }
        // The colour is compared as well as the index, so text with valid indices is repainted
        // when the palette's colours change.
        if (stored != index || current != paletteKeys.at(index)) {
            const TextRange range{start, end - start};
            // Touching ranges with the same index become one: in "a bc" the space and b are
            // written together as a range of length 2.
            if (!changes.isEmpty() && changes.last().second == index &&
                changes.last().first.end() == start)
                changes.last().first.length += range.length;
            else
                changes.append({range, index});
        }
        // White space takes the next colour without moving the cycle on.
        if (containsVisibleCharacter(QStringView(text).mid(start, end - start)))
            last = index;
    }
    if (!changes.isEmpty()) {
        const ProgrammaticChange change(*this);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        for (const auto &[range, index] : changes) {
            restyleRuns(cursor, range, [&palette, index](QTextCharFormat &format) {
                format.setForeground(palette.at(index));
                TextFormats::set(format, TextAttribute::Rainbow, qint64(index));
            });
        }
        cursor.endEditBlock();
    }
    QTextCharFormat typing = typingAttributes();
    // Continues from the last visible grapheme; with white space alone, last is still -1 and this
    // gives index 0.
    typing.setForeground(palette.at((last + 1) % count));
    setSanitizedTypingAttributes(typing);
}

void MirvoTextView::applyTextColor(const QColor &color)
{
    const TextRange range = formattingTargetRange();
    // Without a usable range the colour applies only to what is typed next.
    if (!isUsableRange(range)) {
        QTextCharFormat typing = typingAttributes();
        typing.setForeground(color);
        setSanitizedTypingAttributes(typing);
        return;
    }
    performFormattingEdit(range, tr("Change Color"),
                          [&color](QTextCharFormat &format) { setForeground(format, color); });
}

void MirvoTextView::showColorPanel()
{
    TextColorPanel::open(*this);
}

void MirvoTextView::handleColorPanelChange(const QColor &color)
{
    // An invalid colour changes no text and does not reach the observer.
    if (!color.isValid())
        return;
    applyTextColor(color);
    notifyMutationObserver();
}

void MirvoTextView::setNoteTextOpacity(double opacity)
{
    // Compared before the stored value is overwritten. A step from 0.5 to 0.5005 is kept but
    // repaints nothing.
    const bool visible = std::abs(opacity - m_noteTextOpacity) > 0.001;
    m_noteTextOpacity = opacity;
    if (!visible)
        return;
    viewport()->update();
    for (FloatingObjectView *view : m_floatingObjectHost->liveViews())
        view->update();
}

void MirvoTextView::setNotePaperColor(const std::optional<QColor> &color)
{
    if (color == m_notePaperColor)
        return;
    m_notePaperColor = color;
    viewport()->update();
    // The kinds that draw on the paper's colour.
    for (const FloatingKind kind :
         {FloatingKind::checklist, FloatingKind::linkPreview, FloatingKind::contactCard}) {
        for (FloatingObjectView *view : m_floatingObjectHost->slot(kind).liveViews())
            view->update();
    }
    // findBarTheme() falls back on the paper colour while no theme paper has been set, so the bar
    // has to hear of the change.
    Q_EMIT findBarThemeChanged();
}

QColor MirvoTextView::backgroundColor() const
{
    return palette().color(QPalette::Window);
}

void MirvoTextView::updateInsertionPointColor(const QColor &text,
                                              const std::optional<QColor> &paper)
{
    // Without a paper colour the caret is contrasted with the view's window colour.
    const Rgb background = Rgb::fromQColor(paper.value_or(backgroundColor()));
    const QColor caret =
        ColorMath::contrastAdjustedColor(Rgb::fromQColor(text), background).toQColor();
    if (caret == m_insertionPointColor)
        return;
    m_insertionPointColor = caret;
    viewport()->update();
}

void MirvoTextView::setFindBarTheme(const QColor &text, const std::optional<QColor> &paper)
{
    const QColor paperColor = paper.value_or(backgroundColor());
    // Every editor update passes the theme again; restyling the bar is not free.
    if (m_findBarThemeTextColor == text && m_findBarThemePaperColor == paperColor)
        return;
    m_findBarThemeTextColor = text;
    m_findBarThemePaperColor = paperColor;
    Q_EMIT findBarThemeChanged();
}

FindBarTheme MirvoTextView::findBarTheme() const
{
    // The paper handed to setFindBarTheme() comes first, then the note's own, then the window
    // colour.
    const QColor paper =
        m_findBarThemePaperColor.value_or(m_notePaperColor.value_or(backgroundColor()));
    const QColor systemText = palette().color(QPalette::WindowText);
    // An invalid m_textColor counts as unset, which leaves the desktop's text colour.
    const QColor text =
        m_findBarThemeTextColor.value_or(m_textColor.isValid() ? m_textColor : systemText);
    return FindBarTheme::make(Rgb::fromQColor(text), Rgb::fromQColor(paper),
                              Rgb::fromQColor(systemText));
}
