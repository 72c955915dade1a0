#pragma once

// What making new notes asks of the window manager: the library window told to make the note
// itself. NoteWindowManager implements it.
class NewNotesPeers
{
public:
    // The library window, key and in view, makes the note (the manager's
    // libraryCreateNoteRequested signal).
    virtual void requestLibraryNewNote() = 0;

protected:
    ~NewNotesPeers() = default;
};
