#pragma once

#include "model/library/LibraryNoteTitleAndBody.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class LibraryStackOperations;
class NoteStore;
class Scheduler;
struct NoteRecord;

// What the library's Stacks pane asks of the window manager: its stack operations and the
// notes its cards and search read. Implemented by NotesForLibrary
// (windows/services/library/NotesForLibrary+StacksPane.cpp).
class LibraryStacksServices
{
public:
    virtual ~LibraryStacksServices() = default;

    virtual Scheduler &stacksPaneScheduler() const = 0;
    // The stack controller's side; none where the program keeps no stacks.
    virtual LibraryStackOperations *stacksPaneOperations() = 0;
    virtual std::optional<NoteRecord> stacksPaneNote(const QUuid &noteID) const = 0;
    // The note's title and body as shown outside its window: an open editor's text (blacked-out
    // runs masked) before the stored one; none when the store has no such note.
    virtual std::optional<LibraryNoteTitleAndBody>
    stacksPaneNoteTitleAndBody(const QUuid &noteID) = 0;
    // The notes' own dark mode (the preference), not the window's appearance.
    virtual bool stacksPaneNotesDarkMode() const = 0;

    // Asks for a new folder's name and creates it; `created` gets its id. A cancelled prompt
    // creates nothing and calls nothing.
    virtual void
    stacksPanePromptForNewFolder(std::function<void(const QUuid &folderID)> created) = 0;
    virtual void stacksPaneAddNotesToFolder(const QList<QUuid> &noteIDs, const QUuid &folderID) = 0;
    // The notes the note picker lists.
    virtual NoteStore &stacksPaneStore() const = 0;
};
