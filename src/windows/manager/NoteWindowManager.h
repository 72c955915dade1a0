#pragma once

#include "model/values/Geometry.h"
#include "platform/desktop/AlertRequest.h"
#include "windows/manager/rooms/NoteWindowRoomAccess.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class AttachmentIntakeServices;
class ContextMenuPanel;
class CrashReportSource;
class DeviceOwnerAuthentication;
class ExplainingOwnerAuthentication;
class FanBubblePanel;
class GlobalPressMonitor;
class JotBarControl;
class MemberWindowSettings;
class MirvoTextView;
class NewFolderPrompt;
class NoteChromeEvents;
class NotePreviewCache;
class NoteStore;
class NoteViewModel;
class NoteWindow;
class NoteWindowManagerServices;
class NoteWindowServices;
class OnboardingTour;
class PeekedOutMembers;
class QMenu;
class QPoint;
class QRectF;
class QWidget;
class Scheduler;
class SmartSuggestionsCoordinator;
class StackMembership;
class StackServices;
class StackWindowServices;
class TitleRailCoordinator;
class TitleRailHub;
class UserDefaults;
struct NoteFolder;
struct NoteRecord;
struct NoteRootViewInputs;
struct NoteWindowRooms;
struct NoteWindowShell;
struct ScreenLayout;
struct ReminderAnchorContext;
struct ShownTitleRail;
struct StackMemberPlacement;

// The one long-lived coordinator of open notes: the registry of note windows and their view
// models, the per-note state that lives outside the note records, the launch that reopens what
// was open, the New Note command, and the flush that brings the disk up to date before quitting.
// Main thread only.
class NoteWindowManager : public QObject, public NoteWindowRoomAccess
{
    Q_OBJECT
    Q_MOC_INCLUDE("model/note/NoteFolder.h")
    // The registry the rooms are built with answers from the manager's private parts too.
    friend class NoteWindowManagerPeers;

    // What the views of a note ask of the manager; made first, it goes last.
    std::unique_ptr<NoteWindowManagerServices> m_services;

    // The rooms, each a feature's state (windows/manager/rooms/NoteWindowRooms.h). Declared
    // first, they outlive every other member, whose teardown may still reach them.
    std::unique_ptr<NoteWindowRooms> m_rooms;
    void makeRooms();

public:
    // The rooms themselves, for another holder that gives them through room<>() too.
    NoteWindowRooms &rooms() const override;

    using Shell = NoteWindowShell;

    static constexpr int fadeInMs = 180;

    NoteWindowManager(NoteStore &store, Scheduler &scheduler, UserDefaults &defaults, Shell shell,
                      QObject *parent = nullptr);
    ~NoteWindowManager() override;

    // What the views of a note ask of the manager (NoteWindowServices), as they are handed it.
    NoteWindowServices &services() const;

    NoteStore &store() const { return m_store; }
    Scheduler &scheduler() const { return m_scheduler; }
    UserDefaults &userDefaults() const { return m_defaults; }
    Shell &shell() { return *m_shell; }
    // The shell's hooks by family (windows/manager/rooms/shell/), for what uses one of them.
    ShellFamilies shellFamilies() const;

    void changeFolderShortcut(const QUuid &noteID, const QUuid &shortcutID);
    bool isNoteUnlocked(const QUuid &noteID) const;
    bool isNoteOrStackDragging() const;
    // What the menus of a note ask of the screen arrangement (NoteWindowServices).
    int activeSpaceVisibleWindowCount() const;
    bool canStackVisibleNotes() const;
    void stackVisibleNotes();
    // What the stacks ask of the windows (NoteWindowsForStacks); handed to the stack controller.
    StackWindowServices &windowsForStacks() const;

