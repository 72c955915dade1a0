/*
 * Keeps a sidebar drag scrolling while it rests at an edge. setFolderAutoScroll starts a run, a
 * timer held in SidebarState repeats it, and each autoScrollTick picks the next row through
 * SidebarAutoScrollRules. A tick does not scroll the list itself: it writes a scroll target into
 * the state and calls stateDidChange. The run goes on until the direction is set to 0 or the timer
 * is cancelled.
 */
#include "library/sidebar/drag/SidebarAutoScroll.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/drag/SidebarAutoScrollRules.h"
#include "library/sidebar/drag/SidebarDragActions.h"
#include "library/sidebar/drag/SidebarDragRules.h"
#include "model/note/NoteFolder.h"
#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QWidget>
#include <chrono>

namespace {

constexpr auto sidebarAutoScrollInterval = std::chrono::milliseconds(100);

void sidebarAutoScrollArm(SidebarHost &host, int direction)
{
    host.sidebarState().folderAutoScrollTimer = host.scheduler().schedule(
        sidebarAutoScrollInterval, &host.sidebarWidget(), [&host, direction] {
            // The next turn is armed before the tick, so if anything the tick calls stops the run,
            // that cancels the new timer too. Armed afterwards, it would bring the run back.
            sidebarAutoScrollArm(host, direction);
            SidebarAutoScroll::autoScrollTick(host, direction);
        });
}

} // namespace

namespace SidebarAutoScroll {

// The pointer moves many times within one interval. Returning early for an unchanged direction
// keeps those calls from restarting the 0.1 s wait again and again. The first turn comes one
// interval after the start, not at once.
void setFolderAutoScroll(SidebarHost &host, int direction)
{
    SidebarState &state = host.sidebarState();
    if (!assignIfChanged(state.folderPointer.autoScroll, direction))
        return;
    state.folderAutoScrollTimer.cancel();
    state.folderAutoScrollTimer = {};
    if (direction != 0)
        sidebarAutoScrollArm(host, direction);
}

void autoScrollTick(SidebarHost &host, int direction)
{
    SidebarState &state = host.sidebarState();
    if (state.draggingCategory) {
        const QStringList order = SidebarDrag::categoryOrder(host);
        QList<std::optional<Rect>> frames;
        for (const QString &id : order) {
            const auto frame = state.categoryFrames.constFind(id);
            // A category without a frame still takes a place in the list, so an index into frames
            // is also an index into order.
            frames.append(frame == state.categoryFrames.cend() ? std::nullopt
                                                               : std::optional(*frame));
        }
        if (const std::optional<int> index = SidebarAutoScrollRules::autoScrollTargetIndex(
                direction, frames, state.folderListFrame)) {
            state.categoryScrollTarget = order[*index];
            host.stateDidChange();
        }
        return;
    }
    if (!state.draggingFolderID)
        return;
    // The rows may have moved under a resting pointer since the last turn, so the drop target is
    // worked out again before more scrolling is asked for.
    SidebarDrag::updateFolderDropTarget(host, *state.draggingFolderID);
    if (const std::optional<QUuid> target = folderAutoScrollTarget(host, direction)) {
        state.folderScrollRequest =
            FolderScrollRequest{*target, direction < 0, QUuid::createUuid()};
        host.stateDidChange();
    }
}

// Frames are gathered in the folders' sorted order, one entry per folder, so the index found leads
// straight back to an id.
std::optional<QUuid> folderAutoScrollTarget(SidebarHost &host, int direction)
{
    const QList<NoteFolder> folders = SidebarDrag::sortedFolders(host.store());
    const QList<LibraryFolderFrame> reported = SidebarDrag::folderRowFrames(host);
    QList<std::optional<Rect>> frames;
    for (const NoteFolder &folder : folders)
        frames.append(SidebarDragRules::folderFrame(reported, folder.id));
    const std::optional<int> index = SidebarAutoScrollRules::autoScrollTargetIndex(
        direction, frames, host.sidebarState().folderListFrame);
    if (!index)
        return std::nullopt;
    return folders[*index].id;
}

} // namespace SidebarAutoScroll
