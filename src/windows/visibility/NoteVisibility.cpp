/*
 * Answers whether a note window is seen and whether others bury it. Visibility is asked of the
 * window, the peers and the native handle. Burial walks the desktop's stacking order from the
 * front down to the window, gathers the frames of visible windows of equal or higher rank, and
 * leaves the sum to the cover test. The rank comes from the stored note and its place in a stack.
 * No result is cached here, so each answer reflects the state at the call, apart from a stacking
 * order handed in.
 */
#include "windows/visibility/NoteVisibility.h"

#include "model/note/record/NoteRecord.h"
#include "platform/desktop/windows/WindowStackProbe.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/visibility/NoteVisibilityPeers.h"
#include "windows/visibility/WindowCover.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/WindowLevelRule.h"

#include <QtGui/QWindow>

NoteVisibility::NoteVisibility(const NoteWindowRoomContext &context, LiveEditorBudget &editors,
                               HiddenNoteWork &hiddenWork, NoteVisibilityPeers &peers)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell), m_editors(editors), m_hiddenWork(hiddenWork), m_peers(peers)
{}

bool NoteVisibility::isEffectivelyVisible(const NoteWindow &window) const
{
    if (!window.isVisible())
        return false;
    if (window.noteID && m_peers.isMinimized(*window.noteID))
        return false;
    // An opacity of exactly 0.05 counts as unseen; 0.06 passes.
    if (!(window.windowOpacity() > minimumVisibleAlpha))
        return false;
    // A widget has no handle before its native window exists, and such a window counts as unseen.
    const QWindow *handle = window.windowHandle();
    return handle && handle->isExposed();
}

NoteVisibility::NoteWindowOrder NoteVisibility::visibleWindowsFrontToBack() const
{
    // A probe set in the shell's window order takes precedence over the system's.
    const WindowStackProbe &probe = m_shell.windowOrder.windowStackProbe
                                        ? *m_shell.windowOrder.windowStackProbe
                                        : WindowStackProbe::system();
    const std::optional<WindowStack> stack = probe.read();
    // An unknown order is handed on as nullopt, which isWindowBuried answers with false.
    if (!stack)
        return std::nullopt;
    QHash<quint64, NoteWindow *> byNativeID;
    // internalWinId is 0 for a window without a native one and, unlike winId, does not create it.
    // Such windows are left out of the table.
    for (const QUuid &noteID : m_windows.openWindowIDs())
        if (NoteWindow *noteWindow = m_windows.window(noteID);
            noteWindow && noteWindow->internalWinId())
            byNativeID.insert(quint64(noteWindow->internalWinId()), noteWindow);
    QList<NoteWindow *> frontToBack;
    // The result keeps the order of the stack. Entries that are not open note windows miss the
    // table, give null and drop out.
    for (const StackedWindow &stacked : stack->windows())
        if (NoteWindow *noteWindow = byNativeID.value(stacked.id))
            frontToBack.append(noteWindow);
    return frontToBack;
}

int NoteVisibility::windowLevelRank(const NoteWindow &window) const
{
    const std::optional<NoteRecord> record =
        window.noteID ? m_store.noteByID(*window.noteID) : std::nullopt;
    // Without a record only the window's own level is left to go by. It tells floating from the
    // rest, so the rank is never 0 here.
    if (!record)
        return window.level() == NoteWindow::Level::Floating ? 2 : 1;
    const WindowLevelRule::Placement placement =
        WindowLevelRule::placement(*record, m_peers.stackPlacement(*window.noteID));
    // Floating is tested first and so wins over sendToBack when both are set.
    if (placement.floating)
        return 2;
    return placement.sendToBack ? 0 : 1;
}

bool NoteVisibility::isWindowBuried(const NoteWindow &window) const
{
    return isWindowBuried(window, visibleWindowsFrontToBack());
}

bool NoteVisibility::isWindowBuried(const NoteWindow &window,
                                    const NoteWindowOrder &frontToBack) const
{
    if (!frontToBack)
        return false;
    const int level = windowLevelRank(window);
    QList<Rect> covers;
    // With A (rank 2), B (rank 0) and C (rank 1) in front of a window of rank 1, the frames of A
    // and C count as covers and B's does not. Windows behind it are not reached, because the loop
    // ends at the window itself.
    for (NoteWindow *inFront : *frontToBack) {
        if (inFront == &window)
            break;
        // A cover's own exposure is not asked: it is what hides the window below.
        const bool minimized = inFront->noteID && m_peers.isMinimized(*inFront->noteID);
        if (inFront->isVisible() && !minimized && inFront->windowOpacity() > minimumVisibleAlpha &&
            windowLevelRank(*inFront) >= level)
            covers.append(inFront->frame());
    }
    return isFrameCovered(window.frame(), covers, buriedCoverFraction);
}

bool NoteVisibility::isVisibleAndUnburied(const NoteWindow &window,
                                          const NoteWindowOrder &frontToBack) const
{
    return isEffectivelyVisible(window) && !isWindowBuried(window, frontToBack);
}

bool NoteVisibility::isNoteWindowRegistered(const NoteWindow &window) const
{
    // Compares addresses, not only ids: a window whose note has since been given another window
    // fails the test, as does one without an id.
    return window.noteID && m_windows.window(*window.noteID) == &window;
}
