/*
 * Writes styled plain text into a QTextDocument and restyles it later without replacing the text.
 * Two pure functions work out which text units get the underline and which palette entry colours
 * them; the helpers turn those results into character formats through cursors. fill lays the base
 * format first and merges the rainbow and the underline over it, while restyle changes the parts
 * it is asked for inside one edit block.
 */
#include "windows/defaultnote/DefaultNoteStyledText.h"

#include "editor/formatting/TextFormats.h"
#include "model/richtext/TextAttribute.h"
#include "model/richtext/TextDocumentBridge.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace DefaultNoteStyledText {

QList<TextRange> underlineRanges(const QString &text, bool listMode)
{
    if (text.isEmpty())
        return {};
    if (!listMode)
        return {TextRange{0, text.size()}};
    QList<TextRange> ranges;
    qsizetype start = 0;
    while (start < text.size()) {
        // The line's length includes its break. In "- ab\n- c" the first line runs from 0 to 5 and
        // gives location 2, length 3; the second runs from 5 to 8 and gives location 7, length 1.
        qsizetype end = text.indexOf(u'\n', start);
        end = end < 0 ? text.size() : end + 1;
        if (end - start > 2)
            ranges.append(TextRange{start + 2, end - start - 2});
        start = end;
    }
    return ranges;
}

// Walks the text by grapheme, so a surrogate pair or a letter with combining marks gets one index
// for all its units. With a palette of 3, "a b" gives 0, 1, 1: the space takes index 1 without
// using it up. An empty palette gives zeros, which are not valid positions in it.
QList<qsizetype> rainbowIndices(const QString &text, qsizetype paletteSize)
{
    QList<qsizetype> indices(text.size(), 0);
    if (paletteSize <= 0)
        return indices;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype index = 0;
    qsizetype start = 0;
    // toNextBoundary returns -1 past the end, which ends the loop, at once for an empty text.
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        bool visible = false;
        for (qsizetype i = start; i < end; ++i) {
            indices[i] = index % paletteSize;
            visible = visible || !text.at(i).isSpace();
        }
        if (visible)
            ++index;
        start = end;
    }
    return indices;
}

namespace {

bool hasRainbow(const Style &style)
{
    return style.rainbowColors && !style.rainbowColors->isEmpty();
}

void setRange(QTextCursor &cursor, qsizetype location, qsizetype length)
{
    cursor.setPosition(int(location));
    cursor.setPosition(int(location + length), QTextCursor::KeepAnchor);
}

// Needs a palette with at least one colour, which fill ensures through hasRainbow. Neighbouring
// units of equal index are merged as one run: indices 0, 1, 1 take two merges, not three.
void colourRainbow(QTextDocument &document, const QString &text, const QList<QColor> &palette)
{
    const QList<qsizetype> indices = rainbowIndices(text, palette.size());
    QTextCursor cursor(&document);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start + 1;
        while (end < text.size() && indices.at(end) == indices.at(start))
            ++end;
        QTextCharFormat colour;
        colour.setForeground(palette.at(indices.at(start)));
        setRange(cursor, start, end - start);
        cursor.mergeCharFormat(colour);
        start = end;
    }
}

void underline(QTextDocument &document, const QString &text, bool listMode)
{
    QTextCursor cursor(&document);
    for (const TextRange &range : underlineRanges(text, listMode)) {
        QTextCharFormat line;
        TextFormats::set(line, TextAttribute::UnderlineStyle, qint64(UnderlineStyleBits::Single));
        setRange(cursor, range.location, std::min(range.length, text.size() - range.location));
        cursor.mergeCharFormat(line);
    }
}

// Clearing a property takes a pass over each run; the runs are read first, as rewriting one
// re-cuts the document's fragments.
void withoutAttribute(QTextDocument &document, TextAttribute key)
{
    // Holds copies, since fragments do not outlast a format change. The positions stay right
    // because the text itself is left alone.
    struct Run
    {
        int position;
        int length;
        QTextCharFormat format;
    };
    QList<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (TextFormats::has(fragment.charFormat(), key))
                runs.append({fragment.position(), fragment.length(), fragment.charFormat()});
        }
    for (Run &run : runs) {
        TextFormats::remove(run.format, key);
        QTextCursor slice(&document);
        setRange(slice, run.position, run.length);
        // This replaces the whole format; a merge can add or change properties but would leave the
        // removed one in place.
        slice.setCharFormat(run.format);
    }
}

} // namespace

void fill(QTextDocument &document, const QString &text, const Style &style)
{
    document.clear();
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFont(style.font);
    // setFont writes size properties as well, so the point size has to follow it.
    TextFormats::setPointSize(format, Fonts::points(style.font));
    format.setForeground(style.textColor);
    cursor.insertText(text, format);
    if (hasRainbow(style) && !text.isEmpty())
        colourRainbow(document, text, *style.rainbowColors);
    if (style.underline)
        underline(document, text, style.listMode);
}

void restyle(QTextDocument &document, const Style &style, bool font, bool color, bool underlined)
{
    const QString text = TextDocumentBridge::plainText(document);
    QTextCursor cursor(&document);
    // Edit blocks belong to the document, so the changes made through the helpers' own cursors
    // fall into this one too and undo together.
    cursor.beginEditBlock();
    setRange(cursor, 0, text.size());
    if (font) {
        QTextCharFormat format;
        format.setFont(style.font);
        TextFormats::setPointSize(format, Fonts::points(style.font));
        cursor.mergeCharFormat(format);
    }
    // With a palette in the style the colours stay as they are, since fill is the one that lays
    // the rainbow.
    if (color && !hasRainbow(style)) {
        QTextCharFormat colour;
        colour.setForeground(style.textColor);
        cursor.mergeCharFormat(colour);
        withoutAttribute(document, TextAttribute::Rainbow);
    }
    if (underlined) {
        // The old underline goes first even when a new one follows: on a switch to list mode the
        // markers would otherwise keep the line they had.
        withoutAttribute(document, TextAttribute::UnderlineStyle);
        if (style.underline)
            underline(document, text, style.listMode);
    }
    cursor.endEditBlock();
}

} // namespace DefaultNoteStyledText
