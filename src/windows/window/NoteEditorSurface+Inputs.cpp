/*
 * Decides when the editor has to be refreshed and works out what the title above the text looks
 * like. setInputs rebuilds only when the comparison here finds a difference, so a field left out
 * of it can't cause a refresh by itself. embeddedTitle takes its wording from the note's record
 * and its colours from the inputs' resolved appearance, and addEmbeddedTitle copies the result
 * into the value the editor is built from.
 */
#include "windows/window/NoteEditorSurface.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "model/note/NoteTitles.h"

// The hover counts only outside a stack column. Both sides already agree on isStackColumnMember
// when it is reached, so testing this side's flag is enough: hover false against true is equal for
// a column member and different for a lone note. The note's text comes last, as it can be the
// longest value to compare.
bool NoteEditorSurface::Inputs::operator==(const Inputs &other) const
{
    // The counters and flags decide most comparisons before the colours are looked at.
    return noteID == other.noteID && nwmStateRevision == other.nwmStateRevision &&
           crossNoteRevision == other.crossNoteRevision && isDormant == other.isDormant &&
           isSealed == other.isSealed &&
           isCollapsed == other.isCollapsed && titleShown == other.titleShown &&
           isStackColumnMember == other.isStackColumnMember &&
           customSortActive == other.customSortActive &&
           (isStackColumnMember || nativeTitleAreaHovered == other.nativeTitleAreaHovered) &&
           peekArrowOnCloseEdge == other.peekArrowOnCloseEdge &&
           titleAlignment == other.titleAlignment &&
           titleDividerHidden == other.titleDividerHidden && titleRainbow == other.titleRainbow &&
           titleAlwaysShown == other.titleAlwaysShown &&
           effectiveOpacity == other.effectiveOpacity &&
           effectiveTextOpacity == other.effectiveTextOpacity &&
           imagePlacement == other.imagePlacement && cleanLinksEnabled == other.cleanLinksEnabled &&
           smartCalcEnabled == other.smartCalcEnabled &&
           slashCommandsEnabled == other.slashCommandsEnabled &&
           markdownShortcutsEnabled == other.markdownShortcutsEnabled &&
           coloredScrollersEnabled == other.coloredScrollersEnabled &&
           badgesOnLeft == other.badgesOnLeft && closeButtonXStyle == other.closeButtonXStyle &&
           titleRightReserved == other.titleRightReserved &&
           fontSize == other.fontSize && fontChoice == other.fontChoice &&
           appearance == other.appearance && text == other.text;
}

std::optional<NoteEditorSurface::EmbeddedTitle>
NoteEditorSurface::embeddedTitle(const NoteRecord &record) const
{
    if (!m_inputs.titleShown)
        return std::nullopt;
    const NoteEditorResolvedAppearance &appearance = m_inputs.appearance;
    const double alpha = m_inputs.effectiveTextOpacity;
    EmbeddedTitle title;
    // A title that localizedUntitled doesn't answer for is shown exactly as stored.
    title.text = NoteTitles::localizedUntitled(record.title).value_or(record.title);
    title.color = ColorMath::colorFromHex(appearance.textHex).withAlpha(alpha);
    title.closeColor = ColorMath::colorFromHex(appearance.chromeAccents.closeHex).withAlpha(alpha);
    if (appearance.rainbowTextHexes) {
        QList<Rgb> palette;
        // The palette carries the same opacity as the plain title colour: at a text opacity of 0.5
        // each of its colours gets an alpha of 0.5, so switching the rainbow on doesn't change how
        // strong the title looks.
        for (const QString &hex : *appearance.rainbowTextHexes)
            palette.append(ColorMath::colorFromHex(hex).withAlpha(alpha));
        title.rainbowPalette = std::move(palette);
    }
    // A stack in custom sort keeps its members: the title offers no close.
    title.showsClose = !m_inputs.customSortActive;
    return title;
}

std::optional<StickyColor>
NoteEditorSurface::noteColorForAutomaticCodeTheme(const NoteRecord &record)
{
    // A custom colour outranks the named one, which the record still holds and which would no
    // longer match the paper.
    if (record.validCustomColorHex())
        return std::nullopt;
    return record.color;
}
