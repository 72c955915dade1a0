/*
 * Picks the colours and the shortened text for one note's miniature. The two functions are
 * independent of each other, and each works only from its arguments.
 */
#include "model/library/stacks/StackThumbnailLook.h"

#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"

#include <QtCore/QTextBoundaryFinder>

namespace StackThumbnailLook {

StackThumbnailColors colors(const NoteRecord &note, bool notesDarkMode)
{
    // Read before the branch because a valid custom text colour wins in both cases, over the
    // theme's text colour as well as the palette's.
    const std::optional<QString> customText = note.validCustomTextColorHex();
    if (const std::optional<QString> custom = note.validCustomColorHex()) {
        const NoteTheme theme = NoteTheme::fromCustomHex(*custom);
        return {theme.topHex, theme.headerHex, customText.value_or(theme.textHex)};
    }
    const std::optional<QString> darkPaper =
        notesDarkMode ? StickyPalette::darkPaperHex(note.color) : std::nullopt;
    const std::optional<QString> darkAccent =
        notesDarkMode ? StickyPalette::darkAccentHex(note.color) : std::nullopt;
    return {darkPaper.value_or(StickyPalette::topHex(note.color)),
            darkPaper.value_or(StickyPalette::headerHex(note.color)),
            customText.value_or(darkAccent.value_or(StickyPalette::textHex(note.color)))};
}

QString excerpt(QStringView body)
{
    QString text = body.toString();
    // Marks go before the length is measured, so they use up none of the 160 units.
    text.remove(QChar::ObjectReplacementCharacter);
    if (text.size() <= excerptLimit)
        return text;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(excerptLimit);
    // With 159 letters followed by a two-unit emoji, 160 falls inside the emoji, so the cut moves
    // back to 159.
    if (!boundaries.isAtBoundary())
        boundaries.toPreviousBoundary();
    return text.left(std::max<qsizetype>(boundaries.position(), 0));
}

} // namespace StackThumbnailLook
