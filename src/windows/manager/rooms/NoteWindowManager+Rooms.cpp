#include "windows/manager/NoteWindowManager.h"

#include "windows/archive/NoteArchiver.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/context/ContextPopoverPresenter.h"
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
#include "windows/manager/rooms/NoteWindowRoomContext.h"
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
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::makeRooms()
{
    const NoteWindowRoomContext context{*this, m_store, m_scheduler, m_defaults, m_shell};
    m_liveEditorBudget = std::make_unique<LiveEditorBudget>(context, *this);
    m_shellPresence = std::make_unique<ShellPresence>(context);
    m_dataTransfer = std::make_unique<DataTransfer>(context);
    m_displayRecovery = std::make_unique<DisplayRecovery>(context, *this);
    m_jotRouting = std::make_unique<JotRouting>(context);
    m_keywordReveal = std::make_unique<KeywordReveal>(context);
    m_codeBlockSearch = std::make_unique<CodeBlockSearch>(context);
    m_fanBubbleHost = std::make_unique<FanBubbleHost>(context);
    m_lastViewedNote = std::make_unique<LastViewedNote>(context);
    m_launchPrompts = std::make_unique<LaunchPrompts>(context);
    m_libraryWindowOpener = std::make_unique<LibraryWindowOpener>(context);
    m_manyNotesOpener = std::make_unique<ManyNotesOpener>(context);
    m_noteActivation = std::make_unique<NoteActivation>(context);
    m_noteArchiver = std::make_unique<NoteArchiver>(context);
    m_noteDeletion = std::make_unique<NoteDeletion>(context, *m_noteArchiver);
    m_noteChromeStates = std::make_unique<NoteChromeStates>(context);
    m_noteClosing = std::make_unique<NoteClosing>(context);
    m_noteDictation = std::make_unique<NoteDictation>(context);
    m_noteDuplication = std::make_unique<NoteDuplication>(context);
    m_noteFavorites = std::make_unique<NoteFavorites>(context);
    m_noteFormatting = std::make_unique<NoteFormatting>(context);
    m_noteFrames = std::make_unique<NoteFrames>(context, *this);
    m_noteInserts = std::make_unique<NoteInserts>(context);
    m_noteKeyFocus = std::make_unique<NoteKeyFocus>(context);
    m_newNotes = std::make_unique<NewNotes>(context, *this);
    m_noteLocks = std::make_unique<NoteLocks>(context);
    m_noteReminders = std::make_unique<NoteReminders>(context);
    m_reminderPanels = std::make_unique<ReminderPanels>(context);
    m_notePreviews = std::make_unique<NotePreviews>(context);
    m_noteExport = std::make_unique<NoteExport>(context);
    m_noteSharing = std::make_unique<NoteSharing>(context, *this, *m_noteExport);
    m_notesForPreferences = std::make_unique<NotesForPreferences>(context);
    m_notesForTour = std::make_unique<NotesForTour>(context);
    m_reminderSurfacing = std::make_unique<ReminderSurfacing>(context);
    m_screenArrangement = std::make_unique<ScreenArrangement>(context);
    m_titleCommits = std::make_unique<TitleCommits>(context);
    m_welcomeNote = std::make_unique<WelcomeNote>(context);
    m_voiceMemos = std::make_unique<VoiceMemos>(context, *m_noteDictation);
    m_cardNoteActions = std::make_unique<CardNoteActions>(context, *m_noteDictation);
    m_fullPictureHost = std::make_unique<FullPictureHost>(context, *this, *m_notePreviews,
                                                          *m_cardNoteActions, *m_noteInserts);
    m_noteContextPopovers = std::make_unique<NoteContextPopovers>(
        context, *this, *m_noteLocks, *m_noteDictation, *m_titleCommits, *m_noteSharing,
        *m_noteFavorites, *m_noteInserts, *m_noteArchiver, *m_noteFormatting, *m_noteExport,
        *m_noteDeletion);
    m_noteFlush = std::make_unique<NoteFlush>(context, *this, *m_noteContextPopovers);
    m_observedNoteState = std::make_unique<ObservedNoteState>(
        context, *this, m_noteContextPopovers->popoverChanges());
    m_notesForLibrary = std::make_unique<NotesForLibrary>(
        context, *this, *m_cardNoteActions, *m_noteLocks, *m_noteContextPopovers, *m_titleCommits,
        *m_notePreviews, *m_noteFavorites, *m_noteInserts, *m_noteArchiver, *m_noteFormatting,
        *m_noteExport, *m_noteDeletion, *m_manyNotesOpener);
    m_slashCommands =
        std::make_unique<SlashCommands>(context, *this, *m_noteInserts, *m_noteContextPopovers,
                                        *m_noteFavorites, *m_noteSharing, *m_noteFormatting);
    m_peekShortcut = std::make_unique<PeekShortcut>(context);
    m_noteWindowsForStacks = std::make_unique<NoteWindowsForStacks>(
        context, *this, *m_noteChromeStates, *m_noteLocks, *m_peekShortcut, *m_titleCommits);
    m_noteWindowLevels = std::make_unique<NoteWindowLevels>(context);
    m_hiddenNoteWork = std::make_unique<HiddenNoteWork>(context, *m_liveEditorBudget, *this);
    m_noteVisibility =
        std::make_unique<NoteVisibility>(context, *m_liveEditorBudget, *m_hiddenNoteWork, *this);
    m_hiddenNotes = std::make_unique<HiddenNotes>(context, *m_liveEditorBudget, *this);
    m_launchVisibility = std::make_unique<LaunchVisibility>(context, *m_hiddenNotes, *this);
    m_launchSequence = std::make_unique<LaunchSequence>(
        context, *m_lastViewedNote, *m_launchVisibility, *m_shellPresence, *this);
    // Listeners hear the launch's moments from the manager.
    connect(m_launchSequence.get(), &LaunchSequence::launchFinished, this,
            &NoteWindowManager::launchFinished);
    connect(m_launchSequence.get(), &LaunchSequence::launchWindowsPainted, this,
            &NoteWindowManager::launchWindowsPainted);
}

