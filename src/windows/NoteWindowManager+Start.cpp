/*
 * Runs the launch once, then keeps following the desktop's palette. The launch takes the saved
 * visibility, binds the view models and applies the preferences before any note window is opened.
 * Notes are reopened without activation, then raised in a second pass that ends with the last used
 * one. Hiding and minimising wait for a later turn of the scheduler.
 */
#include "windows/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/NoteWindow.h"

#include <QtGui/QGuiApplication>

void NoteWindowManager::start()
{
    if (m_started)
        return;
    // Set before the work begins, so a nested call returns as well.
    m_started = true;
    // Gone from the defaults from here on: a crash during this launch cannot replay it.
    pendingLaunchVisibility = LaunchVisibilitySnapshot::consume(m_defaults);
    bindViewModelsToStore();
    applyShortcutPreferences();
    // The desktop's appearance: followed on a later turn whenever its palette changes.
    qGuiApp->installEventFilter(this);
    syncDarkModeWithSystem();
    applyMenuBarPresence();
    restoreLastViewedAtLaunch();
    reopenNotesAtLaunch();
    // On the next turn, once everything reopened has been built.
    m_scheduler.post(this, [this] { applyLaunchVisibility(); });
    qCInfo(lcWindows).noquote() << QStringLiteral("window manager started: %1 notes, %2 open")
                                       .arg(m_store.notes().size())
                                       .arg(m_windowOrder.size());
}

void NoteWindowManager::reopenNotesAtLaunch()
{
    // Favourites always come back open.
    for (const NoteRecord &note : QList<NoteRecord>(m_store.notes())) {
        if (note.isPinned && !note.isOpen)
            m_store.updateNote(note.id, true, &NoteStore::markOpen);
    }
    // Read after the favourites were marked, so they are included. The list is a local copy
    // because openNoteWindow updates the store while the loop runs.
    const QList<NoteRecord> open = m_store.openNotes();
    for (const NoteRecord &note : open) {
        // Without activation openNoteWindow skips noteDidShow, so being reopened does not count as
        // being viewed.
        openNoteWindow(note.id, false, false, false);
        veilIfLaunchHidden(note.id);
    }
    if (open.isEmpty())
        return;

    // With A, B and C open and A last used, the raises run A, B, C and then A again.
    for (const NoteRecord &note : open) {
        NoteWindow *noteWindow = window(note.id);
        if (note.isGluedToDesktop || !noteWindow || noteWindow->suppressOrderFront)
            continue;
        noteWindow->orderFrontRegardless();
    }
    const std::optional<QUuid> last = lastUsedNoteID();
    const std::optional<NoteRecord> record = last ? m_store.noteByID(*last) : std::nullopt;
    NoteWindow *lastWindow = last ? window(*last) : nullptr;
    if (record && lastWindow && !record->isGluedToDesktop) {
        lastWindow->orderFrontRegardless();
        lastWindow->makeKeyWindow();
        return;
    }
    // Reached when the last used note is unknown, has no window or is glued to the desktop: the
    // program comes forward without choosing a key note.
    activateApplication();
}

bool NoteWindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange) {
        QPointer<NoteWindowManager> self(this);
        // Posted rather than run here, so the palette is read after this event has been handled.
        m_scheduler.post(this, [self] {
            if (self)
                self->syncDarkModeWithSystem();
        });
    }
    return QObject::eventFilter(watched, event);
}
