#include "library/notecard/LibraryNoteCardInputs.h"

bool sameCard(const LibraryNoteCardInputs &a, const LibraryNoteCardInputs &b)
{
    return a.isSelected == b.isSelected && cardContentMatches(a.item, b.item);
}

bool cardContentMatches(const LibraryItem &a, const LibraryItem &b) { return a.id == b.id; }
