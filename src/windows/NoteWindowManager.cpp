/*
 * Builds and destroys the window manager and answers its lookups by note ID. Windows and view
 * models sit in hashes that yield null for an unknown ID, so callers test the result. The
 * constructor fills the two shell hooks that have desktop defaults; the rest may stay empty.
 */
#include "windows/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "platform/desktop/DesktopCompositor.h"
#include "platform/process/InstalledMemory.h"
#include "store/NoteStore.h"
#include "windows/NoteViewModel.h"
#include "windows/NoteWindow.h"
#include "windows/ScreenLayout.h"

NoteWindowManager::NoteWindowManager(NoteStore &store, Scheduler &scheduler, UserDefaults &defaults,
                                     Shell shell, QObject *parent)
    : QObject(parent), liveEditorBudget(liveEditorBudgetFor(InstalledMemory::gibibytes())),
      m_store(store), m_scheduler(scheduler), m_defaults(defaults), m_shell(std::move(shell))
{
    if (!m_shell.screens)
        m_shell.screens = &ScreenLayout::current;
    if (!m_shell.compositorRuns)
        m_shell.compositorRuns = &DesktopCompositor::isActive;
    watchDisplays();
}

NoteWindowManager::~NoteWindowManager()
{
    // A window already destroyed elsewhere reads as null here, and deleting null does nothing.
    for (const QPointer<NoteWindow> &window : std::as_const(m_windows))
        delete window.data();
}

int NoteWindowManager::liveEditorBudgetFor(double installedGiB)
{
    // The largest threshold is tested first and each is inclusive: 16 GiB gives 32 editors, 15.5
    // GiB gives 20.
    if (installedGiB >= 32)
        return 48;
    if (installedGiB >= 16)
        return 32;
    if (installedGiB >= 8)
        return 20;
    return 12;
}

NoteWindow *NoteWindowManager::window(const QUuid &noteID) const
{
    // Also null when the window was destroyed while its entry remains, since the hash holds
    // guarded pointers.
    return m_windows.value(noteID);
}

NoteViewModel *NoteWindowManager::viewModel(const QUuid &noteID) const
{
    return m_viewModels.value(noteID);
}

void NoteWindowManager::bumpStateRevision(const QList<QUuid> &noteIDs)
{
    // Notes without a view model are skipped.
    for (const QUuid &id : noteIDs) {
        if (NoteViewModel *model = viewModel(id))
            model->bumpStateRevision();
    }
}

void NoteWindowManager::closeWindowsOfMissingNotes()
{
    QSet<QUuid> existing;
    for (const NoteRecord &note : m_store.notes())
        existing.insert(note.id);
    // The loop walks a copy, so tearing a window down may change the registry order meanwhile.
    const QList<QUuid> registered = m_windowOrder;
    for (const QUuid &id : registered) {
        if (!existing.contains(id))
            tearDownNoteWindow(id);
    }
}

bool NoteWindowManager::isBuriedInStack(const QUuid &) const
{
    return false;
}

bool NoteWindowManager::isLaidOutBehindFrontMember(const QUuid &) const
{
    return false;
}

bool NoteWindowManager::isInStackLayout(const QUuid &) const
{
    return false;
}

ScreenLayout NoteWindowManager::screens() const
{
    // Called without a test because the constructor put a default in an empty hook.
    return m_shell.screens();
}

void NoteWindowManager::activateApplication()
{
    if (m_shell.activateApplication)
        m_shell.activateApplication();
}
