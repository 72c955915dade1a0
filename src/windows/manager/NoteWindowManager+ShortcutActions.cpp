#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "windows/services/FullPictureKeyMonitor.h"
#include "windows/services/FullPictureShortcut.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/placement/NotePlacement.h"
#include "windows/window/NoteWindow.h"
#include "windows/placement/CurrentScreens.h"

#include <algorithm>

void NoteWindowManager::toggleFullPictureFromShortcut()
{
    if (m_shell.tourTakesFullPictureShortcut && m_shell.tourTakesFullPictureShortcut())
        return;
    if (m_shell.toggleFullPicture)
        m_shell.toggleFullPicture();
    else
        qCInfo(lcShortcuts) << "Full Picture shortcut used; not available";
}

void NoteWindowManager::stackVisibleNotesFromShortcut()
{
    // The screen arrange commands act on: the key note's, when it is on the desktop in view,
    // else the one under the pointer.
    const ScreenLayout layout = screens();
    const QList<Rect> frames = layout.frames();
    std::optional<qsizetype> target;
    for (const QPointer<NoteWindow> &noteWindow : std::as_const(m_windows)) {
        if (noteWindow && noteWindow->isKeyWindow() && noteWindow->isOnActiveSpace())
            target = NotePlacement::screenIndexForFrame(frames, {}, noteWindow->frame());
    }
    if (!target) {
        const std::optional<ScreenInfo> underPointer = layout.screenUnderPointer();
        if (!underPointer)
            return;
        target = layout.screens.indexOf(*underPointer);
    }
    // A stack needs two notes.
    const auto onTarget = std::ranges::count_if(visibleWindowsOnActiveSpace(), [&](NoteWindow *w) {
        return NotePlacement::screenIndexForFrame(frames, {}, w->frame()) == target;
    });
    if (onTarget < 2)
        return;
    if (canStackVisibleNotes())
        stackVisibleNotes();
    else
        qCInfo(lcShortcuts) << "Stack Notes shortcut used; not available";
}

QList<NoteWindow *> NoteWindowManager::visibleWindowsOnActiveSpace() const
{
    QList<NoteWindow *> visible;
    for (const QPointer<NoteWindow> &noteWindow : std::as_const(m_windows)) {
        if (noteWindow && noteWindow->isVisible() && noteWindow->alphaValue() > 0 &&
            noteWindow->isOnActiveSpace())
            visible.append(noteWindow);
    }
    return visible;
}

void NoteWindowManager::stackVisibleNotes()
{
    if (m_shell.stackVisibleNotes)
        m_shell.stackVisibleNotes();
}

void NoteWindowManager::installAppLocalFullPictureMonitor(
    const CapturedShortcut &fullPictureShortcut)
{
    delete m_appLocalFullPictureMonitor.data();
    if (!isAppLocalFullPictureShortcut(fullPictureShortcut))
        return;
    const QPointer<NoteWindowManager> self(this);
    m_appLocalFullPictureMonitor = new FullPictureKeyMonitor(
        [self] {
            return !self || (self->m_shell.globalShortcuts &&
                             self->m_shell.globalShortcuts->isPausedForCapture());
        },
        [self] {
            if (self)
                self->toggleFullPictureFromShortcut();
        },
        this);
}

bool NoteWindowManager::hasAppLocalFullPictureMonitor() const
{
    return !m_appLocalFullPictureMonitor.isNull();
}
