#include "windows/launch/LaunchSequence.h"

#include "model/values/StartupTrace.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/launch/LaunchPaintWatch.h"
#include "windows/launch/LaunchSequencePeers.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/StackServices.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowNote.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

void LaunchSequence::openWelcomeNoteVeiled(const QUuid &noteID)
{
    m_windows.openNoteWindow(noteID, false, false, false);
    // Built but unseen and click-through until the welcome picker is confirmed.
    if (NoteWindow *noteWindow = m_windows.window(noteID)) {
        setNoteWindowAlpha(*noteWindow, 0);
        setNoteWindowIgnoresMouseEvents(*noteWindow, true);
    }
}

void LaunchSequence::openWelcomeNote(const QUuid &noteID)
{
    m_windows.openNoteWindow(noteID, true, false, false);
    // Once the window is built and shown, it comes to the front with the keyboard.
    m_scheduler.post(this, [this, noteID] {
        if (NoteWindow *noteWindow = m_windows.window(noteID)) {
            m_windows.activateApplication();
            orderNoteWindowFrontRegardless(*noteWindow);
            makeNoteWindowKey(*noteWindow);
        }
    });
}

// The note used last opens before the others with the keyboard: what is typed the moment the
// program shows a note goes into it, however many notes follow.
bool LaunchSequence::openLaunchKeyNote()
{
    const std::optional<QUuid> last = m_windows.lastUsedNoteID();
    const std::optional<NoteRecord> record = last ? m_store.noteByID(*last) : std::nullopt;
    if (!record || record->isGluedToDesktop || !m_launchNotesToOpen.contains(record->id) ||
        m_visibility.launchVisibilityVeils(record->id))
        return false;
    m_launchNotesToOpen.removeOne(record->id);
    const QScopedValueRollback opening(m_openingLaunchWindow, true);
    return m_windows.openNoteWindow(record->id, true, false, false);
}

bool LaunchSequence::openLaunchWindows(qsizetype count)
{
    qsizetype opened = 0;
    while (opened < count && !m_launchNotesToOpen.isEmpty()) {
        const QUuid noteID = m_launchNotesToOpen.takeFirst();
        // Closed, deleted or opened some other way on an earlier turn.
        const std::optional<NoteRecord> record = m_store.noteByID(noteID);
        if (!record || !record->isOpen || m_windows.window(noteID))
            continue;
        {
            const QScopedValueRollback opening(m_openingLaunchWindow, true);
            m_windows.openNoteWindow(noteID, false, false, false);
        }
        m_visibility.veilIfLaunchHidden(noteID);
        ++opened;
    }
    return m_launchNotesToOpen.isEmpty();
}

void LaunchSequence::continueReopeningAtLaunch(bool bringForward)
{
    openLaunchWindows(m_launchNotesToOpen.size());
    keepActiveWindowInFront();
    // A window made key meanwhile (a new note, most likely) keeps the keyboard.
    finishReopeningAtLaunch(bringForward && !QApplication::activeWindow(), true);
}

void LaunchSequence::finishReopeningAtLaunch(bool bringForward, bool onLaterTurn)
{
    StartupTrace::mark("all launch windows built");
    if (bringForward)
        bringReopenedNotesForward();
    // The window system exposes what this turn shows together: the fan bubble's pill shown on a
    // posted turn would come after every note's first paint, a frame of its own. On a later
    // turn the welcome note has opened already, so the stacks and the bubble come back now.
    if (onLaterTurn) {
        restoreStacksAndFanBubble();
        m_scheduler.post(this, [this] { finishLaunch(); });
    } else {
        m_scheduler.post(this, [this] {
            restoreStacksAndFanBubble();
            finishLaunch();
        });
    }
}

// Windows opened on a later turn come up in front: the window the user works in stays above
// them, unless it is a note glued to the desktop.
void LaunchSequence::keepActiveWindowInFront()
{
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return;
    NoteWindow *noteWindow = asNoteWindow(active);
    if (!noteWindow) {
        active->raise();
        return;
    }
    const std::optional<QUuid> noteID = noteWindowNoteID(*noteWindow);
    const std::optional<NoteRecord> record = noteID ? m_store.noteByID(*noteID) : std::nullopt;
    if (!record || !record->isGluedToDesktop)
        orderNoteWindowFront(*noteWindow);
}

void LaunchSequence::restoreStacksAndFanBubble()
{
    // Stacks first, so a stack hidden at quit is hidden again before anyone sees its members.
    m_windows.stack().restoreStacks();
    m_windows.room<FanBubbleHost>().updateFanBubble(false);
}

void LaunchSequence::finishLaunch()
{
    m_windows.room<NoteFrames>().repairHardCappedFrames();
    m_visibility.applyLaunchVisibility();
    StartupTrace::mark("launch windows restored");
    Q_EMIT launchFinished();
    watchLaunchPaint();
}

void LaunchSequence::watchLaunchPaint()
{
    QList<NoteWindow *> shown;
    for (const QUuid &noteID : m_windows.openWindowIDs()) {
        NoteWindow *noteWindow = m_windows.window(noteID);
        if (noteWindow && isNoteWindowVisible(*noteWindow) && !asWidget(noteWindow)->isMinimized())
            shown.append(noteWindow);
    }
    auto *watch = new LaunchPaintWatch(m_scheduler, shown, this);
    connect(watch, &LaunchPaintWatch::allPainted, this, [this, watch] {
        watch->deleteLater();
        StartupTrace::mark("launch windows painted");
        Q_EMIT launchWindowsPainted();
    });
}
