/*
 * Builds the window manager's rooms and passes the manager's public calls on to the room that does
 * the work. makeRooms creates them one after another in dependency order, handing each the shared
 * context and, where needed, references to rooms made earlier. The forwarding methods below it
 * dereference m_rooms and the room without a check, so makeRooms has to run before any of them is
 * called. Two answers come from the manager's own containers instead: the minimized notes and the
 * open context popovers.
 */
#include "windows/manager/NoteWindowManager.h"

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
#include "windows/locking/NoteLocks.h"
#include "windows/manager/CodeBlockSearch.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/NoteClosing.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/ShellPresence.h"
#include "windows/manager/rooms/NoteWindowManagerPeers.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/NoteWindowRooms.h"
#include "windows/manager/rooms/NoteWindowShell.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/noteactions/CardNoteActions.h"
#include "windows/noteactions/DataTransfer.h"
#include "windows/noteactions/NoteDuplication.h"
#include "windows/notes/NewNotes.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/placement/LibraryWindowOpener.h"
#include "windows/placement/ManyNotesOpener.h"
#include "windows/placement/NoteFrames.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/previews/NotePreviews.h"
#include "windows/reminderpanel/ReminderPanels.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/library/NotesForLibrary.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/services/peek/PeekShortcut.h"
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

// Defined here, where the rooms' headers are included, because a std::unique_ptr can only destroy
// a type that is complete.
NoteWindowRooms::~NoteWindowRooms() = default;

// Hands out a mutable reference even from a const manager, since constness does not pass through
// the pointer. It must not be called before makeRooms has set m_rooms.
NoteWindowRooms &NoteWindowManager::rooms() const
{
    return *m_rooms;
}