CardNoteActions &NoteWindowManager::cardNoteActions() const
{
    return *m_cardNoteActions;
}

CodeBlockSearch &NoteWindowManager::codeBlockSearch() const
{
    return *m_codeBlockSearch;
}

KeywordReveal &NoteWindowManager::keywordReveal() const
{
    return *m_keywordReveal;
}

NoteFormatting &NoteWindowManager::noteFormatting() const
{
    return *m_noteFormatting;
}

NoteFrames &NoteWindowManager::noteFrames() const
{
    return *m_noteFrames;
}

NoteInserts &NoteWindowManager::noteInserts() const
{
    return *m_noteInserts;
}

NoteKeyFocus &NoteWindowManager::noteKeyFocus() const
{
    return *m_noteKeyFocus;
}

void NoteWindowManager::changeFolderShortcut(const QUuid &noteID, const QUuid &shortcutID)
{
    m_noteInserts->changeFolderShortcut(noteID, shortcutID);
}

NoteArchiver &NoteWindowManager::noteArchiver() const
{
    return *m_noteArchiver;
}

FullPictureHost &NoteWindowManager::fullPictureHost() const
{
    return *m_fullPictureHost;
}

FullPicturePresence &NoteWindowManager::fullPicturePresence() const
{
    return *m_fullPictureHost;
}

NewNotes &NoteWindowManager::newNotes() const
{
    return *m_newNotes;
}

void NoteWindowManager::requestLibraryNewNote()
{
    Q_EMIT libraryCreateNoteRequested();
}

NoteLocks &NoteWindowManager::noteLocks() const
{
    return *m_noteLocks;
}

NoteReminders &NoteWindowManager::noteReminders() const
{
    return *m_noteReminders;
}

void NoteWindowManager::deleteReminder(const QUuid &noteID, const QUuid &reminderID)
{
    m_noteReminders->deleteReminder(noteID, reminderID);
}

bool NoteWindowManager::adoptPastedTextReminder(const QUuid &noteID, const QUuid &anchorID)
{
    return m_noteReminders->adoptPastedTextReminder(noteID, anchorID);
}

ReminderPanels &NoteWindowManager::reminderPanels() const
{
    return *m_reminderPanels;
}

void NoteWindowManager::showAnchoredReminderPanel(const QUuid &noteID,
                                                  const ReminderAnchorContext &context)
{
    m_reminderPanels->showReminderPanel(noteID, context);
}

NotePreviews &NoteWindowManager::previews() const
{
    return *m_notePreviews;
}

NotesForPreferences &NoteWindowManager::notesForPreferences() const
{
    return *m_notesForPreferences;
}

NotesForTour &NoteWindowManager::notesForTour() const
{
    return *m_notesForTour;
}

