/*
 * Works out which note windows can be seen and which lie buried under other note windows. The
 * order comes from the platform's window stack, narrowed to this manager's windows. Burial then
 * compares ranks and measures how much of a frame is covered by the windows ahead of it. When the
 * stack cannot be read, the empty order is passed along and no window counts as buried.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/desktop/windows/WindowStackProbe.h"
#include "store/NoteStore.h"
#include "windows/visibility/WindowCover.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/WindowLevelRule.h"

#include <QtGui/QWindow>

bool NoteWindowManager::isEffectivelyVisible(const NoteWindow &window) const
{
    if (!window.isVisible())
        return false;
    if (window.noteID && minimizedNoteIDs.contains(*window.noteID))
        return false;
    // Strict: an opacity equal to the minimum already counts as faded out.
    if (!(window.windowOpacity() > minimumVisibleAlpha))
        return false;
    const QWindow *handle = window.windowHandle();
    return handle && handle->isExposed();
}

NoteWindowManager::NoteWindowOrder NoteWindowManager::visibleWindowsFrontToBack() const
{
    const WindowStackProbe &probe =
        m_shell.windowStackProbe ? *m_shell.windowStackProbe : WindowStackProbe::system();
    const std::optional<WindowStack> stack = probe.read();
    if (!stack)
        return std::nullopt;
    // internalWinId is used because winId would create a native window for a widget that has none
    // yet.
    QHash<quint64, NoteWindow *> byNativeID;
    for (const QPointer<NoteWindow> &noteWindow : m_windows)
        if (noteWindow && noteWindow->internalWinId())
            byNativeID.insert(quint64(noteWindow->internalWinId()), noteWindow);
    QList<NoteWindow *> frontToBack;
    // Stack entries that match no note window drop out; the rest keep their stack order.
    for (const StackedWindow &stacked : stack->windows())
        if (NoteWindow *noteWindow = byNativeID.value(stacked.id))
            frontToBack.append(noteWindow);
    return frontToBack;
}

int NoteWindowManager::windowLevelRank(const NoteWindow &window) const
{
    const std::optional<NoteRecord> record =
        window.noteID ? m_store.noteByID(*window.noteID) : std::nullopt;
    // With no stored note to ask, the window's own level decides and the rank is never 0.
    if (!record)
        return window.level() == NoteWindow::Level::Floating ? 2 : 1;
    const WindowLevelRule::Placement placement =
        WindowLevelRule::placement(*record, stackPlacement(*window.noteID));
    if (placement.floating)
        return 2;
    return placement.sendToBack ? 0 : 1;
}

bool NoteWindowManager::isWindowBuried(const NoteWindow &window) const
{
    return isWindowBuried(window, visibleWindowsFrontToBack());
}

bool NoteWindowManager::isWindowBuried(const NoteWindow &window,
                                       const NoteWindowOrder &frontToBack) const
{
    if (!frontToBack)
        return false;
    const int level = windowLevelRank(window);
    QList<Rect> covers;
    // Only windows ahead of this one can hide it, and those of a lower rank are left out: a window
    // of rank 2 is not buried by one of rank 1.
    for (NoteWindow *inFront : *frontToBack) {
        if (inFront == &window)
            break;
        // A cover's own exposure is not asked: it is what hides the window below.
        const bool minimized = inFront->noteID && minimizedNoteIDs.contains(*inFront->noteID);
        if (inFront->isVisible() && !minimized &&
            inFront->windowOpacity() > minimumVisibleAlpha && windowLevelRank(*inFront) >= level)
            covers.append(inFront->frame());
    }
    return isFrameCovered(window.frame(), covers, buriedCoverFraction);
}

bool NoteWindowManager::isVisibleAndUnburied(const NoteWindow &window,
                                             const NoteWindowOrder &frontToBack) const
{
    return isEffectivelyVisible(window) && !isWindowBuried(window, frontToBack);
}