// The order of the statements is the dependency order. A room passed as *rooms.x must have been
// made further up, because dereferencing an empty pointer is undefined and the compiler does not
// catch it. When a room gains a new dependency, move it below that dependency. Two rooms that need
// each other cannot both take references here; one has to ask the registry later, after
// construction.
void NoteWindowManager::makeRooms()
{
    // Held before the first is made: a room being made may already ask for the ones before it.
    m_rooms = std::make_unique<NoteWindowRooms>();
    NoteWindowRooms &rooms = *m_rooms;
    // Comes before everything else: the context is built on it, and the rooms that take peers are
    // given this same object.
    rooms.managerPeers = std::make_unique<NoteWindowManagerPeers>(*this);
    NoteWindowManagerPeers &peers = *rooms.managerPeers;
    // This context is a local that ends with makeRooms. A room may copy the references out of it,
    // as ShellPresence and ObservedNoteState do, but must not keep a reference to the context
    // itself.
    const NoteWindowRoomContext context{peers, m_store, m_scheduler, m_defaults,
                                        ShellFamilies(*m_shell)};
    // Made early, as the hidden-note and visibility rooms near the end share this one budget, and
    // the text view lookups below are answered by it.
    rooms.liveEditorBudget = std::make_unique<LiveEditorBudget>(context, peers);
    rooms.shellPresence = std::make_unique<ShellPresence>(context);
    rooms.dataTransfer = std::make_unique<DataTransfer>(context);
    rooms.displayRecovery = std::make_unique<DisplayRecovery>(context, peers);
    rooms.jotRouting = std::make_unique<JotRouting>(context);
    rooms.keywordReveal = std::make_unique<KeywordReveal>(context);
    rooms.codeBlockSearch = std::make_unique<CodeBlockSearch>(context);
    rooms.fanBubbleHost = std::make_unique<FanBubbleHost>(context);
    rooms.lastViewedNote = std::make_unique<LastViewedNote>(context);
    rooms.launchPrompts = std::make_unique<LaunchPrompts>(context);
    rooms.libraryWindowOpener = std::make_unique<LibraryWindowOpener>(context);
    rooms.manyNotesOpener = std::make_unique<ManyNotesOpener>(context);
    rooms.noteActivation = std::make_unique<NoteActivation>(context);
    rooms.noteArchiver = std::make_unique<NoteArchiver>(context);
    // Takes the archiver made just above, so these two lines cannot be swapped.
    rooms.noteDeletion = std::make_unique<NoteDeletion>(context, *rooms.noteArchiver);
    rooms.noteChromeStates = std::make_unique<NoteChromeStates>(context);
    rooms.noteClosing = std::make_unique<NoteClosing>(context);
    rooms.noteDictation = std::make_unique<NoteDictation>(context);
    rooms.noteDuplication = std::make_unique<NoteDuplication>(context);
    rooms.noteFavorites = std::make_unique<NoteFavorites>(context);
    rooms.noteFormatting = std::make_unique<NoteFormatting>(context);
    rooms.noteFrames = std::make_unique<NoteFrames>(context, peers);
    rooms.noteInserts = std::make_unique<NoteInserts>(context);
    rooms.noteKeyFocus = std::make_unique<NoteKeyFocus>(context);
    rooms.newNotes = std::make_unique<NewNotes>(context, peers);
    rooms.noteLocks = std::make_unique<NoteLocks>(context);
    rooms.noteReminders = std::make_unique<NoteReminders>(context);
    rooms.reminderPanels = std::make_unique<ReminderPanels>(context);
    rooms.notePreviews = std::make_unique<NotePreviews>(context);
    rooms.noteExport = std::make_unique<NoteExport>(context);
    // Shares the export room instead of making its own; the context popovers are later given the
    // same one.
    rooms.noteSharing = std::make_unique<NoteSharing>(context, peers, *rooms.noteExport);
    rooms.notesForPreferences = std::make_unique<NotesForPreferences>(context);
    rooms.notesForTour = std::make_unique<NotesForTour>(context);
    rooms.reminderSurfacing = std::make_unique<ReminderSurfacing>(context);
    rooms.screenArrangement = std::make_unique<ScreenArrangement>(context);
    rooms.titleCommits = std::make_unique<TitleCommits>(context);
    rooms.welcomeNote = std::make_unique<WelcomeNote>(context);
    // Voice memos and the card actions are both given the one dictation room, so they work with
    // the same dictation state.
    rooms.voiceMemos = std::make_unique<VoiceMemos>(context, *rooms.noteDictation);
    rooms.cardNoteActions = std::make_unique<CardNoteActions>(context, *rooms.noteDictation);
    // Depends on the card actions, which in turn depend on dictation: noteDictation,
    // cardNoteActions, fullPictureHost is a chain that has to keep this order.
    rooms.fullPictureHost = std::make_unique<FullPictureHost>(
        context, peers, *rooms.notePreviews, *rooms.cardNoteActions, *rooms.noteInserts);
    // The room with the most to wait for so far: ten others are passed in, from locks to deletion.
    // Moving any of them below this statement would hand over a reference to nothing.
    rooms.noteContextPopovers = std::make_unique<NoteContextPopovers>(
        context, peers, *rooms.noteLocks, *rooms.noteDictation, *rooms.titleCommits,
        *rooms.noteSharing, *rooms.noteFavorites, *rooms.noteInserts, *rooms.noteArchiver,
        *rooms.noteFormatting, *rooms.noteExport, *rooms.noteDeletion);
    // Needs the finished context popovers, so it cannot join the simple rooms further up.
    rooms.noteFlush = std::make_unique<NoteFlush>(context, peers, *rooms.noteContextPopovers);
    // Keeps a reference to the popoverChanges object owned through noteContextPopovers, which it
    // uses to report unlocked notes. Until this line has run, isNoteUnlocked and
    // isNoteOrStackDragging have no room to ask, so constructors of the rooms above must not call
    // them.
    rooms.observedNoteState = std::make_unique<ObservedNoteState>(
        context, peers, rooms.noteContextPopovers->popoverChanges());
    // Takes both cardNoteActions and noteContextPopovers, and therefore comes after the two chains
    // that lead to them.
    rooms.notesForLibrary = std::make_unique<NotesForLibrary>(
        context, peers, *rooms.cardNoteActions, *rooms.noteLocks, *rooms.noteContextPopovers,
        *rooms.titleCommits, *rooms.notePreviews, *rooms.noteFavorites, *rooms.noteInserts,
        *rooms.noteArchiver, *rooms.noteFormatting, *rooms.noteExport, *rooms.noteDeletion,
        *rooms.manyNotesOpener);
    rooms.slashCommands = std::make_unique<SlashCommands>(
        context, peers, *rooms.noteInserts, *rooms.noteContextPopovers, *rooms.noteFavorites,
        *rooms.noteSharing, *rooms.noteFormatting);
    // Has no dependency of its own beyond the context, but must precede noteWindowsForStacks,
    // which is given a reference to it.
    rooms.peekShortcut = std::make_unique<PeekShortcut>(context);
    rooms.noteWindowsForStacks = std::make_unique<NoteWindowsForStacks>(
        context, peers, *rooms.noteChromeStates, *rooms.noteLocks, *rooms.peekShortcut,
        *rooms.titleCommits);
    rooms.noteWindowLevels = std::make_unique<NoteWindowLevels>(context);
    // From here on the visibility rooms build on each other: hiddenNoteWork goes into
    // noteVisibility, and hiddenNotes into launchVisibility.
    rooms.hiddenNoteWork =
        std::make_unique<HiddenNoteWork>(context, *rooms.liveEditorBudget, peers);
    rooms.noteVisibility = std::make_unique<NoteVisibility>(context, *rooms.liveEditorBudget,
                                                            *rooms.hiddenNoteWork, peers);
    rooms.hiddenNotes = std::make_unique<HiddenNotes>(context, *rooms.liveEditorBudget, peers);
    rooms.launchVisibility = std::make_unique<LaunchVisibility>(context, *rooms.hiddenNotes, peers);
    // Last, because it takes launchVisibility at the end of that chain, besides shellPresence and
    // lastViewedNote from the top. Being made does not start the launch; that waits for start().
    rooms.launchSequence = std::make_unique<LaunchSequence>(
        context, *rooms.lastViewedNote, *rooms.launchVisibility, *rooms.shellPresence, peers);
    // Listeners hear the launch's moments from the manager.
    connect(rooms.launchSequence.get(), &LaunchSequence::launchFinished, this,
            &NoteWindowManager::launchFinished);
    // Signal connected to signal: the manager emits its own launchWindowsPainted whenever the room
    // does, with no slot between them.
    connect(rooms.launchSequence.get(), &LaunchSequence::launchWindowsPainted, this,
            &NoteWindowManager::launchWindowsPainted);
}

