#include "windows/manager/NoteWindowManager.h"

#include "platform/desktop/windows/WindowStackProbe.h"
#include "platform/desktop/windows/WindowStacking.h"
#include "platform/security/OwnerReasons.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/locking/NoteLocks.h"
#include "windows/placement/CurrentScreens.h"
#include "model/placement/NotePlacement.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/window/NoteChromeState.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::bumpStackMembershipRevision(const QUuid &noteID)
{
    chromeStates().chromeState(noteID)->bumpStackMembershipRevision();
}

void NoteWindowManager::setNoteSlidingPeek(const QUuid &noteID, bool sliding)
{
    chromeStates().chromeState(noteID)->setSlidingPeek(sliding);
}

void NoteWindowManager::setNoteChipSuppressed(const QUuid &noteID, bool suppressed)
{
    chromeStates().chromeState(noteID)->setChipSuppressed(suppressed);
}

void NoteWindowManager::hideNoteContentCover(const QUuid &noteID)
{
    chromeStates().contentCoverState(noteID)->setVisible(false);
}

void NoteWindowManager::showNoteContentCover(const QUuid &noteID)
{
    chromeStates().contentCoverState(noteID)->setVisible(true);
}

std::optional<double> NoteWindowManager::titleBandHeight(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow ? noteWindow->currentTitleBandHeight : std::nullopt;
}

bool NoteWindowManager::isNoteWindowVisible(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->isVisible();
}

bool NoteWindowManager::isNoteWindowOnActiveDesktop(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->isOnActiveOrEverySpace();
}

bool NoteWindowManager::isNoteWindowResizing(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && (noteWindow->isHotspotResizing || noteWindow->isLiveResizePaused());
}

std::optional<int> NoteWindowManager::noteWindowLevel(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow ? std::optional(int(noteWindow->level())) : std::nullopt;
}

bool NoteWindowManager::isNoteWindowSurfacingReminder(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->reminderSurfacingActive;
}

void NoteWindowManager::placeNoteWindow(const QUuid &noteID, const Rect &frame)
{
    if (NoteWindow *noteWindow = window(noteID))
        noteWindow->setFrame(frame);
}

quint64 NoteWindowManager::noteWindowNumber(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow && noteWindow->windowHandle() ? quint64(noteWindow->winId()) : 0;
}

QWidget *NoteWindowManager::noteWindowWidget(const QUuid &noteID) const
{
    return window(noteID);
}

WindowStacking &NoteWindowManager::windowStacking() const
{
    return m_shell.windowStacking ? *m_shell.windowStacking : WindowStacking::system();
}

QList<quint64> NoteWindowManager::onScreenWindowNumbers() const
{
    const WindowStackProbe &probe =
        m_shell.windowStackProbe ? *m_shell.windowStackProbe : WindowStackProbe::system();
    QList<quint64> numbers;
    if (const std::optional<WindowStack> stack = probe.read()) {
        for (const StackedWindow &stacked : stack->windows()) {
            if (stacked.kind == StackedWindow::Kind::Own ||
                stacked.kind == StackedWindow::Kind::Ignored)
                numbers.append(stacked.id);
        }
    }
    return numbers;
}

void NoteWindowManager::orderNoteWindowFront(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = window(noteID))
        noteWindow->orderFront();
}

void NoteWindowManager::orderNoteWindowBack(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = window(noteID))
        noteWindow->orderBack();
}

void NoteWindowManager::makeNoteWindowOpaque(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = window(noteID))
        noteWindow->setAlphaValue(1.0);
}

Point NoteWindowManager::pointerLocation() const
{
    return screens().pointer;
}

QHash<quint32, Rect> NoteWindowManager::displayFramesByNumber() const
{
    return ::displayFramesByNumber(screens());
}

bool NoteWindowManager::frameIsOnScreens(const Rect &frame, double minVisibleWidth,
                                         double minVisibleHeight) const
{
    return NotePlacement::frameIsOnScreens(screenVisibleFrames(), frame, minVisibleWidth,
                                           minVisibleHeight);
}

QList<Rect> NoteWindowManager::screenVisibleFrames() const
{
    const ScreenLayout layout = screens();
    QList<Rect> frames;
    for (const ScreenInfo &screen : layout.screens)
        frames.append(screen.visibleFrame);
    if (layout.mainIndex && *layout.mainIndex > 0 && *layout.mainIndex < frames.size())
        frames.move(*layout.mainIndex, 0);
    return frames;
}

QList<QUuid> NoteWindowManager::noteWindowIDs() const
{
    QList<QUuid> ids;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        if (it.value())
            ids.append(it.key());
    }
    return ids;
}

void NoteWindowManager::openLibrary()
{
    if (m_shell.openLibrary)
        m_shell.openLibrary();
}

bool NoteWindowManager::canOpenLibrary() const
{
    return bool(m_shell.openLibrary);
}

void NoteWindowManager::relockStackedNote(const QUuid &noteID)
{
    noteLocks().relockNote(noteID);
}

void NoteWindowManager::unlockStackedNote(const QUuid &noteID)
{
    noteLocks().unlockNote(noteID, OwnerReasons::unlockNote.text());
}

bool NoteWindowManager::toggleReminderPanel(const QUuid &noteID)
{
    return noteReminders().requestReminderPanel(noteID);
}
