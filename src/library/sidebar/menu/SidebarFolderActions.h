#pragma once

#include <QtCore/QString>

class SidebarHost;
struct NoteFolder;

// What the folder menu and the colour popover do to one folder. Requests for an interaction
// another part shows (the name field, the emoji picker, the two questions) only write the
// shared state; the rest goes to the store, which ignores a folder that has gone meanwhile.
namespace SidebarFolderActions {

// The folder waits for an emoji, then the picker is asked to open once.
void requestEmoji(SidebarHost &host, const NoteFolder &folder);
// The first character of `picked` becomes the waiting folder's emoji; the folder stops
// waiting either way, so later picks reach nobody.
void applyPickedEmoji(SidebarHost &host, const QString &picked);
void removeEmoji(SidebarHost &host, const NoteFolder &folder);

// The folder takes the colour new folders get from the default note colour.
void resetColorToDefault(SidebarHost &host, const NoteFolder &folder);
// The popover's actions: each closes the popover.
void applySwatchColor(SidebarHost &host, const NoteFolder &folder, const QString &hex);
void openEmojiPaletteFromPopover(SidebarHost &host, const NoteFolder &folder);

// Asks "Combine folders?" for moving the notes of `source` into `destination`.
void requestMerge(SidebarHost &host, const NoteFolder &source, const NoteFolder &destination);
// Asks "Delete folder?".
void requestDelete(SidebarHost &host, const NoteFolder &folder);

} // namespace SidebarFolderActions