void NoteWindowManager::changeFolderShortcut(const QUuid &noteID, const QUuid &shortcutID)
{
    m_rooms->noteInserts->changeFolderShortcut(noteID, shortcutID);
}

void NoteWindowManager::deleteReminder(const QUuid &noteID, const QUuid &reminderID)
{
    m_rooms->noteReminders->deleteReminder(noteID, reminderID);
}

bool NoteWindowManager::adoptPastedTextReminder(const QUuid &noteID, const QUuid &anchorID)
{
    return m_rooms->noteReminders->adoptPastedTextReminder(noteID, anchorID);
}

// Passes on to showReminderPanel; the anchor context is what sets this call apart, and it goes
// through unchanged.
void NoteWindowManager::showAnchoredReminderPanel(const QUuid &noteID,
                                                  const ReminderAnchorContext &context)
{
    m_rooms->reminderPanels->showReminderPanel(noteID, context);
}

// The reference points into a room owned by m_rooms, so a caller may keep it no longer than the
// manager keeps its rooms.
StackWindowServices &NoteWindowManager::windowsForStacks() const
{
    return *m_rooms->noteWindowsForStacks;
}

int NoteWindowManager::activeSpaceVisibleWindowCount() const
{
    return m_rooms->screenArrangement->activeSpaceVisibleWindowCount();
}

// The same check guards the global shortcut in ShellPresence. stackVisibleNotes below does not
// repeat it here, so callers ask this first.
bool NoteWindowManager::canStackVisibleNotes() const
{
    return m_rooms->screenArrangement->canStackVisibleNotes();
}

void NoteWindowManager::stackVisibleNotes()
{
    m_rooms->screenArrangement->stackVisibleNotes();
}

void NoteWindowManager::surfaceNoteForReminder(const QUuid &noteID)
{
    m_rooms->reminderSurfacing->surfaceNoteForReminder(noteID);
}

void NoteWindowManager::commitTitle(const QUuid &noteID)
{
    m_rooms->titleCommits->commitTitle(noteID);
}

void NoteWindowManager::restoreTitle(const QUuid &noteID, const QString &title)
{
    m_rooms->titleCommits->restoreTitle(noteID, title);
}

// Asks the same room that commitTitle and restoreTitle go to, so the three share one view of what
// is still pending.
bool NoteWindowManager::hasPendingTitleCommit(const QUuid &noteID) const
{
    return m_rooms->titleCommits->hasPendingTitleCommit(noteID);
}

void NoteWindowManager::closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed)
{
    m_rooms->noteClosing->closeNote(noteID, discardIfBlank, markViewed);
}

// Run after makeRooms, when the launch signals are already connected; a launch that finished
// earlier would go unheard by the manager's listeners.
void NoteWindowManager::start()
{
    m_rooms->launchSequence->start();
}

// Not const, unlike shownTextView, so code holding a const manager can reach only the shown view.
MirvoTextView *NoteWindowManager::liveTextView(const QUuid &noteID)
{
    return m_rooms->liveEditorBudget->liveTextView(noteID);
}

MirvoTextView *NoteWindowManager::shownTextView(const QUuid &noteID) const
{
    return m_rooms->liveEditorBudget->shownTextView(noteID);
}

void NoteWindowManager::closeContextPopover(const QUuid &noteID, bool force, bool animated,
                                            const std::function<void()> &completion)
{
    m_rooms->noteContextPopovers->closeContextPopover(noteID, force, animated, completion);
}

// Answered by the context popovers, not by the noteFrames room. The result is optional, so callers
// have to handle a note without a frame.
std::optional<Rect> NoteWindowManager::noteWindowFrame(const QUuid &noteID) const
{
    return m_rooms->noteContextPopovers->noteWindowFrame(noteID);
}

// The action is set from outside and may be empty, in which case the request does nothing.
void NoteWindowManager::libraryOpenSettings()
{
    if (openPreferencesAction)
        openPreferencesAction();
}

// True for ids in the set of notes unlocked in this run; an id that was not put there gives false,
// whatever the reason.
bool NoteWindowManager::isNoteUnlocked(const QUuid &noteID) const
{
    return m_rooms->observedNoteState->isNoteUnlocked(noteID);
}

bool NoteWindowManager::isNoteOrStackDragging() const
{
    return m_rooms->observedNoteState->isNoteOrStackDragging();
}

// Read from the manager's own set, so this works without any room.
bool NoteWindowManager::isMinimized(const QUuid &noteID) const
{
    return minimizedNoteIDs.contains(noteID);
}

// For a note with no entry, value() returns a default-constructed one, so the caller gets null and
// nothing is inserted.
ContextMenuPanel *NoteWindowManager::contextPopover(const QUuid &noteID) const
{
    return contextPopovers.value(noteID);
}
