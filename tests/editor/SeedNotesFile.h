#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>

class QString;
struct FloatingTable;
struct NoteRecord;

// Writes the one note (or the notes) into folder/notes.json through the program's own codec and
// notes file, for the end-to-end scripts that start the app on a prepared note.
void writeSeedNotesFile(const QString &folder, const NoteRecord &note);
void writeSeedNotesFile(const QString &folder, const QList<NoteRecord> &notes);

// A text table at (40, 60) with the given column titles and rows of raw values.
FloatingTable seedTable(const QStringList &titles, const QList<QStringList> &rows, double width);
