#pragma once

class NoteWindowManager;
class QMenu;
class QUuid;

// The insert catalogue as menu rows, in its order, until the slash palette lists it: each row
// runs its command on the note once the menu has closed, anchored at the caret of the note's
// text. Rows whose command cannot run here are greyed.
namespace SlashCommandMenu {

void addCatalogue(QMenu &menu, NoteWindowManager &manager, const QUuid &noteID);

} // namespace SlashCommandMenu
