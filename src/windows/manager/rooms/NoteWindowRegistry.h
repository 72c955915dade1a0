#pragma once

#include "windows/manager/rooms/NoteWindowAlerts.h"
#include "windows/manager/rooms/NoteWindowIntake.h"
#include "windows/manager/rooms/NoteWindowLookup.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class CodeBlockSearch;
class ContextMenuPanel;
class CrashReportSource;
class DataTransfer;
class DisplayRecovery;
class Date;
class DeviceOwnerAuthentication;
class FanBubbleHost;
class FullPictureHost;
class FullPicturePresence;
class HiddenNoteWork;
class GlobalPressMonitor;
class JotBarControl;
class LastViewedNote;
class JotRouting;
class LaunchPrompts;
class LaunchSequence;
class LaunchVisibility;
class LibraryWindowOpener;
class LiveEditorBudget;
class MirvoTextView;
class NewNotes;
class NoteActivation;
class NoteArchiver;
class NoteClosing;
class NoteContextPopovers;
class NoteDeletion;
class NoteDuplication;
class NoteExport;
class NoteFlush;
class NoteFormatting;
class NoteFrames;
class NoteKeyFocus;
class NoteLocks;
class NotePreviewCache;
class NoteReminders;
class NoteSharing;
class NoteVisibility;
class NoteWindow;
class NoteWindowLevels;
class NotesForPreferences;
class NotesForTour;
class ObservedNoteState;
class OnboardingTour;
class PeekShortcut;
class QWidget;
class ReminderPanels;
class ReminderSurfacing;
class ShellPresence;
class ScreenArrangement;
class SlashCommands;
class SpringServices;
class StackServices;
class TitleCommits;
class VoiceMemos;
class WelcomeNote;
struct AlertRequest;
struct NoteRecord;
struct NoteReminder;
struct NoteReminderRecurrence;
struct Rect;
struct ScreenInfo;
struct TextRange;
enum class ReminderSound;