    // Registry.
    NoteWindow *window(const QUuid &noteID) const;
    MirvoTextView *noteTextView(const QUuid &noteID) { return liveTextView(noteID); }
    void clearUserHidden(const QUuid &noteID) { userHiddenNoteIDs.remove(noteID); }
    void clearMinimized(const QUuid &noteID) { minimizedNoteIDs.remove(noteID); }
    bool isMinimized(const QUuid &noteID) const;
    // Keyword pills (windows/keywords/NoteWindowManager+KeywordPills.cpp).
    bool offersKeywordPopover() const;
    bool isKeywordPopoverShowing(const QUuid &pillID) const;
    bool wasKeywordPopoverJustClosed(const QUuid &pillID) const;
    void closeKeywordPopover();
    void showKeywordPopover(const QUuid &pillID, const QString &term, const QUuid &noteID,
                            QWidget *textView, const QRectF &pillRect,
                            std::function<void()> removePill);
    void showKeywordInGraph(const QString &keywordID);
    // A locked note whose content the user has not unlocked in this session.
    bool isNoteSealed(const QUuid &noteID) const;
    bool isNoteSealed(const NoteRecord &record) const;
    // What imports into a note need of the program; one for every note window.
    const std::shared_ptr<AttachmentIntakeServices> &intakeServices();
    QList<QUuid> openWindowIDs() const { return m_windowOrder; }
    NoteViewModel *viewModel(const QUuid &noteID) const;
    void bumpStateRevision(const QList<QUuid> &noteIDs);
    // Tears down the windows of notes the store no longer has.
    void closeWindowsOfMissingNotes();

    // Stack membership, as the stacks answer it.
    bool isBuriedInStack(const QUuid &noteID) const;
    bool isInStackLayout(const QUuid &noteID) const;
    std::optional<StackMemberPlacement> stackPlacement(const QUuid &noteID) const;
    // The stacks' families a caller may ask alone (StackServices::membership), made with them.
    StackMembership &stackMembership();
    PeekedOutMembers &peekedOutMembers();
    MemberWindowSettings &memberSettings();

    // The launch (windows/launch/LaunchSequence.h), once.
    void start();

