/*
 * Answers room<Room>() by turning the requested type into a member of NoteWindowRooms at compile
 * time. Each roomHolder entry points to a unique_ptr member, room() applies it to the struct that
 * the virtual rooms() returns, and the explicit instantiations at the end emit the code that
 * callers in other files link against. A room asked for by its own type needs only the forward
 * declaration from NoteWindowRooms.h; the two room headers are included because converting a
 * derived room to its base needs the complete class. A new room needs both an entry and an
 * instantiation, the entry first.
 */
#include "windows/manager/rooms/NoteWindowRoomAccess.h"

#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowRooms.h"
#include "windows/services/stacks/NoteWindowsForStacks.h"

namespace {

// Which member of NoteWindowRooms holds each room; a room answered through a base names the member
// that holds the derived one.
template<class Room> constexpr auto roomHolder = nullptr;
// Each entry has its own type, here std::unique_ptr<CardNoteActions> NoteWindowRooms::*, which is
// why the template is declared auto. The nullptr of the general template is no fallback: .* cannot
// be applied to it, so instantiating room() for a type without an entry does not compile.
template<> constexpr auto roomHolder<CardNoteActions> = &NoteWindowRooms::cardNoteActions;
template<> constexpr auto roomHolder<CodeBlockSearch> = &NoteWindowRooms::codeBlockSearch;
template<> constexpr auto roomHolder<DataTransfer> = &NoteWindowRooms::dataTransfer;
template<> constexpr auto roomHolder<DisplayRecovery> = &NoteWindowRooms::displayRecovery;
template<> constexpr auto roomHolder<FanBubbleHost> = &NoteWindowRooms::fanBubbleHost;
template<> constexpr auto roomHolder<FullPictureHost> = &NoteWindowRooms::fullPictureHost;
// Shares its member with the entry above: room<FullPictureHost>() and room<FullPicturePresence>()
// give the same object, the second seen through its base class.
template<> constexpr auto roomHolder<FullPicturePresence> = &NoteWindowRooms::fullPictureHost;
template<> constexpr auto roomHolder<HiddenNoteWork> = &NoteWindowRooms::hiddenNoteWork;
template<> constexpr auto roomHolder<HiddenNotes> = &NoteWindowRooms::hiddenNotes;
template<> constexpr auto roomHolder<JotRouting> = &NoteWindowRooms::jotRouting;
template<> constexpr auto roomHolder<KeywordReveal> = &NoteWindowRooms::keywordReveal;
template<> constexpr auto roomHolder<LastViewedNote> = &NoteWindowRooms::lastViewedNote;
template<> constexpr auto roomHolder<LaunchPrompts> = &NoteWindowRooms::launchPrompts;
template<> constexpr auto roomHolder<LaunchSequence> = &NoteWindowRooms::launchSequence;
template<> constexpr auto roomHolder<LaunchVisibility> = &NoteWindowRooms::launchVisibility;
template<> constexpr auto roomHolder<LibraryWindowOpener> = &NoteWindowRooms::libraryWindowOpener;
template<> constexpr auto roomHolder<LiveEditorBudget> = &NoteWindowRooms::liveEditorBudget;
template<> constexpr auto roomHolder<ManyNotesOpener> = &NoteWindowRooms::manyNotesOpener;
// One of four types that lead to noteWindowsForStacks, with NoteOpeningOverFullPicture,
// NoteWindowScreens and ScreenStackingWindows. Callers reach one object whichever they name;
// NoteWindowsForStacks itself has no entry, so room() gives it through these bases alone.
template<> constexpr auto roomHolder<MemberTitleCloses> = &NoteWindowRooms::noteWindowsForStacks;
template<> constexpr auto roomHolder<NewNotes> = &NoteWindowRooms::newNotes;
template<> constexpr auto roomHolder<NoteActivation> = &NoteWindowRooms::noteActivation;
template<> constexpr auto roomHolder<NoteArchiver> = &NoteWindowRooms::noteArchiver;
template<> constexpr auto roomHolder<NoteChromeStates> = &NoteWindowRooms::noteChromeStates;
template<> constexpr auto roomHolder<NoteClosing> = &NoteWindowRooms::noteClosing;
template<> constexpr auto roomHolder<NoteContextPopovers> = &NoteWindowRooms::noteContextPopovers;
template<> constexpr auto roomHolder<NoteDeletion> = &NoteWindowRooms::noteDeletion;
template<> constexpr auto roomHolder<NoteDictation> = &NoteWindowRooms::noteDictation;
template<> constexpr auto roomHolder<NoteDuplication> = &NoteWindowRooms::noteDuplication;
template<> constexpr auto roomHolder<NoteExport> = &NoteWindowRooms::noteExport;
template<> constexpr auto roomHolder<NoteFavorites> = &NoteWindowRooms::noteFavorites;
template<> constexpr auto roomHolder<NoteFlush> = &NoteWindowRooms::noteFlush;
template<> constexpr auto roomHolder<NoteFormatting> = &NoteWindowRooms::noteFormatting;
template<> constexpr auto roomHolder<NoteFrames> = &NoteWindowRooms::noteFrames;
template<> constexpr auto roomHolder<NoteInserts> = &NoteWindowRooms::noteInserts;
template<> constexpr auto roomHolder<NoteKeyFocus> = &NoteWindowRooms::noteKeyFocus;
template<> constexpr auto roomHolder<NoteLocks> = &NoteWindowRooms::noteLocks;
template<>
constexpr auto roomHolder<NoteOpeningOverFullPicture> = &NoteWindowRooms::noteWindowsForStacks;
template<> constexpr auto roomHolder<NotePreviews> = &NoteWindowRooms::notePreviews;
template<> constexpr auto roomHolder<NoteReminders> = &NoteWindowRooms::noteReminders;
template<> constexpr auto roomHolder<NoteSharing> = &NoteWindowRooms::noteSharing;
template<> constexpr auto roomHolder<NoteVisibility> = &NoteWindowRooms::noteVisibility;
// NoteWindowRooms has no noteWindowScreens member, so an entry patterned on its neighbours would
// not compile.
template<> constexpr auto roomHolder<NoteWindowScreens> = &NoteWindowRooms::noteWindowsForStacks;
template<> constexpr auto roomHolder<NoteWindowLevels> = &NoteWindowRooms::noteWindowLevels;
template<> constexpr auto roomHolder<NotesForLibrary> = &NoteWindowRooms::notesForLibrary;
template<> constexpr auto roomHolder<NotesForPreferences> = &NoteWindowRooms::notesForPreferences;
template<> constexpr auto roomHolder<NotesForTour> = &NoteWindowRooms::notesForTour;
template<> constexpr auto roomHolder<ObservedNoteState> = &NoteWindowRooms::observedNoteState;
template<> constexpr auto roomHolder<PeekShortcut> = &NoteWindowRooms::peekShortcut;
template<> constexpr auto roomHolder<ReminderPanels> = &NoteWindowRooms::reminderPanels;
template<> constexpr auto roomHolder<ReminderSurfacing> = &NoteWindowRooms::reminderSurfacing;
template<> constexpr auto roomHolder<ScreenArrangement> = &NoteWindowRooms::screenArrangement;
template<>
constexpr auto roomHolder<ScreenStackingWindows> = &NoteWindowRooms::noteWindowsForStacks;
template<> constexpr auto roomHolder<ShellPresence> = &NoteWindowRooms::shellPresence;
template<> constexpr auto roomHolder<SlashCommands> = &NoteWindowRooms::slashCommands;
template<> constexpr auto roomHolder<TitleCommits> = &NoteWindowRooms::titleCommits;
template<> constexpr auto roomHolder<VoiceMemos> = &NoteWindowRooms::voiceMemos;
template<> constexpr auto roomHolder<WelcomeNote> = &NoteWindowRooms::welcomeNote;

} // namespace

