#pragma once

#include <functional>

class DeviceOwnerAuthentication;
class RecentlyDeletedStore;
struct NoteRecord;

// What the application shell lends the manager for deleting notes: where they are kept, their
// archive, and the proof of the device owner a locked note needs.
struct ShellDeletion
{
    // Where deleted notes are kept; without it only blank notes can be deleted.
    RecentlyDeletedStore *recentlyDeleted = nullptr;
    // Writes the text archive of a note about to be deleted, when the preferences ask for
    // one; false when that failed, and the note stays. Without it the manager archives.
    std::function<bool(const NoteRecord &note)> archiveNote;
    // Proves the device owner before a locked note goes; without one the answer is
    // "unavailable" and locked notes stay.
    DeviceOwnerAuthentication *authentication = nullptr;
};