    // Made on first use and kept.
    StackServices &stack();
    StackServices *stackIfMade() const { return m_stack.get(); }
    // What NoteWindowsForStacks still asks of the manager's features (NoteWindowsForStacksPeers).
    QList<QUuid> noteWindowIDs() const;
    void openLibrary();
    void activateApplication();
    void openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn);
    QSet<QUuid> &userHiddenStacks();
    QSet<QUuid> &userHiddenNotes();
    void stopAttachmentAudioPlayback();
    ContextMenuPanel *contextPopover(const QUuid &noteID) const;
    // The note chrome's events: menus, popovers, drags and collapses of each note.
    NoteChromeEvents &chromeEvents() const { return *m_chromeEvents; }
    // The chip rail beside each note's title (NoteWindowManager+TitleRail.cpp): one coordinator
    // per note window, all sampled by one hub.
    TitleRailHub &titleRailHub();
    TitleRailCoordinator *titleRail(const QUuid &noteID) const;
    void mountTitleRail(NoteWindow &window, const QUuid &noteID);
    void refreshTitleRailInputs(const QUuid &noteID);
    // Asks for a new folder's name, creates it and files the note in it.
    void promptForNewFolder(const QUuid &noteID);
    // The one New Folder prompt, made on first use.
    NewFolderPrompt &newFolderPrompt();

    // Opening and showing. False when the store has no such note.
    bool openNoteWindow(const QUuid &noteID, bool activate, bool animated, bool fadeIn);
    // Shows the note, bringing its stack back first once stacks exist; the completion runs on
    // the next turn, once the note is shown (NoteWindowManager+Reveal.cpp).
    void openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn,
                                std::function<void()> completion);
    // Closing (windows/manager/NoteClosing.h).
    void closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed);
    // Tear-down (NoteWindowManager+TearDown.cpp): the window's open edits are saved, it is
    // ordered out and everything the manager keeps for it is forgotten. Fine without a window.
    void tearDownNoteWindow(const QUuid &noteID);
    QSet<QUuid> minimizedNoteIDs;
    QSet<QUuid> &minimizedNotes() { return minimizedNoteIDs; }

    // Construction.
    NoteWindow *makeNoteWindow(const QUuid &noteID, const NoteRecord &record);
    // The title editors call it whenever a title may have changed.
    void refreshWindowTitle(const QUuid &noteID);
    void applyWindowTitle(NoteWindow &window, const NoteRecord &record);
    // The record as titles outside the note show it: blacked-out passages masked in its body.
    NoteRecord withMaskedBody(NoteRecord record) const;
    Rect frameOnVisibleScreen(const Rect &frame) const;
    // Where a note's window opens: the frame on a visible screen, only its title band when the
    // note is collapsed.
    Rect openingWindowFrame(const Rect &expandedFrame, bool collapsed) const;
    NoteRootViewInputs rootViewInputs(const QUuid &noteID);

    // Peek: the targets', the whole-stack show's and reopen's services.
    bool makeHiddenNoteWindow(const QUuid &noteID);
    QWidget *ensureNoteWindow(const QUuid &noteID);

    // The jot bar the shell made; without one the jot keys do nothing.
    void setJotBar(JotBarControl *jotBar) { m_jotBar = jotBar; }
    JotBarControl *jotBar() const { return m_jotBar; }
    Rect nextNewNoteFrame() const;

    // Note actions the settings call (windows/noteactions).
    // The first-run state: sync stopped, every panel and window gone, the local data and the
    // preferences reset, then the program restarts through the quit path 0.15 s later.
    static constexpr int relaunchDelayMs = 150;
    void resetApp();
    // A note keeps a floating selection only while no other note has one.
    void deselectFloatingObjectsInOtherNotes(const MirvoTextView *selecting);
    // What floating objects still hold in their views lands in the records: ending closes
    // their editors and gestures, persisting only stores what was typed.
    void finishFloatingObjectEdits(const QUuid &noteID, bool ending, bool endLabelEditors);

    // A note's reminders (windows/reminders/NoteReminders.h).
    void deleteReminder(const QUuid &noteID, const QUuid &reminderID);
    bool adoptPastedTextReminder(const QUuid &noteID, const QUuid &anchorID);
    // Brings the note forward as for a due reminder: opened or shown, fading in, without
    // taking the keyboard from what the user is doing.
    // Surfacing (windows/surfacing/ReminderSurfacing.h).
    void surfaceNoteForReminder(const QUuid &noteID);

    // Tells assistive technology, where one listens; Qt has no announcements, so it is logged.
    void announce(const QString &text);
    // Stack, Spring and peek announcements: the same, on the element's window.
    void announce(const QString &text, const QWidget *element);

    // The menu of a secondary click on the note's close glyph: the glyph styles, and going
    // back to the default style when the note has one of its own.
    QMenu *closeButtonStyleMenu(const QUuid &noteID, QWidget *parent);

    // Opens the preferences window (the app shell sets it, over openPreferences); every opener
    // of the window calls it, those on a tab after setPendingPreferencesTab.
    std::function<void()> openPreferencesAction;

    void closeEveryContextPopover(bool evenHeldOpen);

    // The last viewed note (windows/manager/LastViewedNote.h).
    void recordLastViewed(const QUuid &noteID);
    // After a note window was shown.
    void noteDidShow(const QUuid &noteID);

    // The note's context popover (windows/context/NoteContextPopovers.h); what its controls
    // lead to elsewhere (NoteContextPopoverPeers).
    void closeContextPopover(const QUuid &noteID, bool force = false, bool animated = true,
                             const std::function<void()> &completion = {});
    std::optional<Rect> noteWindowFrame(const QUuid &noteID) const;
    const NewFolderPrompt *newFolderPromptIfMade() const { return m_newFolderPrompt; }
    OnboardingTour &onboardingTour() const;

    // The visible frame of the screen a frame mostly lies on, else the main one's.
    Rect visibleFrameOf(const Rect &frame) const;

    // The reminder panel (windows/reminderpanel/ReminderPanels.h).
    void showAnchoredReminderPanel(const QUuid &noteID, const ReminderAnchorContext &context);
    // Whether a reminder panel exists to open; without one no menu offers "Set Reminder…".
    bool offersReminderPanel() const;
    QHash<QUuid, QPointer<ContextMenuPanel>> contextPopovers;
    // Where the popover of a note's keyword pill stands, while one is open.
    QHash<QUuid, Rect> keywordPopoverFrames;
    std::optional<QUuid> lastUsedNoteID();

    // Titles (windows/manager/TitleCommits.h).
    void commitTitle(const QUuid &noteID);
    void restoreTitle(const QUuid &noteID, const QString &title);
    bool hasPendingTitleCommit(const QUuid &noteID) const;

    // The once-per-launch clutter suggestions, made on first use.
    SmartSuggestionsCoordinator &smartSuggestions();
    NotePreviewCache &fullPicturePreviewCache() const { return *m_previewCache; }

    // The library window's settings button: the preferences, when the shell opens them.
    void libraryOpenSettings();

    QSet<QUuid> userHiddenNoteIDs;

    // The note's text view, its editor unloaded or not: the live editors' (LiveEditorBudget).
    MirvoTextView *liveTextView(const QUuid &noteID);
    MirvoTextView *shownTextView(const QUuid &noteID) const;

