#include "windows/window/NoteWindow.h"

#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/Scheduler.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/window/CollectionBehavior.h"

#include <QtGui/QWindow>

VirtualDesktops &NoteWindow::desktops() const
{
    return virtualDesktops ? *virtualDesktops : VirtualDesktops::system();
}

bool NoteWindow::isOnActiveSpace() const
{
    const QWindow *native = windowHandle();
    return native && desktops().isOnActiveDesktop(*native);
}

bool NoteWindow::isOnActiveOrEverySpace() const
{
    // The behaviour is read first: the desktop a window is on costs a round trip.
    return (collectionBehavior() & CollectionBehavior::canJoinAllSpaces) || isOnActiveSpace();
}

void NoteWindow::bringToActiveSpace(std::function<void()> arrived)
{
    // The native window exists before it is first shown, so it can carry the hint while hidden.
    winId();
    QWindow *native = windowHandle();
    if (!native || desktops().isOnAllDesktops(*native))
        return;
    m_spaceArrivalWatch.cancel();
    takeDownStackChromeBeforeSpaceMove();
    // Hidden while it moves, so the window manager maps it anew on the desktop in view.
    orderOut();
    desktops().moveToActiveDesktop(*native);
    orderFrontRegardless();
    Scheduler &scheduler = windowManager ? windowManager->scheduler() : Scheduler::main();
    watchSpaceArrival(scheduler.clock().monotonicNow() + Clock::seconds(spaceArrivalWatchSeconds),
                      std::move(arrived));
}

void NoteWindow::takeDownStackChromeBeforeSpaceMove()
{
    if (!noteID || !windowManager)
        return;
    // The chrome of a pile stays on its desktop; a member that leaves it must not drag it along.
    const std::optional<StackMemberPlacement> member = windowManager->stackPlacement(*noteID);
    if (!member || member->membersShowOnAllDesktops || !member->layoutFrame || member->peekedOut)
        return;
    if (const auto &tearDown = windowManager->shellFamilies().stacks.tearDownStackChrome)
        tearDown(member->stackID);
}

void NoteWindow::watchSpaceArrival(Clock::Instant deadline, std::function<void()> arrived)
{
    Scheduler &scheduler = windowManager ? windowManager->scheduler() : Scheduler::main();
    m_spaceArrivalWatch =
        scheduler.schedule(Clock::seconds(spaceArrivalPollSeconds), this,
                           [this, &scheduler, deadline, arrived = std::move(arrived)]() mutable {
                               const bool isThere = isOnActiveSpace();
                               if (!isThere && scheduler.clock().monotonicNow() < deadline) {
                                   watchSpaceArrival(deadline, std::move(arrived));
                                   return;
                               }
                               // A window that did not arrive in time stays where it is, without
                               // the completion.
                               if (isThere && arrived)
                                   arrived();
                           });
}

bool isLegacyFullscreenPeekActivation()
{
    return qgetenv("MIRVO_FULLSCREEN_PEEK_ACTIVATION") == "legacy";
}
