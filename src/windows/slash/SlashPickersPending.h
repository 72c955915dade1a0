#pragma once

#include "model/values/Geometry.h"
#include "windows/manager/NoteWindowManager.h"

// Stand-ins for the pickers some catalogue commands open, until the pickers exist: the embed
// command keeps the panel's embed chooser, the others open nothing.
namespace SlashPickersPending {

inline void showSlashFolderPicker(NoteWindowManager &, const QUuid &, const Rect &) {}
inline void showSlashReminderPicker(NoteWindowManager &, const QUuid &, const Rect &) {}
inline void insertKeywordFromSlash(NoteWindowManager &, const QUuid &) {}
inline void presentSlashEmbedPicker(NoteWindowManager &manager, const QUuid &noteID, const Rect &)
{
    manager.presentEmbedNotePicker(noteID);
}

} // namespace SlashPickersPending
