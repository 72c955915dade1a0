#include "windows/launch/LaunchSequence.h"

#include "model/values/Logging.h"
#include "model/values/StartupTrace.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/network/SharedNetworkAccess.h"
#include "platform/process/LaunchPhase.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/launch/LaunchPrompts.h"
#include "windows/launch/LaunchSequencePeers.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/launch/WelcomeNote.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/ShellPresence.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/peek/PeekDefaults.h"
#include "windows/services/peek/PeekServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

LaunchSequence::LaunchSequence(const NoteWindowRoomContext &context, LastViewedNote &lastViewed,
                               LaunchVisibility &visibility, ShellPresence &shellPresence,
                               LaunchSequencePeers &peers)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_defaults(context.defaults), m_shell(context.shell), m_lastViewed(lastViewed),
      m_visibility(visibility), m_shellPresence(shellPresence), m_peers(peers)
{}

void LaunchSequence::start()
{
    if (m_started)
        return;
    m_started = true;
    // Gone from the defaults from here on: a crash during this launch cannot replay it.
    m_visibility.consumeLaunchVisibility();
    m_peers.bindViewModelsToStore();
    // Opacities a killed run left raised by a peek go back before any note shows.
    if (PeekServices *peeks = m_defaults.contains(PeekDefaults::raisedOpacitiesKey)
                                  ? m_windows.room<PeekShortcut>().peek()
                                  : nullptr)
        peeks->restoreBoostedOpacities();
    if (m_shell.deletion.recentlyDeleted)
        m_shell.deletion.recentlyDeleted->startExpiry();
    m_shellPresence.applyDockIconVisibility();
    m_shellPresence.applyShortcutPreferences();
    // The desktop's appearance: followed on a later turn whenever its palette changes.
    m_shellPresence.followDesktopPalette();
    m_shellPresence.syncDarkModeWithSystem();
    m_shellPresence.applyMenuBarPresence();
    m_shellPresence.refreshDockIcon();
    m_lastViewed.restoreLastViewedAtLaunch();
    StartupTrace::mark("window manager bound to the store");

    WelcomeNote &welcome = m_windows.room<WelcomeNote>();
    const std::optional<QUuid> welcomeNoteID = welcome.ensureWelcomeNote();
    if (welcomeNoteID) {
        const bool themeChosen = m_store.preferences().hasChosenDefaultTheme;
        if (!themeChosen)
            welcome.deferredWelcomeNoteID = welcomeNoteID;
        // Queued before the deferred restore below, so it runs first.
        m_scheduler.post(this, [this, id = *welcomeNoteID, themeChosen] {
            if (themeChosen)
                openWelcomeNote(id);
            else
                openWelcomeNoteVeiled(id);
        });
    }
    reopenNotesAtLaunch(welcomeNoteID);
    m_lastViewed.lastViewedNoteID = m_windows.lastUsedNoteID();
    StartupTrace::mark("first note windows built");

    // Before sync starts: the consent gate may turn it off.
    m_windows.room<LaunchPrompts>().scheduleLaunchPrompts();
    // Reminders, countdowns, focus timers and sync wait for the launch windows to paint; a
    // reminder that fell due while the program was closed goes off then.
    LaunchPhase::afterLaunchPaint(this, [this] {
        if (m_shell.launch.startSchedulers)
            m_shell.launch.startSchedulers();
        StartupTrace::mark("finish schedulers started");
        if (m_store.isCloudSyncAvailable() && m_store.preferences().cloudSyncEnabled)
            m_store.cloudSync()->start();
    });
    // Only named here: the cache is made with the first fetch.
    if (!m_shell.launch.networkCacheFolder.isEmpty())
        SharedNetworkAccess::setCacheFolder(m_shell.launch.networkCacheFolder);
    qCInfo(lcWindows).noquote() << QStringLiteral("window manager started: %1 notes, %2 open")
                                       .arg(m_store.notes().size())
                                       .arg(m_windows.openWindowIDs().size() +
                                            m_launchNotesToOpen.size());
}

void LaunchSequence::openPinnedNotes()
{
    ConflictCopyNoticesLink &notices = m_store.conflictCopyNotices();
    // A copy, as marking a note open changes the store's list; a const one, so looking through
    // it copies no record.
    const QList<NoteRecord> notes = m_store.notes();
    for (const NoteRecord &note : notes) {
        if (!note.isPinned || note.isOpen)
            continue;
        // Opening a note acknowledges its conflict copy notice.
        notices.remove(note.id);
        m_store.updateNote(note.id, true, &NoteStore::markOpen);
    }
}

void LaunchSequence::reopenNotesAtLaunch(const std::optional<QUuid> &welcomeNoteID)
{
    // Favourites always come back open.
    openPinnedNotes();
    const QList<NoteRecord> openNotes = m_store.openNotes();
    for (const NoteRecord &note : openNotes) {
        if (note.id != welcomeNoteID)
            m_launchNotesToOpen.append(note.id);
    }
    const bool bringForward = !welcomeNoteID && !openNotes.isEmpty();
    const qsizetype keyNoteOpened = bringForward && openLaunchKeyNote() ? 1 : 0;
    if (openLaunchWindows(launchWindowsOpenedAtOnce - keyNoteOpened))
        finishReopeningAtLaunch(bringForward, false);
    else
        m_scheduler.post(this, [this, bringForward] { continueReopeningAtLaunch(bringForward); });
}

void LaunchSequence::bringReopenedNotesForward()
{
    for (const NoteRecord &note : m_store.openNotes()) {
        NoteWindow *noteWindow = m_windows.window(note.id);
        if (note.isGluedToDesktop || m_visibility.isLaunchVeiled(note.id) || !noteWindow ||
            noteWindowSuppressesOrderFront(*noteWindow))
            continue;
        orderNoteWindowFrontRegardless(*noteWindow);
    }
    const std::optional<QUuid> last = m_windows.lastUsedNoteID();
    const std::optional<NoteRecord> record = last ? m_store.noteByID(*last) : std::nullopt;
    NoteWindow *lastWindow = last ? m_windows.window(*last) : nullptr;
    if (record && lastWindow && !m_visibility.isLaunchVeiled(*last) && !record->isGluedToDesktop) {
        m_windows.room<NoteActivation>().activateAndOrderFrontNoteWindow(asWidget(lastWindow), true,
                                                                         false, *lastWindow);
        return;
    }
    m_windows.activateApplication();
}
