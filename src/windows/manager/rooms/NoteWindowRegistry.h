#pragma once

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class CrashReportSource;
class Date;
class DeviceOwnerAuthentication;
class GlobalPressMonitor;
class MirvoTextView;
class NotePreviewCache;
class OnboardingTour;
class NoteWindow;
class QWidget;
class StackServices;
struct AlertRequest;
struct NoteRecord;
struct ScreenLayout;

// What a room of the window manager may ask of the open note windows and of the features
// still kept by the manager: the one way a room reaches the rest. NoteWindowManager implements
// it; the methods keep the names they have there.
class NoteWindowRegistry
{
public:
    // The windows.
    virtual NoteWindow *window(const QUuid &noteID) const = 0;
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
    // Brings an editor unloaded while hidden back; the text view of a shown note, none for one
    // unloaded.
    virtual void reloadUnloadedEditor(const QUuid &noteID) = 0;
    virtual MirvoTextView *shownTextView(const QUuid &noteID) const = 0;
    // A note that shows again: no hidden-note work fires on it later.
    virtual void cancelHiddenNoteWork(const QUuid &noteID, bool includingPark) = 0;
    virtual void expandIfCollapsed(const QUuid &noteID) = 0;
    virtual void applyWindowLevel(const QUuid &noteID) = 0;
    // Not left invisible behind the Full Picture.
    virtual void restoreNoteFromFullPictureFade(const QUuid &noteID) = 0;
    virtual bool isStackMember(const QUuid &noteID) = 0;
    virtual bool isInStackLayout(const QUuid &noteID) const = 0;
    // Our note windows on the desktop in view, front first; none without a stacking order.
    using NoteWindowOrder = std::optional<QList<NoteWindow *>>;
    virtual NoteWindowOrder visibleWindowsFrontToBack() const = 0;
    virtual bool isVisibleAndUnburied(const NoteWindow &window,
                                      const NoteWindowOrder &frontToBack) const = 0;
    virtual StackServices &stack() = 0;
    virtual void activateApplication() = 0;
    virtual ScreenLayout screens() const = 0;
    // Presses and pointer movement in other programs.
    virtual GlobalPressMonitor *pressesElsewhere() const = 0;

    // Notes unlocked in this run; the setter tells their views.
    virtual bool isNoteUnlocked(const QUuid &noteID) const = 0;
    virtual const QSet<QUuid> &unlockedNotes() const = 0;
    virtual void setUnlockedNoteIDs(const QSet<QUuid> &noteIDs) = 0;

    // Telling the user.
    virtual void announce(const QString &text) = 0;
    virtual void postAlert(const AlertRequest &alert) = 0;
    virtual QPoint alertAnchor() const = 0;
    virtual DeviceOwnerAuthentication &authentication() const = 0;

    // What the launch offers: the welcome picker, the tour, sync, the crash report, the
    // preferences (opened when the shell can, with the feedback composer filled).
    virtual void presentWelcomePicker() = 0;
    virtual void startOnboardingTour() = 0;
    virtual bool isCloudSyncAvailable() const = 0;
    virtual CrashReportSource *crashReports() const = 0;
    virtual bool canOpenPreferences() const = 0;
    virtual void libraryOpenSettings() = 0;
    virtual void setPendingFeedbackPrefill(const std::optional<QString> &text) = 0;
    // Runs the action once no menu, alert or overlay is up.
    virtual void performWhenScreenIsClear(std::function<void()> action) = 0;
    virtual void recordBreadcrumb(const QString &event) = 0;

    // Brings every open editor's content to its record; false when one could not be saved.
    virtual bool flushAllEditors(bool endEditing) = 0;
    virtual void showCouldNotSaveOpenNoteAlert() = 0;
    virtual NotePreviewCache &fullPicturePreviewCache() const = 0;
    virtual void closeContextPopover(const QUuid &noteID, bool force, bool animated,
                                     const std::function<void()> &completion) = 0;
    virtual void stopVoiceCaptureIfTargeting(const QUuid &noteID) = 0;
    // The voice memo being recorded, and when it stops by itself.
    virtual std::optional<QUuid> activeRecordingNoteID() const = 0;
    virtual std::optional<Date> voiceRecordingEndsAt() const = 0;
    virtual void stopVoiceRecording() = 0;

    // Closing: what the editor holds reaches the record first; a note holding nothing; the
    // window torn down and the record marked closed; a close as the user's own.
    virtual bool flushEditorContent(const QUuid &noteID) = 0;
    virtual bool isBlankForClose(const NoteRecord &note) const = 0;
    virtual void finishClosingNote(const QUuid &noteID) = 0;
    virtual void closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed) = 0;
    // Bringing a note's window forward, the program activated only where it must be.
    virtual void activateForNoteWindow(QWidget *target, bool activate, bool sendLibraryBack,
                                       const std::function<void()> &orderFront) = 0;
    virtual void activateAndOrderFrontNoteWindow(QWidget *target, bool activate,
                                                 bool sendLibraryBack,
                                                 NoteWindow &toOrderFront) = 0;
    // The note viewed last, as the peek and the library take it; the onboarding tour.
    virtual std::optional<QUuid> lastUsedNoteID() = 0;
    virtual OnboardingTour &onboardingTour() const = 0;

protected:
    ~NoteWindowRegistry() = default;
};
