#pragma once

#include "windows/manager/rooms/NoteWindowRoomAccess.h"

class NoteWindow;
class QUuid;

// A note's open window, and the manager's rooms (the levels its popovers are placed with among
// them). Part of NoteWindowRegistry, for the rooms that need no more of it.
class NoteWindowLookup : public NoteWindowRoomAccess
{
public:
    virtual NoteWindow *window(const QUuid &noteID) const = 0;

protected:
    ~NoteWindowLookup() = default;
};