bool NoteWindowManager::isTourTargetNote(const QUuid &noteID) const
{
    return m_notesForTour->isTourTargetNote(noteID);
}

StackWindowServices &NoteWindowManager::windowsForStacks() const
{
    return *m_noteWindowsForStacks;
}

PeekShortcut &NoteWindowManager::peekShortcut() const
{
    return *m_peekShortcut;
}

ReminderSurfacing &NoteWindowManager::reminderSurfacing() const
{
    return *m_reminderSurfacing;
}

ShellPresence &NoteWindowManager::shellPresence() const
{
    return *m_shellPresence;
}

ScreenArrangement &NoteWindowManager::screenArrangement() const
{
    return *m_screenArrangement;
}

int NoteWindowManager::activeSpaceVisibleWindowCount() const
{
    return m_screenArrangement->activeSpaceVisibleWindowCount();
}

bool NoteWindowManager::canStackVisibleNotes() const
{
    return m_screenArrangement->canStackVisibleNotes();
}

void NoteWindowManager::stackVisibleNotes()
{
    m_screenArrangement->stackVisibleNotes();
}

SlashCommands &NoteWindowManager::slashCommands() const
{
    return *m_slashCommands;
}

void NoteWindowManager::surfaceNoteForReminder(const QUuid &noteID)
{
    m_reminderSurfacing->surfaceNoteForReminder(noteID);
}

TitleCommits &NoteWindowManager::titleCommits() const
{
    return *m_titleCommits;
}

void NoteWindowManager::commitTitle(const QUuid &noteID)
{
    m_titleCommits->commitTitle(noteID);
}

void NoteWindowManager::restoreTitle(const QUuid &noteID, const QString &title)
{
    m_titleCommits->restoreTitle(noteID, title);
}

bool NoteWindowManager::hasPendingTitleCommit(const QUuid &noteID) const
{
    return m_titleCommits->hasPendingTitleCommit(noteID);
}

WelcomeNote &NoteWindowManager::welcomeNote() const
{
    return *m_welcomeNote;
}

NoteDictation &NoteWindowManager::noteDictation() const
{
    return *m_noteDictation;
}

NoteDuplication &NoteWindowManager::noteDuplication() const
{
    return *m_noteDuplication;
}

NoteDeletion &NoteWindowManager::noteDeletion() const
{
    return *m_noteDeletion;
}

NoteExport &NoteWindowManager::noteExport() const
{
    return *m_noteExport;
}

NoteChromeStates &NoteWindowManager::chromeStates() const
{
    return *m_noteChromeStates;
}

NoteClosing &NoteWindowManager::noteClosing() const
{
    return *m_noteClosing;
}

void NoteWindowManager::closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed)
{
    m_noteClosing->closeNote(noteID, discardIfBlank, markViewed);
}

DataTransfer &NoteWindowManager::dataTransfer() const
{
    return *m_dataTransfer;
}

DisplayRecovery &NoteWindowManager::displayRecovery() const
{
    return *m_displayRecovery;
}

JotRouting &NoteWindowManager::jotRouting() const
{
    return *m_jotRouting;
}

LastViewedNote &NoteWindowManager::lastViewedNote() const
{
    return *m_lastViewedNote;
}

LaunchPrompts &NoteWindowManager::launchPrompts() const
{
    return *m_launchPrompts;
}

LaunchSequence &NoteWindowManager::launchSequence() const
{
    return *m_launchSequence;
}

void NoteWindowManager::start()
{
    m_launchSequence->start();
}

LaunchVisibility &NoteWindowManager::launchVisibility() const
{
    return *m_launchVisibility;
}

void NoteWindowManager::saveLaunchVisibility()
{
    m_launchVisibility->saveLaunchVisibility();
}

QSet<QUuid> &NoteWindowManager::userHiddenBubbleNotes()
{
    return m_launchVisibility->userHiddenBubbleNoteIDs;
}

LibraryWindowOpener &NoteWindowManager::libraryWindowOpener() const
{
    return *m_libraryWindowOpener;
}

ManyNotesOpener &NoteWindowManager::manyNotesOpener() const
{
    return *m_manyNotesOpener;
}

NoteActivation &NoteWindowManager::noteActivation() const
{
    return *m_noteActivation;
}

bool NoteWindowManager::isApplicationActive() const
{
    return m_noteActivation->isApplicationActive();
}

HiddenNoteWork &NoteWindowManager::hiddenNoteWork() const
{
    return *m_hiddenNoteWork;
}

