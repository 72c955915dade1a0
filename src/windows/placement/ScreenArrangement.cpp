/*
 * Picks the screen an arranging command works on and finds the note windows that can be seen
 * there. It keeps no window list of its own: each query asks the registry afresh, filters by what
 * is shown on the active desktop, and takes viewing times from the store. Stacking is passed on to
 * the stack services.
 */
#include "windows/placement/ScreenArrangement.h"

#include "model/values/ScreenLayout.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/placement/ArrangeTarget.h"
#include "windows/services/StackServices.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <algorithm>

// Only references are kept, so the registry and the store must outlive this object.
ScreenArrangement::ScreenArrangement(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store)
{}

std::optional<ScreenInfo> ScreenArrangement::arrangeTargetScreen() const
{
    std::optional<Rect> keyFrame;
    if (const QWidget *key = QApplication::activeWindow()) {
        // A widget has no window handle until its native window exists. In that case, or when it
        // is on another desktop, keyFrame stays empty and the target is chosen without it.
        const QWindow *native = key->windowHandle();
        if (native && VirtualDesktops::system().isOnActiveDesktop(*native))
            keyFrame = ScreenSpace::fromQt(QRectF(key->frameGeometry()));
    }
    return ArrangeTarget::targetScreen(m_windows.screens(), keyFrame);
}

QList<std::pair<QUuid, NoteWindow *>>
ScreenArrangement::visibleWindowsOnScreen(const ScreenInfo &screen) const
{
    const ScreenLayout layout = m_windows.screens();
    struct Candidate
    {
        QUuid id;
        NoteWindow *window;
        Date recency;
    };
    QList<Candidate> kept;
    for (const QUuid &id : m_windows.openWindowIDs()) {
        NoteWindow *noteWindow = m_windows.window(id);
        // This check also covers a null window, so it has to come before noteWindow is
        // dereferenced below.
        if (!isNoteWindowShownOnActiveDesktop(id))
            continue;
        const std::optional<ScreenInfo> on =
            ArrangeTarget::screenOfFrame(layout, noteWindowFrame(*noteWindow));
        if (on && ArrangeTarget::isSameDisplay(*on, screen))
            kept.append({id, noteWindow, m_store.lastViewedAt(id)});
    }
    // The sort is stable, so windows viewed at the same time keep the registry's order: A, B, C
    // viewed at 5, 9, 5 come out as B, A, C.
    std::ranges::stable_sort(
        kept, [](const Candidate &a, const Candidate &b) { return a.recency > b.recency; });
    QList<std::pair<QUuid, NoteWindow *>> result;
    result.reserve(kept.size());
    for (const Candidate &candidate : std::as_const(kept))
        result.append({candidate.id, candidate.window});
    return result;
}

QList<QUuid> ScreenArrangement::visibleNoteIDsOnScreen(const ScreenInfo &screen) const
{
    QList<QUuid> noteIDs;
    for (const auto &[noteID, noteWindow] : visibleWindowsOnScreen(screen))
        noteIDs.append(noteID);
    return noteIDs;
}

bool ScreenArrangement::isNoteWindowShownOnActiveDesktop(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow && isNoteWindowVisible(*noteWindow) && noteWindowAlpha(*noteWindow) > 0 &&
           isNoteWindowOnActiveSpace(*noteWindow);
}

int ScreenArrangement::activeSpaceVisibleWindowCount() const
{
    // Counts over all displays, unlike visibleWindowsOnScreen, which is limited to one.
    return int(std::ranges::count_if(m_windows.openWindowIDs(), [this](const QUuid &id) {
        return isNoteWindowShownOnActiveDesktop(id);
    }));
}

bool ScreenArrangement::canStackVisibleNotes() const
{
    // Asking must not create the stacks, so this uses stackIfMade and answers false while there
    // are none. stackVisibleNotes goes through stack() instead.
    const StackServices *stacks = m_windows.stackIfMade();
    return stacks && stacks->canStackVisibleNotes();
}

void ScreenArrangement::stackVisibleNotes()
{
    m_windows.stack().stackVisibleNotes();
}