// The header only declares this template, so calls from other files resolve at link time to the
// instantiations below. Room appears in nothing but the return type, so a caller names it, as in
// room<NoteLocks>(). The method is const yet hands out a mutable room, because rooms() is const
// and returns a non-const reference. The unique_ptr keeps ownership: the reference is good only
// while the room lives.
template<class Room> Room &NoteWindowRoomAccess::room() const
{
    // For NoteLocks this takes rooms().noteLocks and dereferences the unique_ptr. The parentheses
    // are needed: unary * binds tighter than .*, so without them it would apply to the struct. The
    // pointer is not checked, so a room must be made before it is asked for; dereferencing a null
    // one is undefined behaviour. For a base type the return statement converts, e.g. from
    // NoteWindowsForStacks & to NoteWindowScreens &.
    return *(rooms().*roomHolder<Room>);
}

// The rooms there are: a caller asking for any other type fails to link.
template CardNoteActions &NoteWindowRoomAccess::room() const;
// Room is deduced from the return type, so nothing is written in angle brackets after room. If a
// type has an entry but no line here, this file still compiles and the gap shows only when a
// caller links.
template CodeBlockSearch &NoteWindowRoomAccess::room() const;
template DataTransfer &NoteWindowRoomAccess::room() const;
template DisplayRecovery &NoteWindowRoomAccess::room() const;
template FanBubbleHost &NoteWindowRoomAccess::room() const;
template FullPictureHost &NoteWindowRoomAccess::room() const;
// A base type needs its own instantiation: the line for FullPictureHost emits a different
// function, which a call of room<FullPicturePresence>() does not link to.
template FullPicturePresence &NoteWindowRoomAccess::room() const;
template HiddenNoteWork &NoteWindowRoomAccess::room() const;
template HiddenNotes &NoteWindowRoomAccess::room() const;
template JotRouting &NoteWindowRoomAccess::room() const;
template KeywordReveal &NoteWindowRoomAccess::room() const;
template LastViewedNote &NoteWindowRoomAccess::room() const;
template LaunchPrompts &NoteWindowRoomAccess::room() const;
template LaunchSequence &NoteWindowRoomAccess::room() const;
template LaunchVisibility &NoteWindowRoomAccess::room() const;
template LibraryWindowOpener &NoteWindowRoomAccess::room() const;
template LiveEditorBudget &NoteWindowRoomAccess::room() const;
template ManyNotesOpener &NoteWindowRoomAccess::room() const;
template MemberTitleCloses &NoteWindowRoomAccess::room() const;
template NewNotes &NoteWindowRoomAccess::room() const;
template NoteActivation &NoteWindowRoomAccess::room() const;
template NoteArchiver &NoteWindowRoomAccess::room() const;
template NoteChromeStates &NoteWindowRoomAccess::room() const;
template NoteClosing &NoteWindowRoomAccess::room() const;
template NoteContextPopovers &NoteWindowRoomAccess::room() const;
template NoteDeletion &NoteWindowRoomAccess::room() const;
template NoteDictation &NoteWindowRoomAccess::room() const;
template NoteDuplication &NoteWindowRoomAccess::room() const;
template NoteExport &NoteWindowRoomAccess::room() const;
template NoteFavorites &NoteWindowRoomAccess::room() const;
template NoteFlush &NoteWindowRoomAccess::room() const;
template NoteFormatting &NoteWindowRoomAccess::room() const;
template NoteFrames &NoteWindowRoomAccess::room() const;
template NoteInserts &NoteWindowRoomAccess::room() const;
template NoteKeyFocus &NoteWindowRoomAccess::room() const;
template NoteLocks &NoteWindowRoomAccess::room() const;
template NoteOpeningOverFullPicture &NoteWindowRoomAccess::room() const;
template NotePreviews &NoteWindowRoomAccess::room() const;
template NoteReminders &NoteWindowRoomAccess::room() const;
template NoteSharing &NoteWindowRoomAccess::room() const;
template NoteVisibility &NoteWindowRoomAccess::room() const;
// Compiles only while NoteWindowsForStacks converts implicitly to NoteWindowScreens; the same goes
// for the other three types it answers.
template NoteWindowScreens &NoteWindowRoomAccess::room() const;
template NoteWindowLevels &NoteWindowRoomAccess::room() const;
template NotesForLibrary &NoteWindowRoomAccess::room() const;
template NotesForPreferences &NoteWindowRoomAccess::room() const;
template NotesForTour &NoteWindowRoomAccess::room() const;
template ObservedNoteState &NoteWindowRoomAccess::room() const;
template PeekShortcut &NoteWindowRoomAccess::room() const;
template ReminderPanels &NoteWindowRoomAccess::room() const;
template ReminderSurfacing &NoteWindowRoomAccess::room() const;
template ScreenArrangement &NoteWindowRoomAccess::room() const;
template ScreenStackingWindows &NoteWindowRoomAccess::room() const;
template ShellPresence &NoteWindowRoomAccess::room() const;
template SlashCommands &NoteWindowRoomAccess::room() const;
template TitleCommits &NoteWindowRoomAccess::room() const;
template VoiceMemos &NoteWindowRoomAccess::room() const;
template WelcomeNote &NoteWindowRoomAccess::room() const;
