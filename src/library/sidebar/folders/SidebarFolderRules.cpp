/*
 * Decides what clicks, double clicks and accessible moves on a folder row do, and where its
 * insertion lines show. The click and double click handlers do nothing for a folder that is being
 * renamed, so using its open name field cannot switch the section or open a picker. A step move is
 * first worked out by moveStepAnchor() on a copy of the folder list, and the store then carries it
 * out.
 */
#include "library/sidebar/folders/SidebarFolderRules.h"

#include "library/sidebar/SidebarColors.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/folders/SidebarFolderRename.h"
#include "library/sidebar/menu/SidebarFolderActions.h"
#include "model/note/NoteFolder.h"
#include "model/values/UniqueNumberedName.h"
#include "store/NoteStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <algorithm>

namespace SidebarFolderRules {

void selectFolder(SidebarHost &host, const QUuid &folderID)
{
    const SidebarState &state = host.sidebarState();
    if (state.renamingFolder && state.renamingFolder->id == folderID)
        return;
    // The folder on show too: choosing it again ends a conflict-copy narrowing.
    host.setSection(LibrarySection::folder(folderID));
}

QColor folderTint(SidebarHost &host, const QUuid &folderID)
{
    return SidebarColors::schemeTint(LibrarySection::folder(folderID), host.store(), host.isDark());
}

void handleFolderRowDoubleTap(SidebarHost &host, double rowLocalX, const NoteFolder &folder)
{
    SidebarState &state = host.sidebarState();
    if (state.renamingFolder && state.renamingFolder->id == folder.id)
        return;
    // An x of exactly 34 already counts as the name, and so does the gap between there and the
    // title.
    if (rowLocalX >= iconAreaWidth) {
        SidebarFolderRename::beginFolderRename(host, folder);
        return;
    }
    if (SidebarColors::folderEmoji(folder.glyphEmoji)) {
        SidebarFolderActions::requestEmoji(host, folder);
        return;
    }
    // The state is set before the host is told, so that whatever refreshes in response finds the
    // folder.
    state.colorPickerFolder = folder;
    host.stateDidChange();
}

// The two levels of optional mean different things: an empty outer one says the folder is unknown
// or cannot move, an empty inner one says it goes to the end of its group.
std::optional<std::optional<QUuid>> moveStepAnchor(QList<NoteFolder> folders, const QUuid &folderID,
                                                   int step)
{
    // The list was passed by value, so sorting it leaves the caller's order alone.
    NoteFolder::sortFoldersInPlace(folders);
    const auto moving = std::ranges::find(folders, folderID, &NoteFolder::id);
    if (moving == folders.end())
        return std::nullopt;
    const bool pinned = moving->pinned();
    QList<QUuid> group;
    for (const NoteFolder &folder : std::as_const(folders)) {
        if (folder.pinned() == pinned)
            group.append(folder.id);
    }
    // In a group A, B, C, moving B down gives target 2 and moving A up gives -1, which is refused
    // below.
    const qsizetype target = group.indexOf(folderID) + step;
    if (target < 0 || target >= group.size())
        return std::nullopt;
    if (step < 0)
        return std::optional<QUuid>(group.at(target));
    // Moving down has to name the folder after the target: A moving down in A, B, C has target 1
    // and must stand before C, at index 2.
    if (target + 1 < group.size())
        return std::optional<QUuid>(group.at(target + 1));
    // A filled outer optional around an empty anchor; returning std::nullopt here would mean
    // "cannot move".
    return std::optional<QUuid>();
}

void moveFolderByStep(SidebarHost &host, const QUuid &folderID, int step)
{
    NoteStore &store = host.store();
    if (const auto anchor = moveStepAnchor(store.preferences().folders, folderID, step))
        store.moveFolder(folderID, *anchor);
}

bool showsInsertionLineAbove(const SidebarState &state, int index)
{
    return state.draggingFolderID && state.folderDropIndex == index;
}

bool showsInsertionLineBelow(const SidebarState &state, int index, bool isLast)
{
    // With three rows, a drop index of 3 matches no row's upper edge, so the last row, index 2,
    // shows it below. A gap between two rows is drawn once, by the lower row.
    return state.draggingFolderID && isLast && state.folderDropIndex == index + 1;
}

QString nextUntitledFolderName(const QList<NoteFolder> &folders)
{
    // Canonically equivalent names are one name.
    QSet<QString> taken;
    for (const NoteFolder &folder : folders)
        taken.insert(folder.name.normalized(QString::NormalizationForm_D));
    const QString base = QCoreApplication::translate("SidebarFolders", "Untitled");
    // The search runs on the decomposed base, and only what follows it is kept: from "Untitled 1"
    // the first 8 characters are cut and " 1" is added to the base.
    const QString decomposed = base.normalized(QString::NormalizationForm_D);
    // The number suffix is plain ASCII: the base keeps the form it was written in.
    return base + uniqueNumberedName(decomposed, taken).mid(decomposed.size());
}

} // namespace SidebarFolderRules
