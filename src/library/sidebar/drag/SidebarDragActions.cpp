/*
 * Turns pointer positions into changes of the sidebar's shared state and, on release, of the
 * stored order. The first follow() of a gesture picks the row under the press and builds its
 * ghost. Later calls move the ghost and write the drop target. drop() works out the target again
 * from the release point and commits it, and cleanUpAfterGesture() clears what a cancelled gesture
 * left behind. A start sets either the dragged category or the dragged folder, and the two take
 * separate paths from there. The cursor flag in the state keeps pushes and pops of the closed hand
 * in pairs.
 */
#include "library/sidebar/drag/SidebarDragActions.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/sidebar/SidebarCategories.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarRowLook.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/drag/SidebarAutoScroll.h"
#include "library/sidebar/drag/SidebarAutoScrollRules.h"
#include "library/sidebar/drag/SidebarDragRules.h"
#include "library/sidebar/drag/SidebarGhostPayloads.h"
#include "library/sidebar/folders/SidebarFolderDrops.h"
#include "model/note/NoteFolder.h"
#include "model/values/AssignIfChanged.h"
#include "platform/input/CursorStack.h"
#include "store/NoteStore.h"

#include <QtGui/QCursor>
#include <utility>

namespace {

// The same id that SidebarDragRules::categoryDropTarget returns for a drop behind the last movable
// category.
const QString sidebarDragDeletedID = QStringLiteral("deleted");

// Starts a drag of the row under `start`: categories first, then folders. False for no row
// and for Recently Deleted, which never moves.
bool sidebarDragBegin(SidebarHost &host, Point start)
{
    SidebarState &state = host.sidebarState();
    for (const QString &id : SidebarDrag::categoryOrder(host)) {
        const auto frame = state.categoryFrames.constFind(id);
        if (frame == state.categoryFrames.cend() || !frame->contains(start))
            continue;
        // Returning here instead of going on means that a press on this row is not tried against
        // the folder frames either.
        if (id == sidebarDragDeletedID)
            return false;
        state.draggingCategory = id;
        state.folderGhost = SidebarGhostPayloads::categoryGhostPayload(host, id);
        host.stateDidChange();
        return true;
    }
    // Reached only when no category frame holds the press, so a category wins where frames
    // overlap.
    const QList<LibraryFolderFrame> frames = SidebarDrag::folderRowFrames(host);
    for (const NoteFolder &folder : SidebarDrag::sortedFolders(host.store())) {
        const std::optional<Rect> frame = SidebarDragRules::folderFrame(frames, folder.id);
        if (!frame || !frame->contains(start))
            continue;
        state.draggingFolderID = folder.id;
        state.folderGhost = SidebarGhostPayloads::folderGhostPayload(host, folder);
        host.stateDidChange();
        return true;
    }
    return false;
}

// Where a folder released at `point` goes: combined into the folder under it, else in at an
// insertion index, else nowhere.
std::pair<std::optional<QUuid>, std::optional<int>>
sidebarDragFolderAim(SidebarHost &host, const QUuid &folderID, Point point)
{
    // The merge test and the insertion index work on one sorted list and one set of frames. The
    // index is a position in that list with the dragged folder still in it.
    const QList<NoteFolder> folders = SidebarDrag::sortedFolders(host.store());
    const QList<LibraryFolderFrame> frames = SidebarDrag::folderRowFrames(host);
    // Combining is tried first, so at most one half of the pair is set. With a row 30 high
    // starting at y 100, a pointer at 110 combines, while one at 105 falls through to an
    // insertion.
    if (const auto merge = SidebarDragRules::folderMergeTarget(folders, frames, folderID, point))
        return {merge, std::nullopt};
    return {std::nullopt, SidebarDragRules::folderInsertionIndex(folders, frames, folderID, point)};
}

// The index must come from the same sorted order that is read again here. With folders A, B, C and
// A dragged, index 0 names A itself and nothing moves, index 2 puts A in front of C, and index 3
// names no folder, which stands for the end.
void sidebarDragMoveFolder(SidebarHost &host, const QUuid &folderID, int index)
{
    const std::optional<QUuid> before =
        SidebarDragRules::folderBeforeIndex(SidebarDrag::sortedFolders(host.store()), index);
    if (before == folderID)
        return;
    host.store().moveFolder(folderID, before);
}

} // namespace