// What a room of the window manager may ask of the open note windows, of the other rooms and of
// the features still kept by the manager: the one way a room reaches the rest.
// NoteWindowManagerPeers answers it for the manager; the methods keep the names they have there.
// Telling the user, what imports need (the intake services and the screens) and a note's window
// with its levels are parts of their own (NoteWindowAlerts, NoteWindowIntake, NoteWindowLookup).
class NoteWindowRegistry : public NoteWindowAlerts, public NoteWindowIntake, public NoteWindowLookup
{
public:
    // The windows.
    virtual QList<QUuid> openWindowIDs() const = 0;
    // The note's text view, its editor built again first when it was unloaded.
    virtual MirvoTextView *liveTextView(const QUuid &noteID) = 0;
    virtual bool openNoteWindow(const QUuid &noteID, bool activate, bool animated, bool fadeIn) = 0;
    virtual void openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn) = 0;
    virtual void showNoteWindow(NoteWindow &window, const QUuid &noteID, bool activate,
                                bool fadeIn) = 0;
    virtual void tearDownNoteWindow(const QUuid &noteID) = 0;
    // The window's title follows its note's.
    virtual void refreshWindowTitle(const QUuid &noteID) = 0;
    // Takes the note out of the ones the user hid, or out of the minimised ones.
    virtual void clearUserHidden(const QUuid &noteID) = 0;
    virtual void clearMinimized(const QUuid &noteID) = 0;
    // The text view of a shown note, none for one unloaded.
    virtual MirvoTextView *shownTextView(const QUuid &noteID) const = 0;
    virtual void applyNoteWindowSizeLimits(NoteWindow &window) = 0;
    virtual bool isStackMember(const QUuid &noteID) = 0;
    virtual bool isBuriedInStack(const QUuid &noteID) const = 0;
    virtual bool isInStackLayout(const QUuid &noteID) const = 0;
    virtual StackServices &stack() = 0;
    // The stacks' bubbles, Spring and fan bubble (StackServices::spring).
    virtual SpringServices &springServices() = 0;
    // Where the next new note goes; new notes and the note limit.
    virtual Rect nextNewNoteFrame() const = 0;
    virtual NewNotes &newNotes() const = 0;
    // Duplicating a note.
    virtual NoteDuplication &noteDuplication() const = 0;
    // The jot bar the shell made; none without one.
    virtual JotBarControl *jotBar() const = 0;
    // The rooms the reminders' rooms reach one another through.
    virtual NoteLocks &noteLocks() const = 0;
    virtual NoteReminders &noteReminders() const = 0;
    virtual ReminderPanels &reminderPanels() const = 0;
    virtual ReminderSurfacing &reminderSurfacing() const = 0;
    // The screen an arranging command acts on and the note windows shown on it.
    virtual ScreenArrangement &screenArrangement() const = 0;
    // Whether a reminder panel exists to open.
    virtual bool offersReminderPanel() const = 0;
    // A panel of the note opens within the visible frame of the note's screen; the note's window
    // frame in screen space.
    virtual Rect visibleFrameOf(const Rect &frame) const = 0;
    virtual std::optional<Rect> noteWindowFrame(const QUuid &noteID) const = 0;
    virtual void activateApplication() = 0;
    // Presses and pointer movement in other programs.
    virtual GlobalPressMonitor *pressesElsewhere() const = 0;

    // The per-note state the note views read: collapsed, unlocked in this run, dragged.
    virtual ObservedNoteState &observedNoteState() const = 0;
    // A note unlocked in this run.
    virtual bool isNoteUnlocked(const QUuid &noteID) const = 0;

    virtual DeviceOwnerAuthentication &authentication() const = 0;

    // What the launch offers: sync, the crash report, the preferences (opened when the shell
    // can).
    virtual bool isCloudSyncAvailable() const = 0;
    virtual CrashReportSource *crashReports() const = 0;
    virtual bool canOpenPreferences() const = 0;
    virtual void libraryOpenSettings() = 0;
    // The launch, which also runs an action once no menu, alert or overlay is up.
    virtual LaunchSequence &launchSequence() const = 0;
    // The notes, stacks and bubbles hidden at quit, and what is saved of them.
    virtual LaunchVisibility &launchVisibility() const = 0;
    virtual void recordBreadcrumb(const QString &event) = 0;
    // The tour running now, else one that lets everything through.
    virtual OnboardingTour &onboardingTour() const = 0;
    // The Full Picture, and whether it is up; the fan's own page of the preferences.
    virtual FullPictureHost &fullPictureHost() const = 0;
    virtual FullPicturePresence &fullPicturePresence() const = 0;
    virtual void openFanPreferences() = 0;
    // Attachment audio playing in any note stops.
    virtual void stopAttachmentAudioPlayback() = 0;
    // The windows' frames on their way to the records, and collapsing a note.
    virtual NoteFrames &noteFrames() const = 0;
    // Note windows across display changes, and the notes per display.
    virtual DisplayRecovery &displayRecovery() const = 0;
    // The library window brought forward or opened; it and the preferences back on a screen.
    virtual LibraryWindowOpener &libraryWindowOpener() const = 0;

    // The flush that brings open editors' content to the records and the disk.
    virtual NoteFlush &noteFlush() const = 0;
    virtual void showCouldNotSaveOpenNoteAlert() = 0;
    virtual NotePreviewCache &fullPicturePreviewCache() const = 0;
    virtual void recordLastViewed(const QUuid &noteID) = 0;
    // After a note window was shown: the note viewed, its unlock kept fresh.
    virtual void noteDidShow(const QUuid &noteID) = 0;
    // What follows a note window taking or leaving the keyboard.
    virtual NoteKeyFocus &noteKeyFocus() const = 0;
    virtual LastViewedNote &lastViewedNote() const = 0;
    virtual void closeContextPopover(const QUuid &noteID, bool force, bool animated,
                                     const std::function<void()> &completion) = 0;
    // The search of a note's code blocks, which its panel offers.
    virtual CodeBlockSearch &codeBlockSearch() const = 0;
    // The voice memos, which what closes, locks or deletes a note stops first.
    virtual VoiceMemos &voiceMemos() const = 0;
    // A locked note whose content the user has not unlocked in this session.
    virtual bool isNoteSealed(const QUuid &noteID) const = 0;
    virtual bool isNoteSealed(const NoteRecord &record) const = 0;

    // What the tour shows on the notes: the lent tour, the stacks once made, the Fan bubble, a
    // note's context popover, and the notes it makes and closes.
    virtual StackServices *stackIfMade() const = 0;
    virtual SpringServices *springServicesIfMade() const = 0;
    virtual JotRouting &jotRouting() const = 0;
    virtual NoteContextPopovers &noteContextPopovers() const = 0;
    virtual ContextMenuPanel *contextPopover(const QUuid &noteID) const = 0;
    virtual void closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed) = 0;

    // The rooms the others ask.
    virtual DataTransfer &dataTransfer() const = 0;
    virtual HiddenNoteWork &hiddenNoteWork() const = 0;
    virtual NoteSharing &noteSharing() const = 0;
    virtual NoteVisibility &noteVisibility() const = 0;
    virtual LaunchPrompts &launchPrompts() const = 0;
    virtual LiveEditorBudget &liveEditorBudget() const = 0;
    virtual NotesForPreferences &notesForPreferences() const = 0;
    virtual NotesForTour &notesForTour() const = 0;
    virtual SlashCommands &slashCommands() const = 0;
    virtual TitleCommits &titleCommits() const = 0;
    virtual WelcomeNote &welcomeNote() const = 0;

    // What a changed setting carries onto the notes: the blank notes, the archives and the
    // attachments, the notes per display, the tray and app icons, the global keys, the Fan
    // bubble's colour, the colours of new notes, a fresh sync and the reset.
    virtual NoteDeletion &noteDeletion() const = 0;
    virtual NoteArchiver &noteArchiver() const = 0;
    virtual NoteExport &noteExport() const = 0;
    // The tray and app icons, the global keys and the theme the desktop or the welcome picker
    // asks for.
    virtual ShellPresence &shellPresence() const = 0;
    virtual FanBubbleHost &fanBubbleHost() const = 0;
    virtual NoteFormatting &noteFormatting() const = 0;
    virtual void scheduleUserBoundarySync() = 0;
    virtual void resetApp() = 0;
    // What the global keys lead to: the peek (stacking the notes shown on a screen is the
    // screen arrangement's).
    virtual PeekShortcut &peekShortcut() const = 0;

    // Closing and minimising notes; the minimised ones; a frame on a visible screen; what the
    // floating objects still hold landing in the record.
    virtual NoteClosing &noteClosing() const = 0;
    virtual QSet<QUuid> &minimizedNotes() = 0;
    virtual Rect frameOnVisibleScreen(const Rect &frame) const = 0;
    virtual void finishFloatingObjectEdits(const QUuid &noteID, bool ending,
                                           bool endLabelEditors) = 0;
    // Bringing a note's window forward, the program activated only where it must be.
    virtual NoteActivation &noteActivation() const = 0;
    // The note viewed last, as the peek and the library take it; the onboarding tour.
    virtual std::optional<QUuid> lastUsedNoteID() = 0;

protected:
    ~NoteWindowRegistry() = default;
};
