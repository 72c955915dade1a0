#pragma once

class QString;
struct NoteRecord;

// Writes the one note into folder/notes.json through the program's own codec and notes file,
// for the end-to-end scripts that start the app on a prepared note.
void writeSeedNotesFile(const QString &folder, const NoteRecord &note);
