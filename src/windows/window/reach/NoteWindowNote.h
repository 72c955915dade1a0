#pragma once

#include <QtCore/QUuid>
#include <optional>

class NoteWindow;
class NoteWindowManager;

// Whose window it is: the note it shows (none before it has one) and the manager that made it
// (none once the manager is gone), for code that needs nothing more of the class.
std::optional<QUuid> noteWindowNoteID(const NoteWindow &window);
NoteWindowManager *noteWindowManager(const NoteWindow &window);
