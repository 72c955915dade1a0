#pragma once

#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"

// A note as the library's tests make it: a new identifier, the title as its text too, edited
// (and modified) 100 seconds before `nowSeconds`, with a frame.
inline NoteRecord libraryTestNote(const QString &title, double nowSeconds, bool pinned = false,
                                  bool locked = false)
{
    NoteRecord record;
    record.id = Identifier::make();
    record.title = title;
    record.text = title;
    record.isPinned = pinned;
    record.isLocked = locked;
    record.modifiedAt = Date(nowSeconds - 100);
    record.contentEditedAt = record.modifiedAt;
    record.frame = Rect(100, 200, 300, 400);
    return record;
}
