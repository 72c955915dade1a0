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

class ContextMenuPanel;
class CrashReportSource;
class DeviceOwnerAuthentication;
class GlobalPressMonitor;
class JotBarControl;
class MemberWindowSettings;
class MirvoTextView;
class NotePreviewCache;
class NoteWindow;
class OnboardingTour;
class PeekedOutMembers;
class SpringServices;
class StackMembership;
class StackServices;
struct NoteRecord;
struct Rect;

// What a room of the window manager may ask of the open note windows, of the other rooms and of
// the features still kept by the manager: the one way a room reaches the rest.
// NoteWindowManagerPeers answers it for the manager; the methods keep the names they have there.
// Telling the user, what imports need (the intake services and the screens) and a note's window
// with the rooms (room<Type>()) are parts of their own (NoteWindowAlerts, NoteWindowIntake,
// NoteWindowLookup).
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
    // Which notes the stacks hold, their peeked-out members and their members' settings
    // (StackServices::membership).
    virtual StackMembership &stackMembership() = 0;
    virtual PeekedOutMembers &peekedOutMembers() = 0;
    virtual MemberWindowSettings &memberSettings() = 0;
    // Where the next new note goes; new notes and the note limit.
    virtual Rect nextNewNoteFrame() const = 0;
    // The jot bar the shell made; none without one.
    virtual JotBarControl *jotBar() const = 0;
    // Whether a reminder panel exists to open.
    virtual bool offersReminderPanel() const = 0;
    // A panel of the note opens within the visible frame of the note's screen; the note's window
    // frame in screen space.
    virtual Rect visibleFrameOf(const Rect &frame) const = 0;
    virtual std::optional<Rect> noteWindowFrame(const QUuid &noteID) const = 0;
    virtual void activateApplication() = 0;
    // Presses and pointer movement in other programs.
    virtual GlobalPressMonitor *pressesElsewhere() const = 0;

    // A note unlocked in this run.
    virtual bool isNoteUnlocked(const QUuid &noteID) const = 0;

    virtual DeviceOwnerAuthentication &authentication() const = 0;

    // What the launch offers: sync, the crash report, the preferences (opened when the shell
    // can).
    virtual bool isCloudSyncAvailable() const = 0;
    virtual CrashReportSource *crashReports() const = 0;
    virtual bool canOpenPreferences() const = 0;
    virtual void libraryOpenSettings() = 0;
    virtual void recordBreadcrumb(const QString &event) = 0;
    // The tour running now, else one that lets everything through.
    virtual OnboardingTour &onboardingTour() const = 0;
    // The fan's own page of the preferences.
    virtual void openFanPreferences() = 0;
    // Attachment audio playing in any note stops.
    virtual void stopAttachmentAudioPlayback() = 0;

    virtual void showCouldNotSaveOpenNoteAlert() = 0;
    virtual NotePreviewCache &fullPicturePreviewCache() const = 0;
    virtual void recordLastViewed(const QUuid &noteID) = 0;
    // After a note window was shown: the note viewed, its unlock kept fresh.
    virtual void noteDidShow(const QUuid &noteID) = 0;
    virtual void closeContextPopover(const QUuid &noteID, bool force, bool animated,
                                     const std::function<void()> &completion) = 0;
    // A locked note whose content the user has not unlocked in this session.
    virtual bool isNoteSealed(const QUuid &noteID) const = 0;
    virtual bool isNoteSealed(const NoteRecord &record) const = 0;

    // What the tour shows on the notes: the stacks once made, a note's context popover, and the
    // notes it closes.
    virtual StackServices *stackIfMade() const = 0;
    virtual SpringServices *springServicesIfMade() const = 0;
    virtual StackMembership *stackMembershipIfMade() const = 0;
    virtual ContextMenuPanel *contextPopover(const QUuid &noteID) const = 0;
    virtual void closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed) = 0;

    // What a changed setting carries onto the notes: a fresh sync and the reset.
    virtual void scheduleUserBoundarySync() = 0;
    virtual void resetApp() = 0;

    // Closing and minimising notes; the minimised ones; a frame on a visible screen; what the
    // floating objects still hold landing in the record.
    virtual QSet<QUuid> &minimizedNotes() = 0;
    virtual Rect frameOnVisibleScreen(const Rect &frame) const = 0;
    virtual void finishFloatingObjectEdits(const QUuid &noteID, bool ending,
                                           bool endLabelEditors) = 0;
    // The note viewed last, as the peek and the library take it.
    virtual std::optional<QUuid> lastUsedNoteID() = 0;

protected:
    ~NoteWindowRegistry() = default;
};