bool NoteWindowManager::isUserHidden(const QUuid &noteID) const
{
    return userHiddenNoteIDs.contains(noteID);
}

HiddenNotes &NoteWindowManager::hiddenNotes() const
{
    return *m_hiddenNotes;
}

LiveEditorBudget &NoteWindowManager::liveEditorBudget() const
{
    return *m_liveEditorBudget;
}

MirvoTextView *NoteWindowManager::liveTextView(const QUuid &noteID)
{
    return m_liveEditorBudget->liveTextView(noteID);
}

MirvoTextView *NoteWindowManager::shownTextView(const QUuid &noteID) const
{
    return m_liveEditorBudget->shownTextView(noteID);
}

void NoteWindowManager::reloadUnloadedEditor(const QUuid &noteID)
{
    m_liveEditorBudget->reloadUnloadedEditor(noteID);
}

QWidget *NoteWindowManager::makeNoteRootView(NoteViewModel &model, NoteWindow &window)
{
    return new NoteRootView(*this, model, &window);
}

NoteContextPopovers &NoteWindowManager::noteContextPopovers() const
{
    return *m_noteContextPopovers;
}

ContextPopoverPresenter *NoteWindowManager::makeContextPopoverPresenter()
{
    return new ContextPopoverPresenter(*this, pressesElsewhere());
}

void NoteWindowManager::closeContextPopover(const QUuid &noteID, bool force, bool animated,
                                            const std::function<void()> &completion)
{
    m_noteContextPopovers->closeContextPopover(noteID, force, animated, completion);
}

std::optional<Rect> NoteWindowManager::noteWindowFrame(const QUuid &noteID) const
{
    return m_noteContextPopovers->noteWindowFrame(noteID);
}

void NoteWindowManager::moveNoteWindow(const QUuid &noteID, Point origin)
{
    m_noteContextPopovers->moveNoteWindow(noteID, origin);
}

NotesForLibrary &NoteWindowManager::notesForLibrary() const
{
    return *m_notesForLibrary;
}

void NoteWindowManager::libraryOpenSettings()
{
    if (openPreferencesAction)
        openPreferencesAction();
}

void NoteWindowManager::observeLibraryCreateNoteRequests(QObject *context,
                                                         std::function<void()> createNote)
{
    connect(this, &NoteWindowManager::libraryCreateNoteRequested, context, std::move(createNote));
}

VoiceMemos &NoteWindowManager::voiceMemos() const
{
    return *m_voiceMemos;
}

NoteSharing &NoteWindowManager::noteSharing() const
{
    return *m_noteSharing;
}

NoteVisibility &NoteWindowManager::noteVisibility() const
{
    return *m_noteVisibility;
}

ObservedNoteState &NoteWindowManager::observedNoteState() const
{
    return *m_observedNoteState;
}

bool NoteWindowManager::isNoteUnlocked(const QUuid &noteID) const
{
    return m_observedNoteState->isNoteUnlocked(noteID);
}

bool NoteWindowManager::isNoteOrStackDragging() const
{
    return m_observedNoteState->isNoteOrStackDragging();
}

NoteWindowLevels &NoteWindowManager::noteWindowLevels() const
{
    return *m_noteWindowLevels;
}

bool NoteWindowManager::isMinimized(const QUuid &noteID) const
{
    return minimizedNoteIDs.contains(noteID);
}

QWidget *NoteWindowManager::contextPopoverPanel(const QUuid &noteID) const
{
    return contextPopovers.value(noteID);
}

ContextMenuPanel *NoteWindowManager::contextPopover(const QUuid &noteID) const
{
    return contextPopovers.value(noteID);
}

QList<QUuid> NoteWindowManager::contextPopoverNoteIDs() const
{
    return contextPopovers.keys();
}

QList<QUuid> NoteWindowManager::notesWithContextPopover() const
{
    QList<QUuid> noteIDs = contextPopovers.keys();
    noteIDs.removeIf([this](const QUuid &noteID) { return !contextPopovers.value(noteID); });
    return noteIDs;
}

NoteFavorites &NoteWindowManager::noteFavorites() const
{
    return *m_noteFavorites;
}

NoteFlush &NoteWindowManager::noteFlush() const
{
    return *m_noteFlush;
}

PeekServices *NoteWindowManager::peek()
{
    return m_peekShortcut->peek();
}

PeekServices *NoteWindowManager::peekIfMade() const
{
    return m_peekShortcut->peekIfMade();
}
