/*
 * Lets the user choose a folder and keeps it in a note as a shortcut, either a new one or a new
 * target for an existing one. The path becomes a bookmark and a display name in one step, and the
 * pair goes to the note's shortcut hosting. The text view is resolved again after the panel, as
 * the note may have closed meanwhile.
 */
#include "windows/insert/NoteInserts.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/references/FolderShortcutHosting.h"
#include "platform/desktop/FolderBookmark.h"
#include "windows/insert/InsertPanels.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

std::optional<NoteInserts::ChosenFolder> NoteInserts::chooseFolderBookmark(const QString &prompt)
{
    const QString message = tr("Choose a folder to open in the file manager from this note.");
    const std::optional<QString> folder =
        folderPanel ? folderPanel(prompt, message)
                    : InsertPanels::chooseFolder(nullptr, prompt, message);
    // An empty path, from the panel or from folderPanel in its place, counts as cancelled.
    if (!folder || folder->isEmpty())
        return std::nullopt;
    return ChosenFolder{FolderBookmark::make(*folder), FolderBookmark::displayName(*folder)};
}

bool NoteInserts::insertFolderShortcutFromChooser(const QUuid &noteID, MirvoTextView &textView)
{
    const QPointer<MirvoTextView> shown(&textView);
    const std::optional<ChosenFolder> folder = chooseFolderBookmark(tr("Insert Folder Shortcut"));
    MirvoTextView *target = folder ? sameNoteTextView(noteID, shown) : nullptr;
    FolderShortcutHosting *shortcuts =
        target ? FolderShortcutHosting::of(target->floatingObjectHost()) : nullptr;
    // A cancelled panel, a note no longer shown and a text view without shortcut hosting all end
    // here as false.
    if (!shortcuts)
        return false;
    shortcuts->insert(folder->bookmark, folder->name);
    return true;
}

void NoteInserts::changeFolderShortcut(const QUuid &noteID, const QUuid &shortcutID)
{
    const QPointer<MirvoTextView> shown(m_windows.liveTextView(noteID));
    // Tested before the panel opens, so a note without a live text view brings up no dialog.
    if (!shown)
        return;
    const std::optional<ChosenFolder> folder = chooseFolderBookmark(tr("Change Folder"));
    // Resolved even after a cancel, because the keyboard goes back to the text view below whether
    // or not a folder was chosen.
    MirvoTextView *target = sameNoteTextView(noteID, shown);
    if (!target)
        return;
    if (FolderShortcutHosting *shortcuts = FolderShortcutHosting::of(target->floatingObjectHost());
        shortcuts && folder)
        shortcuts->changeTarget(shortcutID, folder->bookmark, folder->name);
    if (NoteWindowHost *host = NoteWindowHost::of(target))
        host->makeFirstResponder(target);
}