Q_SIGNALS:
    // A window entered or left the registry.
    void windowsChanged();
    // The New Note command goes to the library window, which makes the note
    // (libraryCreateNoteNotification).
    void libraryCreateNoteRequested();
    // An alert for the shell to show; nothing here waits for the answer.
    void alertRequested(const AlertRequest &alert);
    // For the stacks and the full picture: a folder is gone, or the folders changed (given in
    // display order, as every folder list shows them).
    void folderDeleted(const QUuid &folderID);
    void foldersChanged(const QList<NoteFolder> &foldersByName);
    // The launch's moments, said by LaunchSequence: every note that was open at quit has its
    // window again and they have had a turn to show (what the start-up put off runs from here);
    // then every one of those windows on screen has painted once (the services no open note
    // needs to show start from here).
    void launchFinished();
    void launchWindowsPainted();

private:
    void showCouldNotSaveOpenNoteAlert();

    // Whether sync can be turned on in this process: a lent engine that is available.
    bool isCloudSyncAvailable() const;
    CrashReportSource *crashReports() const;
    // Where the manager's questions hang: the full picture's centre while it exists, else the
    // pointer.
    QPoint alertAnchor() const;
    void postAlert(const AlertRequest &alert);
    DeviceOwnerAuthentication &authentication() const;
    void syncViewModels();
    void dropWindowsOfNotesDeletedFromCloud(const QSet<QUuid> &noteIDs);
    // Showing (NoteWindowManager+Presentation.cpp): an existing window comes back whole, on
    // the desktop in view; a new one slides into place, or fades in with reduced motion.
    void showNoteWindow(NoteWindow &window, const QUuid &noteID, bool activate, bool fadeIn);
    void presentNewNoteWindow(NoteWindow &window, bool activate, bool animated, bool fadeIn);
    void setWindowTitles(NoteWindow &window, const QString &title);
    void addCloseShortcut(NoteWindow &window, const QUuid &noteID);
    void connectStoreHooks();
    void foldersDidChange();
    ScreenLayout screens() const;

    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    std::unique_ptr<Shell> m_shell;
    SmartSuggestionsCoordinator *m_smartSuggestions = nullptr;
    std::unique_ptr<StackServices> m_stack;

    QHash<QUuid, QPointer<NoteWindow>> m_windows;
    // Closed windows waiting for their deferred deletion; their views still point here.
    QList<QPointer<NoteWindow>> m_closedWindows;
    QList<QUuid> m_windowOrder; // registry order: when each window was built
    QHash<QUuid, NoteViewModel *> m_viewModels;
    QSet<QUuid> m_constructingWindowNoteIDs;
    std::shared_ptr<AttachmentIntakeServices> m_intakeServices;
    // Which notes are blank, in order, as of the last publish: untitled notes are numbered
    // among them.
    size_t m_blankNotesFingerprint = 0;
    NoteChromeEvents *m_chromeEvents;
    TitleRailHub *m_titleRailHub = nullptr;
    NewFolderPrompt *m_newFolderPrompt = nullptr;
    JotBarControl *m_jotBar = nullptr;
    std::unique_ptr<NotePreviewCache> m_previewCache;
    // The shell's owner authentication, telling the user when it cannot ask.
    std::unique_ptr<ExplainingOwnerAuthentication> m_ownerAuthentication;

public:
    // The shell's monitor of presses and pointer movement in other programs, else the display's.
    GlobalPressMonitor *pressesElsewhere() const;
    // The view models follow the store's changes from here on (the launch asks it once).
    void bindViewModelsToStore();
    void applyNoteWindowSizeLimits(NoteWindow &window);
    // Peeking members out and returning them (windows/services/peek/).
    void hideNoteTitleRail(const QUuid &noteID);
    std::optional<ShownTitleRail> shownTitleRail() const;
    void scheduleUserBoundarySync();
    // The fan bubble, its room's (virtual: the benches lend one of their own); the Full
    // Picture's page of the preferences.
    virtual FanBubblePanel *fanBubblePanel() const;
    void openFanPreferences();
    void recordBreadcrumb(const QString &event);
    // Spring menus: whether the windows their items lead to can open.
    bool canOpenPreferences() const;
};
