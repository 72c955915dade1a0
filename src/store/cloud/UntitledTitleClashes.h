#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

struct NoteRecord;

// Notes made at about the same time on two computers can both be given "Untitled 7". When a
// pull brings such a title, the clash is settled by identifier, the same way on every computer:
// the note with the greater one takes the next free number, on a computer where it was before
// the pull (the one that made it), so that one computer renames and the others receive it.
// Where several notes here hold the title, only the least one does: a greater one that clashed
// here already waits for the computer that made it. Only a title as the program gives it
// counts; locked notes keep theirs.
namespace UntitledTitleClashes {

// The notes of `notes` outside `arrived` (the notes whose title a pull has just set) that must
// take another number, at most one per title, in ascending order of their identifiers' text.
QList<QUuid> notesToRenumber(const QList<NoteRecord> &notes, const QSet<QUuid> &arrived);

} // namespace UntitledTitleClashes