namespace SidebarDrag {

QList<NoteFolder> sortedFolders(const NoteStore &store)
{
    // Sorts a copy, so the order held in the preferences stays as it is.
    QList<NoteFolder> folders = store.preferences().folders;
    NoteFolder::sortFoldersInPlace(folders);
    return folders;
}

QStringList categoryOrder(const SidebarHost &host)
{
    return SidebarCategories::categoryOrder(host.storedCategoryOrder());
}

QList<LibraryFolderFrame> folderRowFrames(const SidebarHost &host)
{
    // Rows that are not folders, and folders without a row widget at the moment, keep the frame
    // they were reported with.
    QList<LibraryFolderFrame> frames = host.cardDrag().folderFrames();
    for (LibraryFolderFrame &row : frames) {
        if (!row.section.folderId())
            continue;
        if (const QWidget *widget = host.rowWidget(row.section))
            row.frame = SidebarRowLook::sidebarRowFrame(*widget);
    }
    return frames;
}

bool follow(SidebarHost &host, Point start, Point location)
{
    SidebarState &state = host.sidebarState();
    // The row is looked up at the press point and only while no drag runs, so later calls never
    // switch to another row.
    if (!state.draggingCategory && !state.draggingFolderID && !sidebarDragBegin(host, start))
        return false;

    // The ghost keeps its column and follows the pointer up and down only.
    state.folderGhostOffset.setOffset({0, location.y - start.y});
    // Kept so that the drop target can be worked out again when rows move under a resting pointer.
    state.folderPointer.location = location;
    // Pushed once per drag, because popFolderDragCursor() takes back only one cursor.
    if (!state.didPushFolderDragCursor)
        CursorStack::push(QCursor(Qt::ClosedHandCursor));
    state.didPushFolderDragCursor = true;

    if (state.draggingCategory) {
        refreshCategoryDropTarget(host);
    } else if (state.draggingFolderID) {
        updateFolderDropTarget(host, *state.draggingFolderID);
    }
    // Runs on each move, so leaving the edge zone passes direction 0, the value the ends of a drag
    // use to stop scrolling.
    SidebarAutoScroll::setFolderAutoScroll(
        host, SidebarAutoScrollRules::autoScrollDirection(location, state.folderListFrame,
                                                          SidebarAutoScrollRules::dragEdge));
    return true;
}

void drop(SidebarHost &host, Point location)
{
    SidebarState &state = host.sidebarState();
    if (state.draggingCategory) {
        const QStringList order = categoryOrder(host);
        // Taken from the release point and not from the stored drop target, which belongs to the
        // last move. Off the category rows there is no target and the order stays unchanged.
        const std::optional<QString> before =
            SidebarDragRules::categoryDropTarget(order, state.categoryFrames, location);
        if (before) {
            host.setStoredCategoryOrder(
                SidebarCategories::reorderedCategoryOrder(*state.draggingCategory, *before, order)
                    .join(u','));
        }
        endCategoryDrag(host);
        return;
    }
    if (!state.draggingFolderID)
        return;
    // A copy, because clearing the drag state below resets the optional it comes from.
    const QUuid folderID = *state.draggingFolderID;
    const std::optional<NoteFolder> folder = host.store().folderByID(folderID);
    if (!folder)
        return; // the clean-up after the gesture clears the drag

    // Scrolling ends before the aim is read from the row frames.
    SidebarAutoScroll::setFolderAutoScroll(host, 0);
    const auto [merge, index] = sidebarDragFolderAim(host, folderID, location);
    // The aim is already held in local values, so the state can be cleared before it is applied.
    clearFolderDragState(host);
    if (merge) {
        // The target folder is looked up again, and if it no longer exists the drop changes
        // nothing. Otherwise only a request with both folders is left in the state; the store is
        // not touched here.
        if (const std::optional<NoteFolder> destination = host.store().folderByID(*merge)) {
            state.pendingFolderMerge = FolderMergeRequest{*folder, *destination};
            host.stateDidChange();
        }
    } else if (index) {
        sidebarDragMoveFolder(host, folderID, *index);
    }
    popFolderDragCursor(host);
}

void updateFolderDropTarget(SidebarHost &host, const QUuid &folderID)
{
    SidebarState &state = host.sidebarState();
    const auto [merge, index] = sidebarDragFolderAim(host, folderID, state.folderPointer.location);
    // Both halves are compared together, since a move from a row's core to its edge changes one to
    // none and the other to a value.
    if (merge == state.folderMergeTargetID && index == state.folderDropIndex)
        return;
    SidebarFolderDrops::setFolderMergeTarget(host, merge, index);
}

void refreshCategoryDropTarget(SidebarHost &host)
{
    SidebarState &state = host.sidebarState();
    // Frame changes also arrive while no category is dragged, and must not write a target then.
    if (!state.draggingCategory)
        return;
    const std::optional<QString> before = SidebarDragRules::categoryDropTarget(
        categoryOrder(host), state.categoryFrames, state.folderPointer.location);
    if (assignIfChanged(state.categoryDropBefore, before))
        host.stateDidChange();
}

// Resets state only. Auto-scroll and the cursor are left to the caller, as drop() and
// cleanUpAfterGesture() show.
void clearFolderDragState(SidebarHost &host)
{
    SidebarState &state = host.sidebarState();
    state.draggingFolderID.reset();
    state.folderDropIndex.reset();
    state.folderMergeTargetID.reset();
    state.dropTarget.reset();
    state.folderGhost.reset();
    host.stateDidChange();
}

void endCategoryDrag(SidebarHost &host)
{
    SidebarState &state = host.sidebarState();
    // Makes a second call do nothing and keeps the ghost of a running folder drag, which shares
    // the same field.
    if (!state.draggingCategory)
        return;
    state.draggingCategory.reset();
    state.categoryDropBefore.reset();
    state.folderGhost.reset();
    SidebarAutoScroll::setFolderAutoScroll(host, 0);
    popFolderDragCursor(host);
    host.stateDidChange();
}

void popFolderDragCursor(SidebarHost &host)
{
    SidebarState &state = host.sidebarState();
    // The flag ensures that only the drag's own push is undone, however often the ends of a
    // gesture call this.
    if (state.didPushFolderDragCursor)
        CursorStack::pop();
    state.didPushFolderDragCursor = false;
}

void cleanUpAfterGesture(SidebarHost &host)
{
    SidebarState &state = host.sidebarState();
    // The tracker posts this call to a later turn, when a new drag may already be active.
    if (state.sidebarDragActive)
        return;
    endCategoryDrag(host);
    popFolderDragCursor(host);
    SidebarAutoScroll::setFolderAutoScroll(host, 0);
    // After an ordinary drop all four are empty, and the check spares listeners a needless change
    // notice.
    if (state.draggingFolderID || state.folderDropIndex || state.folderMergeTargetID ||
        state.folderGhost)
        clearFolderDragState(host);
}

} // namespace SidebarDrag
