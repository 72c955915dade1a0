#pragma once

class NoteWindowManager;
class QMenu;
class QUuid;
class QWidget;

// The objects a note can have inserted, its inline tallies and ratings and a table imported from
// a file, offered from its context panel until the slash palette exists. A choice acts on the
// next turn, once the panel has closed, and finds the note's text view only then, so a note
// closed meanwhile gets nothing. "Insert Progress" asks for the new card in its setup form first.
namespace NoteInsertMenu {

QMenu *make(NoteWindowManager &manager, const QUuid &noteID, QWidget *parent);

} // namespace NoteInsertMenu
