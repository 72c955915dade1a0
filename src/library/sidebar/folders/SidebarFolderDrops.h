#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>

class NoteStore;
class SidebarHost;

// Notes dropped on a folder row from another program or window ("notes:" text, or one bare
// identifier) are filed into that folder, keeping their other folders; the row under such a
// drag, or under a dragged folder that would be combined with it, shows the drop highlight.
namespace SidebarFolderDrops {

// The notes a drop names that still exist, each once, in the order they first appear.
QList<QUuid> liveDroppedNoteIDs(const QStringList &texts, const QSet<QUuid> &liveNoteIDs);
// The same against the store's notes: a repeated or deleted note would pass a count and then
// fail the operation itself.
QList<QUuid> liveDroppedNoteIDs(const QStringList &texts, const NoteStore &store);
// False, changing nothing, when no live note is named or the folder is gone.
bool dropNotesOnFolder(SidebarHost &host, const QStringList &texts, const QUuid &folderID);
// A drag entered (targeted) or left the folder's row.
void folderRowTargetChanged(SidebarHost &host, bool targeted, const QUuid &folderID);
// The folder a dragged folder would be combined with and where it would be inserted; the
// merge target shows the drop highlight.
void setFolderMergeTarget(SidebarHost &host, const std::optional<QUuid> &folderID,
                          const std::optional<int> &dropIndex);

} // namespace SidebarFolderDrops
