/*
 * Gathers the colours of a note's card for the given mode; the paper is resolved first because the
 * dark flag is computed from its top colour.
 */
#include "model/previews/NotePreviewColors.h"

#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreview.h"

NotePreviewColors NotePreviewColors::of(const NoteRecord &note, bool darkMode)
{
    NotePreviewColors colors;
    colors.paper = NotePaperColors::of(note, darkMode);
    colors.textHex = note.textColorHex(darkMode);
    colors.isRenderingDark = NotePreview::isRenderingDarkFor(colors.paper.topHex);
    if (!note.validCustomColorHex())
        colors.noteTheme = note.color;
    colors.rainbowTextHexes = note.outlineColors();
    return colors;
}
