/*
 * Wraps leftover text in a new record with its own identifier and one shared moment for its three
 * dates.
 */
#include "model/note/RescuedDraftNote.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"

NoteRecord RescuedDraftNote::make(const QString &text, Date now)
{
    NoteRecord note;
    note.id = Identifier::make();
    note.text = text;
    note.modifiedAt = now;
    note.contentEditedAt = now;
    note.lastViewedAt = now;
    return note;
}
