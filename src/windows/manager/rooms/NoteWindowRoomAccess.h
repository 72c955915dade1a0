#pragma once

#include "windows/manager/rooms/NoteWindowRoomsFwd.h"

class FullPicturePresence;
struct NoteWindowRooms;

// Each of the window manager's rooms behind the one accessor named after it, for the manager's own
// callers and, through NoteWindowRegistry, for the rooms that reach one another. The manager
// holds the rooms and gives them through rooms().
class NoteWindowRoomAccess
{
public:
    CardNoteActions &cardNoteActions() const;
    CodeBlockSearch &codeBlockSearch() const;
    DataTransfer &dataTransfer() const;
    DisplayRecovery &displayRecovery() const;
    FanBubbleHost &fanBubbleHost() const;
    FullPictureHost &fullPictureHost() const;
    FullPicturePresence &fullPicturePresence() const;
    HiddenNoteWork &hiddenNoteWork() const;
    HiddenNotes &hiddenNotes() const;
    JotRouting &jotRouting() const;
    KeywordReveal &keywordReveal() const;
    LastViewedNote &lastViewedNote() const;
    LaunchPrompts &launchPrompts() const;
    LaunchSequence &launchSequence() const;
    LaunchVisibility &launchVisibility() const;
    LibraryWindowOpener &libraryWindowOpener() const;
    LiveEditorBudget &liveEditorBudget() const;
    ManyNotesOpener &manyNotesOpener() const;
    NewNotes &newNotes() const;
    NoteActivation &noteActivation() const;
    NoteArchiver &noteArchiver() const;
    NoteChromeStates &chromeStates() const;
    NoteClosing &noteClosing() const;
    NoteContextPopovers &noteContextPopovers() const;
    NoteDeletion &noteDeletion() const;
    NoteDictation &noteDictation() const;
    NoteDuplication &noteDuplication() const;
    NoteExport &noteExport() const;
    NoteFavorites &noteFavorites() const;
    NoteFlush &noteFlush() const;
    NoteFormatting &noteFormatting() const;
    NoteFrames &noteFrames() const;
    NoteInserts &noteInserts() const;
    NoteKeyFocus &noteKeyFocus() const;
    NoteLocks &noteLocks() const;
    NotePreviews &previews() const;
    NoteReminders &noteReminders() const;
    NoteSharing &noteSharing() const;
    NoteVisibility &noteVisibility() const;
    NoteWindowLevels &noteWindowLevels() const;
    NotesForLibrary &notesForLibrary() const;
    NotesForPreferences &notesForPreferences() const;
    NotesForTour &notesForTour() const;
    ObservedNoteState &observedNoteState() const;
    PeekShortcut &peekShortcut() const;
    ReminderPanels &reminderPanels() const;
    ReminderSurfacing &reminderSurfacing() const;
    ScreenArrangement &screenArrangement() const;
    ShellPresence &shellPresence() const;
    SlashCommands &slashCommands() const;
    TitleCommits &titleCommits() const;
    VoiceMemos &voiceMemos() const;
    WelcomeNote &welcomeNote() const;

protected:
    ~NoteWindowRoomAccess() = default;
    virtual NoteWindowRooms &rooms() const = 0;
};
