#include "windows/manager/rooms/NoteWindowRoomAccess.h"

#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowRooms.h"

CardNoteActions &NoteWindowRoomAccess::cardNoteActions() const
{
    return *rooms().cardNoteActions;
}

CodeBlockSearch &NoteWindowRoomAccess::codeBlockSearch() const
{
    return *rooms().codeBlockSearch;
}

DataTransfer &NoteWindowRoomAccess::dataTransfer() const
{
    return *rooms().dataTransfer;
}

DisplayRecovery &NoteWindowRoomAccess::displayRecovery() const
{
    return *rooms().displayRecovery;
}

FanBubbleHost &NoteWindowRoomAccess::fanBubbleHost() const
{
    return *rooms().fanBubbleHost;
}

FullPictureHost &NoteWindowRoomAccess::fullPictureHost() const
{
    return *rooms().fullPictureHost;
}

FullPicturePresence &NoteWindowRoomAccess::fullPicturePresence() const
{
    return *rooms().fullPictureHost;
}

HiddenNoteWork &NoteWindowRoomAccess::hiddenNoteWork() const
{
    return *rooms().hiddenNoteWork;
}

HiddenNotes &NoteWindowRoomAccess::hiddenNotes() const
{
    return *rooms().hiddenNotes;
}

JotRouting &NoteWindowRoomAccess::jotRouting() const
{
    return *rooms().jotRouting;
}

KeywordReveal &NoteWindowRoomAccess::keywordReveal() const
{
    return *rooms().keywordReveal;
}

LastViewedNote &NoteWindowRoomAccess::lastViewedNote() const
{
    return *rooms().lastViewedNote;
}

LaunchPrompts &NoteWindowRoomAccess::launchPrompts() const
{
    return *rooms().launchPrompts;
}

LaunchSequence &NoteWindowRoomAccess::launchSequence() const
{
    return *rooms().launchSequence;
}

LaunchVisibility &NoteWindowRoomAccess::launchVisibility() const
{
    return *rooms().launchVisibility;
}

LibraryWindowOpener &NoteWindowRoomAccess::libraryWindowOpener() const
{
    return *rooms().libraryWindowOpener;
}

LiveEditorBudget &NoteWindowRoomAccess::liveEditorBudget() const
{
    return *rooms().liveEditorBudget;
}

ManyNotesOpener &NoteWindowRoomAccess::manyNotesOpener() const
{
    return *rooms().manyNotesOpener;
}

NewNotes &NoteWindowRoomAccess::newNotes() const
{
    return *rooms().newNotes;
}

NoteActivation &NoteWindowRoomAccess::noteActivation() const
{
    return *rooms().noteActivation;
}

NoteArchiver &NoteWindowRoomAccess::noteArchiver() const
{
    return *rooms().noteArchiver;
}

NoteChromeStates &NoteWindowRoomAccess::chromeStates() const
{
    return *rooms().noteChromeStates;
}

NoteClosing &NoteWindowRoomAccess::noteClosing() const
{
    return *rooms().noteClosing;
}

NoteContextPopovers &NoteWindowRoomAccess::noteContextPopovers() const
{
    return *rooms().noteContextPopovers;
}

NoteDeletion &NoteWindowRoomAccess::noteDeletion() const
{
    return *rooms().noteDeletion;
}

NoteDictation &NoteWindowRoomAccess::noteDictation() const
{
    return *rooms().noteDictation;
}

NoteDuplication &NoteWindowRoomAccess::noteDuplication() const
{
    return *rooms().noteDuplication;
}

NoteExport &NoteWindowRoomAccess::noteExport() const
{
    return *rooms().noteExport;
}

NoteFavorites &NoteWindowRoomAccess::noteFavorites() const
{
    return *rooms().noteFavorites;
}

NoteFlush &NoteWindowRoomAccess::noteFlush() const
{
    return *rooms().noteFlush;
}

NoteFormatting &NoteWindowRoomAccess::noteFormatting() const
{
    return *rooms().noteFormatting;
}

NoteFrames &NoteWindowRoomAccess::noteFrames() const
{
    return *rooms().noteFrames;
}

NoteInserts &NoteWindowRoomAccess::noteInserts() const
{
    return *rooms().noteInserts;
}

NoteKeyFocus &NoteWindowRoomAccess::noteKeyFocus() const
{
    return *rooms().noteKeyFocus;
}

NoteLocks &NoteWindowRoomAccess::noteLocks() const
{
    return *rooms().noteLocks;
}

NotePreviews &NoteWindowRoomAccess::previews() const
{
    return *rooms().notePreviews;
}

NoteReminders &NoteWindowRoomAccess::noteReminders() const
{
    return *rooms().noteReminders;
}

NoteSharing &NoteWindowRoomAccess::noteSharing() const
{
    return *rooms().noteSharing;
}

NoteVisibility &NoteWindowRoomAccess::noteVisibility() const
{
    return *rooms().noteVisibility;
}

NoteWindowLevels &NoteWindowRoomAccess::noteWindowLevels() const
{
    return *rooms().noteWindowLevels;
}

NotesForLibrary &NoteWindowRoomAccess::notesForLibrary() const
{
    return *rooms().notesForLibrary;
}

NotesForPreferences &NoteWindowRoomAccess::notesForPreferences() const
{
    return *rooms().notesForPreferences;
}

NotesForTour &NoteWindowRoomAccess::notesForTour() const
{
    return *rooms().notesForTour;
}

ObservedNoteState &NoteWindowRoomAccess::observedNoteState() const
{
    return *rooms().observedNoteState;
}

PeekShortcut &NoteWindowRoomAccess::peekShortcut() const
{
    return *rooms().peekShortcut;
}

ReminderPanels &NoteWindowRoomAccess::reminderPanels() const
{
    return *rooms().reminderPanels;
}

ReminderSurfacing &NoteWindowRoomAccess::reminderSurfacing() const
{
    return *rooms().reminderSurfacing;
}

ScreenArrangement &NoteWindowRoomAccess::screenArrangement() const
{
    return *rooms().screenArrangement;
}

ShellPresence &NoteWindowRoomAccess::shellPresence() const
{
    return *rooms().shellPresence;
}

SlashCommands &NoteWindowRoomAccess::slashCommands() const
{
    return *rooms().slashCommands;
}

TitleCommits &NoteWindowRoomAccess::titleCommits() const
{
    return *rooms().titleCommits;
}

VoiceMemos &NoteWindowRoomAccess::voiceMemos() const
{
    return *rooms().voiceMemos;
}

WelcomeNote &NoteWindowRoomAccess::welcomeNote() const
{
    return *rooms().welcomeNote;
}
