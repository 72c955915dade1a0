#pragma once

class QUuid;
class NoteOpeningOverFullPicture;

// Opening the note a sample's note embed points at, as from a note: the chips' audio stops, a
// Full Picture overview goes first (over 0.3 s), then the note opens with its saved stack
// around it.
void openReferencedNote(NoteOpeningOverFullPicture &opening, const QUuid &noteID);
