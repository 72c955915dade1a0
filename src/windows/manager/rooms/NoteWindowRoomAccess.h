#pragma once

#include "windows/manager/rooms/NoteWindowRegistry.h"

class CardNoteActions;
class HiddenNotes;
class KeywordReveal;
class ManyNotesOpener;
class NoteChromeStates;
class NoteDictation;
class NoteFavorites;
class NoteInserts;
class NotePreviews;
class NotesForLibrary;
struct NoteWindowRooms;

// Each of the window manager's rooms behind the one accessor named after it, for the rooms that
// reach one another through NoteWindowRegistry and for the manager's own callers. The manager
// holds the rooms and gives them through rooms().
class NoteWindowRoomAccess : public NoteWindowRegistry
{
public:
    CardNoteActions &cardNoteActions() const;
    CodeBlockSearch &codeBlockSearch() const override;
    DataTransfer &dataTransfer() const override;
    DisplayRecovery &displayRecovery() const override;
    FanBubbleHost &fanBubbleHost() const override;
    FullPictureHost &fullPictureHost() const override;
    FullPicturePresence &fullPicturePresence() const override;
    HiddenNoteWork &hiddenNoteWork() const override;
    HiddenNotes &hiddenNotes() const;
    JotRouting &jotRouting() const override;
    KeywordReveal &keywordReveal() const;
    LastViewedNote &lastViewedNote() const override;
    LaunchPrompts &launchPrompts() const override;
    LaunchSequence &launchSequence() const override;
    LaunchVisibility &launchVisibility() const override;
    LibraryWindowOpener &libraryWindowOpener() const override;
    LiveEditorBudget &liveEditorBudget() const override;
    ManyNotesOpener &manyNotesOpener() const;
    NewNotes &newNotes() const override;
    NoteActivation &noteActivation() const override;
    NoteArchiver &noteArchiver() const override;
    NoteChromeStates &chromeStates() const;
    NoteClosing &noteClosing() const override;
    NoteContextPopovers &noteContextPopovers() const override;
    NoteDeletion &noteDeletion() const override;
    NoteDictation &noteDictation() const;
    NoteDuplication &noteDuplication() const override;
    NoteExport &noteExport() const override;
    NoteFavorites &noteFavorites() const;
    NoteFlush &noteFlush() const override;
    NoteFormatting &noteFormatting() const override;
    NoteFrames &noteFrames() const override;
    NoteInserts &noteInserts() const;
    NoteKeyFocus &noteKeyFocus() const override;
    NoteLocks &noteLocks() const override;
    NotePreviews &previews() const;
    NoteReminders &noteReminders() const override;
    NoteSharing &noteSharing() const override;
    NoteVisibility &noteVisibility() const override;
    NoteWindowLevels &noteWindowLevels() const override;
    NotesForLibrary &notesForLibrary() const;
    NotesForPreferences &notesForPreferences() const override;
    NotesForTour &notesForTour() const override;
    ObservedNoteState &observedNoteState() const override;
    PeekShortcut &peekShortcut() const override;
    ReminderPanels &reminderPanels() const override;
    ReminderSurfacing &reminderSurfacing() const override;
    ScreenArrangement &screenArrangement() const override;
    ShellPresence &shellPresence() const override;
    SlashCommands &slashCommands() const override;
    TitleCommits &titleCommits() const override;
    VoiceMemos &voiceMemos() const override;
    WelcomeNote &welcomeNote() const override;

protected:
    ~NoteWindowRoomAccess() = default;
    virtual NoteWindowRooms &rooms() const = 0;
};
