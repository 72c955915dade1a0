/*
 * Picks the screen that windows are arranged on and lists the note windows there, most recently
 * viewed first. The listing and the count share one test for a window being shown on the active
 * desktop, so they agree on what counts as visible.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "store/NoteStore.h"
#include "windows/placement/ArrangeTarget.h"
#include "model/values/ScreenLayout.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <algorithm>

std::optional<ScreenInfo> NoteWindowManager::arrangeTargetScreen() const
{
    // Stays empty when no window is active, when the active one has no native handle yet, or when
    // it is on another desktop; the target is then chosen without a key frame.
    std::optional<Rect> keyFrame;
    if (const QWidget *key = QApplication::activeWindow()) {
        const QWindow *native = key->windowHandle();
        if (native && VirtualDesktops::system().isOnActiveDesktop(*native))
            keyFrame = ScreenSpace::fromQt(QRectF(key->frameGeometry()));
    }
    return ArrangeTarget::targetScreen(screens(), keyFrame);
}

QList<std::pair<QUuid, NoteWindow *>>
NoteWindowManager::visibleWindowsOnScreen(const ScreenInfo &screen) const
{
    const ScreenLayout layout = screens();
    struct Candidate
    {
        QUuid id;
        NoteWindow *window;
        Date recency;
    };
    QList<Candidate> kept;
    for (const QUuid &id : m_windowOrder) {
        NoteWindow *noteWindow = window(id);
        // This also rejects an ID without a window, so the pointer can be used below.
        if (!isNoteWindowShownOnActiveDesktop(id))
            continue;
        const std::optional<ScreenInfo> on =
            ArrangeTarget::screenOfFrame(layout, noteWindow->frame());
        if (on && ArrangeTarget::isSameDisplay(*on, screen))
            kept.append({id, noteWindow, store().lastViewedAt(id)});
    }
    // Stable, so notes viewed at the same time keep their window order: A, B, C viewed at 5, 9, 5
    // come out as B, A, C.
    std::ranges::stable_sort(kept, [](const Candidate &a, const Candidate &b) {
        return a.recency > b.recency;
    });
    QList<std::pair<QUuid, NoteWindow *>> result;
    result.reserve(kept.size());
    for (const Candidate &candidate : std::as_const(kept))
        result.append({candidate.id, candidate.window});
    return result;
}

int NoteWindowManager::activeSpaceVisibleWindowCount() const
{
    return int(std::ranges::count_if(
        m_windowOrder, [this](const QUuid &id) { return isNoteWindowShownOnActiveDesktop(id); }));
}

bool NoteWindowManager::isNoteWindowShownOnActiveDesktop(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    // A fully transparent window counts as not shown although Qt reports it visible.
    return noteWindow && noteWindow->isVisible() && noteWindow->alphaValue() > 0 &&
           noteWindow->isOnActiveSpace();
}
