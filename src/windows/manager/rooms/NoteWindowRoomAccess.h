#pragma once

struct NoteWindowRooms;

// The window manager's rooms, each reached by its type: room<NoteLocks>(). For the manager's own
// callers and, through NoteWindowRegistry, for the rooms that reach one another. The holder gives
// the rooms through rooms(); which of them holds each type, and so which types there are, is
// NoteWindowRoomAccess.cpp's to say, so adding a room rebuilds no caller of the others.
class NoteWindowRoomAccess
{
public:
    template<class Room> Room &room() const;

protected:
    ~NoteWindowRoomAccess() = default;
    virtual NoteWindowRooms &rooms() const = 0;
};
