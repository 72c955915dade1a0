#pragma once

class NoteWindowManager;
class QMenu;
class QUuid;
class QWidget;

// The objects a note can have inserted, offered from its context panel until the slash palette
// exists. Every item finds the note's text view when chosen, so a note closed while the menu
// was open inserts nothing.
namespace NoteInsertMenu {

QMenu *make(NoteWindowManager &manager, const QUuid &noteID, QWidget *parent);

} // namespace NoteInsertMenu
