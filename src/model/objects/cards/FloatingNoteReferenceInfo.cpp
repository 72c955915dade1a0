/*
 * Works out how an embed looks from its target note. A valid custom colour settles everything and
 * returns early; otherwise the sticky palette decides, with dark values replacing the light ones
 * where they exist.
 */
#include "model/objects/cards/FloatingNoteReferenceInfo.h"

#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"

FloatingNoteReferenceInfo FloatingNoteReferenceInfo::of(const NoteRecord &note,
                                                        const QList<NoteRecord> &notes,
                                                        bool darkAppearance)
{
    FloatingNoteReferenceInfo info;
    info.title = note.numberedDisplayTitle(notes);
    info.opacity = note.opacity;
    info.fontStyle = note.fontStyle;
    // Read before the branch because the note's own text colour outranks the derived ink on both
    // paths.
    const std::optional<QString> customText = note.validCustomTextColorHex();
    // On this path the dark appearance has no effect.
    if (const std::optional<QString> custom = note.validCustomColorHex()) {
        const NoteTheme theme = NoteTheme::fromCustomHex(*custom);
        info.bodyHex = theme.bottomHex;
        info.headerHex = theme.headerHex;
        info.textHex = customText.value_or(theme.textHex);
        return info;
    }
    const std::optional<QString> darkPaper =
        darkAppearance ? StickyPalette::darkPaperHex(note.color) : std::nullopt;
    const std::optional<QString> darkAccent =
        darkAppearance ? StickyPalette::darkAccentHex(note.color) : std::nullopt;
    // In the dark, body and header share one paper colour, so the shadow matches the card.
    info.bodyHex = darkPaper.value_or(StickyPalette::bottomHex(note.color));
    info.headerHex = darkPaper.value_or(StickyPalette::headerHex(note.color));
    info.textHex = customText.value_or(darkAccent.value_or(StickyPalette::textHex(note.color)));
    return info;
}
