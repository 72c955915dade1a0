/*
 * Drops every "#" before parsing, so the stored text colour may carry one.
 */
#include "model/appearance/NoteObjectAccent.h"

#include "model/note/record/NoteRecord.h"

Rgb noteObjectAccentColor(const NoteRecord &note)
{
    QString hex = note.textColorHex();
    hex.remove(u'#');
    return Rgb::fromHex(hex).value_or(Rgb{0.5, 0.5, 0.5});
}
