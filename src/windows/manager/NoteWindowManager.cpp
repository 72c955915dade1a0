/*
 * Sets up and takes down the coordinator of open note windows, and keeps its lookups by note id.
 * The constructor makes the rooms first, then fills gaps in the shell's hooks and connects rooms,
 * chrome events and store to one another. Afterwards most work runs through m_windows,
 * m_viewModels and m_windowOrder, while the stack controller is made when stack() is first called.
 * Notes that vanish leave their stack before their window is torn down. The destructor stops the
 * features that reach into windows, deletes the windows, and leaves the rest to member
 * destruction.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/preferences/PrefsTab.h"
#include "model/previews/NotePreviewCache.h"
#include "model/values/Logging.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "objects/references/shortcuts/ShortcutHosting.h"
#include "platform/desktop/DesktopCompositor.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/security/DeviceOwnerAuthentication.h"
#include "store/NoteStore.h"
#include "widgets/input/CompositionProbe.h"
#include "windows/archive/NoteArchiver.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/export/NoteExport.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/insert/NoteInserts.h"
#include "windows/jots/JotRouting.h"
#include "windows/keywords/KeywordReveal.h"
#include "windows/launch/LaunchPrompts.h"
#include "windows/launch/LaunchSequence.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/launch/WelcomeNote.h"
#include "windows/locking/ExplainingOwnerAuthentication.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/CodeBlockSearch.h"
#include "windows/manager/EditorCommitList.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/NoteClosing.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/NoteWindowManagerServices.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/ShellPresence.h"
#include "windows/manager/rooms/NoteWindowRooms.h"
#include "windows/manager/rooms/NoteWindowShell.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/noteactions/CardNoteActions.h"
#include "windows/noteactions/DataTransfer.h"
#include "windows/noteactions/NoteDuplication.h"
#include "windows/notes/NewNotes.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/placement/LibraryWindowOpener.h"
#include "windows/placement/ManyNotesOpener.h"
#include "windows/placement/NoteFrames.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/previews/NotePreviews.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/services/preferences/NotesForPreferences.h"
#include "windows/services/stacks/NoteWindowsForStacks.h"
#include "windows/sharing/NoteSharing.h"
#include "windows/slash/NoteFavorites.h"
#include "windows/slash/SlashCommands.h"
#include "windows/surfacing/ReminderSurfacing.h"
#include "windows/visibility/HiddenNoteWork.h"
#include "windows/visibility/HiddenNotes.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/voice/NoteDictation.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/NoteWindow.h"

// The services object is built from a manager that is still under construction, which works
// because it stores the reference and calls nothing on it. The remaining set-up belongs in the
// body, where all members exist.
NoteWindowManager::NoteWindowManager(NoteStore &store, Scheduler &scheduler, UserDefaults &defaults,
                                     Shell shell, QObject *parent)
    : QObject(parent), m_services(std::make_unique<NoteWindowManagerServices>(*this)),
      m_store(store), m_scheduler(scheduler), m_defaults(defaults),
      m_shell(std::make_unique<NoteWindowShell>(std::move(shell))),
      m_chromeEvents(new NoteChromeEvents(this)),
      m_previewCache(std::make_unique<NotePreviewCache>())
{
    // Comes before everything else in the body, since the room<>() calls below need the rooms.
    makeRooms();
    // With this default in place, screens() can call the hook without checking it.
    if (!m_shell->screens)
        m_shell->screens = &currentScreenLayout;
    // The first callback looks the shell's authentication up each time it runs, so one set on the
    // shell later is used from then on. The second holds a QPointer, so an alert raised after the
    // manager is gone is dropped.
    m_ownerAuthentication = std::make_unique<ExplainingOwnerAuthentication>(
        [this]() -> DeviceOwnerAuthentication & {
            return m_shell->authentication ? *m_shell->authentication
                                           : DeviceOwnerAuthentication::unavailable();
        },
        [self = QPointer(this)](const AlertRequest &alert) {
            if (self)
                Q_EMIT self->alertRequested(alert);
        });
    // Block viewers hand their typing to the notes before the notes are written.
    CodeBlockViewers::useStore(&store);
    // The flag given to the callback is ignored: pending edits are flushed on every run of this
    // stage.
    room<NoteFlush>().editorCommits().add(EditorCommitList::Stage::BeforeNotes, this,
                                          [](bool) { CodeBlockViewers::flushAllPendingEdits(); });
    if (!m_shell->compositorRuns)
        m_shell->compositorRuns = &DesktopCompositor::isActive;
    // Listening from the start: a composition begun before the first commit still counts.
    CompositionProbe::shared();
    room<NoteFlush>().readCodeBlocks =
        [](const MirvoTextView &view) -> std::optional<QList<CodeSnippet>> {
        const CodeBlockController &blocks = CodeBlockController::of(view);
        // No list gives nullopt, which a caller can tell apart from an empty list, the answer for
        // a note whose list holds no blocks.
        if (!blocks.hasList())
            return std::nullopt;
        return blocks.codeBlocks();
    };
    // The recording row's title follows the recording.
    NotePopoverHostChanges &popoverChanges = room<NoteContextPopovers>().popoverChanges();
    connect(&room<VoiceMemos>(), &VoiceMemos::activeRecordingNoteIDChanged, &popoverChanges,
            [this, &popoverChanges] {
                // The signal does not say which note was recording before, so every note with a
                // popover entry is told. keys() returns a copy, so a listener that closes a
                // popover does not disturb the loop.
                for (const QUuid &noteID : contextPopovers.keys())
                    Q_EMIT popoverChanges.noteStateChanged(noteID);
            });
    // The tour hears of the user's moves and resizes of any note.
    connect(m_chromeEvents, &NoteChromeEvents::dragDidEnd, this,
            [this](const QUuid &noteID) { onboardingTour().noteDidMove(noteID); });
    connect(m_chromeEvents, &NoteChromeEvents::liveResizeDidEnd, this,
            [this](const QUuid &noteID) { onboardingTour().noteLiveResizeDidEnd(noteID); });
    // The title controls the step talks about stay shown.
    connect(&room<NotesForTour>(), &NotesForTour::onboardingTourChanged, this, [this] {
        // This walks the registry itself and not a copy, so refreshTitleRailInputs must not add or
        // remove windows.
        for (const QUuid &noteID : std::as_const(m_windowOrder))
            refreshTitleRailInputs(noteID);
    });
    room<DisplayRecovery>().startDisplayRecovery();
    connectStoreHooks();
    room<FanBubbleHost>().installDarkModeBubbleRepaint();
    // One bridge for the program: the cards in every note and the runs the cards start.
    room<CardNoteActions>().installProgramBridge();
}

// The result is never null: without a monitor from the shell it is the address of the system one.
GlobalPressMonitor *NoteWindowManager::pressesElsewhere() const
{
    return m_shell->pressMonitor ? m_shell->pressMonitor : &GlobalPressMonitor::system();
}

// The reference stays valid as long as the manager does; callers must not keep it longer.
NoteWindowServices &NoteWindowManager::services() const
{
    return *m_services;
}

ShellFamilies NoteWindowManager::shellFamilies() const
{
    return ShellFamilies(*m_shell);
}

// Windows are deleted in the body, while the rooms, the stack controller and the other members
// still exist for their destructors to reach. Left until after the body, they would find those
// members gone. The stack controller goes later with the members, so its own destructor runs when
// the note windows no longer exist.
NoteWindowManager::~NoteWindowManager()
{
    room<CardNoteActions>().releaseProgramBridge();
    // A dictation lets go of its note's text view before the windows go.
    room<NoteDictation>().discardController();
    // The overview's callbacks still see a manager until its members go: it goes first.
    room<FullPictureHost>().discardOverviews();
    // The copies under way finish; their staging folders go at the next launch.
    room<NoteArchiver>().endArchiveQueue();
    // Cancelled before the deletions below, so that no delayed frame change is left for a window
    // that is gone.
    room<NoteFrames>().cancelPendingFrameWork();
    // A window destroyed elsewhere reads as null here, and deleting null does nothing. A window's
    // destructor must not alter m_windows during this loop.
    for (const QPointer<NoteWindow> &window : std::as_const(m_windows))
        delete window.data();
    // Their deferred deletion might come only after the manager has gone, so it is done now; Qt
    // discards the pending deletion event along with the object.
    for (const QPointer<NoteWindow> &window : std::as_const(m_closedWindows))
        delete window.data();
    room<FanBubbleHost>().discardFanBubblePanels();
}

// Hands out the explaining wrapper, not the shell's own object, so that failures to ask reach the
// user. The constructor makes it after the rooms, so makeRooms must not call this.
DeviceOwnerAuthentication &NoteWindowManager::authentication() const
{
    return *m_ownerAuthentication;
}

// Null means either that the note has no entry or that its window has already been destroyed, as
// the registry holds QPointers.
NoteWindow *NoteWindowManager::window(const QUuid &noteID) const
{
    return m_windows.value(noteID);
}

// Null for a note without a model. The stored pointers are plain ones, so whoever deletes a model
// must also remove its entry.
NoteViewModel *NoteWindowManager::viewModel(const QUuid &noteID) const
{
    return m_viewModels.value(noteID);
}

// Ids without a view model are skipped, and an id listed twice is bumped twice.
void NoteWindowManager::bumpStateRevision(const QList<QUuid> &noteIDs)
{
    for (const QUuid &id : noteIDs) {
        if (NoteViewModel *model = viewModel(id))
            model->bumpStateRevision();
    }
}

// Compares the registry with the store: with windows for A, B and C and a store holding A and C,
// only B is taken out of its stack and torn down.
void NoteWindowManager::closeWindowsOfMissingNotes()
{
    QSet<QUuid> existing;
    for (const NoteRecord &note : m_store.notes())
        existing.insert(note.id);
    // Tearing a window down changes m_windowOrder, so the loop runs over a copy.
    const QList<QUuid> registered = m_windowOrder;
    for (const QUuid &id : registered) {
        if (existing.contains(id))
            continue;
        // The stack lets go first, so it is not left with a member whose window is gone. This call
        // makes the stack controller if there was none.
        stack().removeNoteFromStacks(id);
        tearDownNoteWindow(id);
    }
}

// Code that must not bring the controller into being reads m_stack or stackIfMade() instead.
StackServices &NoteWindowManager::stack()
{
    if (!m_stack) {
        // m_stack stays null until the factory returns, so the factory must not call stack()
        // itself, or it would be entered again. It must also return an object, since the result is
        // dereferenced below.
        m_stack = m_shell->makeStackController ? m_shell->makeStackController(windowsForStacks())
                                               : std::make_unique<StackServices>();
    }
    return *m_stack;
}

// Clears what is remembered about a note as well as its window, so the work is done for ids
// without a window too. A note that came back under the same id would otherwise start out with the
// old unlocked, veiled or hidden state.
void NoteWindowManager::dropWindowsOfNotesDeletedFromCloud(const QSet<QUuid> &noteIDs)
{
    for (const QUuid &id : noteIDs) {
        stack().removeNoteFromStacks(id);
        room<NoteLocks>().forgetUnlockState(id);
        room<LaunchVisibility>().forgetLaunchVeil(id);
        userHiddenNoteIDs.remove(id);
        if (window(id))
            tearDownNoteWindow(id);
    }
}

// Before the stacks are first used there are none, so no note lies in one.
bool NoteWindowManager::isBuriedInStack(const QUuid &noteID) const
{
    // Reads m_stack directly, because a mere question should not create the controller.
    return m_stack && m_stack->membership().isLaidOutBehindFrontMember(noteID);
}

bool NoteWindowManager::isInStackLayout(const QUuid &noteID) const
{
    return m_stack && m_stack->membership().isInStackLayout(noteID);
}

// Asks the hook on each call and keeps no copy, so callers get the arrangement as the hook reports
// it at that moment.
ScreenLayout NoteWindowManager::screens() const
{
    return m_shell->screens();
}

// This hook is optional and has no default: without it the call does nothing.
void NoteWindowManager::activateApplication()
{
    if (m_shell->activateApplication)
        m_shell->activateApplication();
}
