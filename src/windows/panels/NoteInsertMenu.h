#pragma once

class NoteWindowManager;
class QMenu;
class QUuid;
class QWidget;

// The Insert menu of a note's context panel: one row per insert action of the window manager,
// the objects a note can hold, its inline items and calculation templates, the insert
// catalogue's commands, and a table imported from a file. A choice runs the manager's action on
// the next turn, once the panel has closed, so a form or dialog it opens never stands over the
// panel and a note closed meanwhile gets nothing.
namespace NoteInsertMenu {

QMenu *make(NoteWindowManager &manager, const QUuid &noteID, QWidget *parent);

} // namespace NoteInsertMenu
