/*
 * Owns the window manager's rooms, one unique_ptr each, so their lifetimes are settled in a single
 * struct. The manager fills the pointers, NoteWindowRoomAccess finds them by type, and the order
 * of the members decides the teardown: launchSequence goes first, managerPeers last. A new room
 * needs a class declaration and a member here, then an entry and an instantiation in
 * NoteWindowRoomAccess.cpp to be reachable by type.
 */
#pragma once

#include <memory>

// Forward declarations are enough for unique_ptr members, so including this header does not pull
// in the headers of the rooms.
class CardNoteActions;
class CodeBlockSearch;
class DataTransfer;
class DisplayRecovery;
class FanBubbleHost;
class FullPictureHost;
class HiddenNoteWork;
class HiddenNotes;
class JotRouting;
class KeywordReveal;
class LastViewedNote;
class LaunchPrompts;
class LaunchSequence;
class LaunchVisibility;
class LibraryWindowOpener;
class LiveEditorBudget;
class ManyNotesOpener;
class NewNotes;
class NoteActivation;
class NoteArchiver;
class NoteChromeStates;
class NoteClosing;
class NoteContextPopovers;
class NoteDeletion;
class NoteDictation;
class NoteDuplication;
class NoteExport;
class NoteFavorites;
class NoteFlush;
class NoteFormatting;
class NoteFrames;
class NoteInserts;
class NoteKeyFocus;
class NoteLocks;
class NotePreviews;
class NoteReminders;
class NoteSharing;
class NoteVisibility;
class NoteWindowLevels;
class NoteWindowManagerPeers;
class NoteWindowsForStacks;
class NotesForLibrary;
class NotesForPreferences;
class NotesForTour;
class ObservedNoteState;
class PeekShortcut;
class ReminderPanels;
class ReminderSurfacing;
class ScreenArrangement;
class ShellPresence;
class SlashCommands;
class TitleCommits;
class VoiceMemos;
class WelcomeNote;

// The window manager's rooms, each a feature's state, in one place; the manager makes them in
// NoteWindowManager+Rooms.cpp. They go in the reverse of the order declared here, so a room
// outlives those declared after it.
struct NoteWindowRooms
{
    // Defined elsewhere because deleting a room needs its complete class; an implicit destructor
    // would be generated where the rooms may only be forward declared. Declaring it also
    // suppresses the implicit move, and the unique_ptrs rule out copying, so the struct stays
    // where it was made.
    ~NoteWindowRooms();

    // What the rooms ask of the manager; first, so it outlives every room that holds it.
    std::unique_ptr<NoteWindowManagerPeers> managerPeers;
    // Null until the manager makes the room, as is every pointer here; room() dereferences without
    // checking.
    std::unique_ptr<CardNoteActions> cardNoteActions;
    std::unique_ptr<CodeBlockSearch> codeBlockSearch;
    std::unique_ptr<DataTransfer> dataTransfer;
    std::unique_ptr<DisplayRecovery> displayRecovery;
    std::unique_ptr<JotRouting> jotRouting;
    std::unique_ptr<KeywordReveal> keywordReveal;
    std::unique_ptr<FanBubbleHost> fanBubbleHost;
    std::unique_ptr<FullPictureHost> fullPictureHost;
    std::unique_ptr<LastViewedNote> lastViewedNote;
    std::unique_ptr<LaunchPrompts> launchPrompts;
    std::unique_ptr<LibraryWindowOpener> libraryWindowOpener;
    std::unique_ptr<LiveEditorBudget> liveEditorBudget;
    std::unique_ptr<ManyNotesOpener> manyNotesOpener;
    std::unique_ptr<NoteActivation> noteActivation;
    std::unique_ptr<NoteArchiver> noteArchiver;
    std::unique_ptr<NoteChromeStates> noteChromeStates;
    std::unique_ptr<NoteClosing> noteClosing;
    std::unique_ptr<NoteDeletion> noteDeletion;
    std::unique_ptr<NoteDictation> noteDictation;
    std::unique_ptr<NoteDuplication> noteDuplication;
    std::unique_ptr<NoteExport> noteExport;
    std::unique_ptr<NoteFavorites> noteFavorites;
    std::unique_ptr<NoteFormatting> noteFormatting;
    std::unique_ptr<NoteFrames> noteFrames;
    std::unique_ptr<NoteInserts> noteInserts;
    std::unique_ptr<NoteKeyFocus> noteKeyFocus;
    std::unique_ptr<NewNotes> newNotes;
    std::unique_ptr<NoteLocks> noteLocks;
    std::unique_ptr<NotePreviews> notePreviews;
    std::unique_ptr<NoteReminders> noteReminders;
    std::unique_ptr<ReminderPanels> reminderPanels;
    std::unique_ptr<NoteSharing> noteSharing;
    // Looked up through four of its base classes, not by its own type; see roomHolder in
    // NoteWindowRoomAccess.cpp.
    std::unique_ptr<NoteWindowsForStacks> noteWindowsForStacks;
    std::unique_ptr<NoteWindowLevels> noteWindowLevels;
    // Holds the peek, which outlives the stacks that hold it by reference.
    std::unique_ptr<PeekShortcut> peekShortcut;
    std::unique_ptr<ReminderSurfacing> reminderSurfacing;
    std::unique_ptr<ShellPresence> shellPresence;
    std::unique_ptr<ScreenArrangement> screenArrangement;
    // Destroying this room does not write the titles still waiting out their 0.35 s delay;
    // flushPendingTitleCommits() has to run before the teardown to keep them.
    std::unique_ptr<TitleCommits> titleCommits;
    std::unique_ptr<VoiceMemos> voiceMemos;
    std::unique_ptr<NotesForPreferences> notesForPreferences;
    std::unique_ptr<NotesForTour> notesForTour;
    std::unique_ptr<WelcomeNote> welcomeNote;
    // Hold other rooms: declared after them.
    std::unique_ptr<NoteContextPopovers> noteContextPopovers;
    std::unique_ptr<NoteFlush> noteFlush;
    std::unique_ptr<ObservedNoteState> observedNoteState;
    std::unique_ptr<NotesForLibrary> notesForLibrary;
    std::unique_ptr<HiddenNoteWork> hiddenNoteWork;
    std::unique_ptr<SlashCommands> slashCommands;
    std::unique_ptr<NoteVisibility> noteVisibility;
    std::unique_ptr<HiddenNotes> hiddenNotes;
    std::unique_ptr<LaunchVisibility> launchVisibility;
    // Destroyed first, while the rooms above still exist. A room added after it would go even
    // earlier, so it could refer to this one but not the reverse.
    std::unique_ptr<LaunchSequence> launchSequence;
};
