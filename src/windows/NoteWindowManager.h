#pragma once

#include "model/note/LastUsedNoteResolver.h"
#include "model/preferences/PreferenceEnums.h"
#include "model/values/Geometry.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/process/FlushParticipant.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "windows/LaunchVisibilitySnapshot.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class GlobalShortcutRegistry;
class MirvoTextView;
class NoteChromeState;
class NoteContentCoverState;
class NoteStore;
class NoteUndo;
class NoteViewModel;
class NoteWindow;
class RecentlyDeletedStore;
class QColor;
class Scheduler;
class UserDefaults;
struct FontRun;
struct NoteFontChoice;
struct NotePaletteSnapshot;
struct NoteRecord;
struct NoteRootViewInputs;
struct ScreenLayout;
enum class StickyColor : quint8;

// The one long-lived coordinator of open notes: the registry of note windows and their view
// models, the per-note state that lives outside the note records, the launch that reopens what
// was open, the New Note command, and the flush that brings the disk up to date before quitting.
// Main thread only.
class NoteWindowManager : public QObject, public FlushParticipant
{
    Q_OBJECT

public:
    // What the application shell lends the manager; every hook may be left empty.
    struct Shell
    {
        std::function<void()> activateApplication;
        std::function<void(bool)> setMenuBarVisibility;
        std::function<void(MenuBarIcon)> applyMenuBarIcon;
        // The tray menu, opened under the tray item or closed.
        std::function<void()> openMenu;
        std::function<void()> closeMenu;
        GlobalShortcutRegistry *globalShortcuts = nullptr;
        // Starts the program at login, or stops doing so.
        std::function<void(bool)> setLaunchAtLogin;
        // The displays and the pointer; the desktop's by default.
        std::function<ScreenLayout()> screens;
        // Whether note windows may be translucent; the compositor's answer by default.
        std::function<bool()> compositorRuns;
        // Where deleted notes are kept; without it only blank notes can be deleted.
        RecentlyDeletedStore *recentlyDeleted = nullptr;
        // Whether an overlay the user is busy with is up: the full picture, the tour, or a
        // cloud sync start still being prepared. None by default.
        std::function<bool()> overlayIsUp;
        // Data export: where the archive goes (none when cancelled), the system beep, and
        // showing the finished archive in the file manager.
        std::function<std::optional<QString>(const QString &proposedName)> chooseExportDestination;
        std::function<void()> beep;
        std::function<void(const QString &path)> revealFile;
        // Data import: the confirmation (true to go on), the folder picked (none when
        // cancelled), and the restart that ends the process.
        std::function<bool(const QString &informativeText)> confirmImport;
        std::function<std::optional<QString>()> chooseImportFolder;
        std::function<void()> relaunch;
    };

    static constexpr auto lastUsedNoteKey = "Mirvo.lastUsedNoteID";
    static constexpr int noteLimit = 200;
    static constexpr double newNoteDebounceSeconds = 0.2;
    static constexpr double presentationDelaySeconds = 0.05;
    static constexpr double frameUpdateDebounceSeconds = 0.1;
    static constexpr double collapsedTitleBandHeight = 37;
    static constexpr int fadeInMs = 180;
    static constexpr double screenClearRetrySeconds = 0.5;

    NoteWindowManager(NoteStore &store, Scheduler &scheduler, UserDefaults &defaults, Shell shell,
                      QObject *parent = nullptr);
    ~NoteWindowManager() override;

    NoteStore &store() const { return m_store; }
    Scheduler &scheduler() const { return m_scheduler; }
    Shell &shell() { return m_shell; }

    // Registry.
    NoteWindow *window(const QUuid &noteID) const;
    QList<QUuid> openWindowIDs() const { return m_windowOrder; }
    NoteViewModel *viewModel(const QUuid &noteID) const;
    void bumpStateRevision(const QList<QUuid> &noteIDs);
    // Tears down the windows of notes the store no longer has.
    void closeWindowsOfMissingNotes();

    // Per-note chrome and cover states, made on first request and dropped with the note's
    // window (NoteWindowManager+Chrome.cpp). Flags are written only when they change.
    NoteChromeState *chromeState(const QUuid &noteID);
    NoteContentCoverState *contentCoverState(const QUuid &noteID);
    bool isTitleForcedVisible(const QUuid &noteID) const;
    const QSet<QUuid> &forceTitleVisibleNoteIDs() const { return m_forceTitleVisibleNoteIDs; }
    void setForceTitleVisible(bool visible, const QUuid &noteID);
    void setForceTitleVisibleNoteIDs(const QSet<QUuid> &noteIDs);
    // At most one note shows the stack-title hover chrome; a pinned note keeps it.
    std::optional<QUuid> stackTitleHoverOwnerID() const { return m_stackTitleHoverOwnerID; }
    void updateStackTitleHover(bool hovering, const QUuid &noteID);
    void setStackTitleChromePinned(bool pinned, const QUuid &noteID);
    // While the note's window is built, and while it is torn down.
    void prepareChromeState(const QUuid &noteID);
    void discardChromeState(const QUuid &noteID);

    // Stack membership. No stacks exist yet, so no note is buried or laid out in one.
    bool isBuriedInStack(const QUuid &noteID) const;
    bool isLaidOutBehindFrontMember(const QUuid &noteID) const;
    bool isInStackLayout(const QUuid &noteID) const;

    // Launch: reopens the notes that were open and applies the shell preferences. Once.
    void start();

    // Opening and showing. False when the store has no such note.
    bool openNoteWindow(const QUuid &noteID, bool activate, bool animated, bool fadeIn);
    void noteWindowDidBecomeKey(const QUuid &noteID);
    // Closes the note's window and records it as closed.
    void closeNote(const QUuid &noteID);
    void tearDownNoteWindow(const QUuid &noteID);
    // Opens the notes and lays them out as a centred cascade, the first highest and left-most.
    void openNotesCascaded(const QList<QUuid> &noteIDs);
    void openNotesInFolder(const QUuid &folderID);

    // Construction.
    NoteWindow *makeNoteWindow(const QUuid &noteID, const NoteRecord &record);
    // The title editors call it whenever a title may have changed.
    void refreshWindowTitle(const QUuid &noteID);
    void applyWindowTitle(NoteWindow &window, const NoteRecord &record);
    // The record as titles outside the note show it: blacked-out passages masked in its body.
    NoteRecord withMaskedBody(NoteRecord record) const;
    Rect frameOnVisibleScreen(const Rect &frame) const;
    NoteRootViewInputs rootViewInputs(const QUuid &noteID);

    // New notes.
    void performNewNoteCommand(bool skipLibraryRouting, bool titleFirst);
    void makeNewNote(bool titleFirst);
    void applyDefaultNewNoteContent(const QUuid &noteID);
    std::optional<NoteRecord> createNoteInLibrary();
    Rect nextNewNoteFrame() const;
    // At the note limit: the note-limit alert; `retry` is what a freed slot would run again.
    void presentNoteLimitPrompt(std::function<void()> retry);

    // Floating objects (NoteWindowManager+Objects.cpp).
    // A full-width divider at the first free place of the note's visible text; one undo step.
    // Nothing happens when the note has no open editor.
    void insertDivider(const QUuid &noteID);
    // Where a new floating object of the size goes: a free spot in the visible part of the
    // text, kept inside the content area, in the text view's coordinates.
    static Point insertionOrigin(const MirvoTextView &textView, const Size &size);
    // The text view's object commands reach the note's window manager.
    void connectObjectCommands(NoteWindow &noteWindow);

    // A note keeps a floating selection only while no other note has one.
    void deselectFloatingObjectsInOtherNotes(const MirvoTextView *selecting);
    // What floating objects still hold in their views lands in the records: ending closes
    // their editors and gestures, persisting only stores what was typed.
    void finishFloatingObjectEdits(const QUuid &noteID, bool ending, bool endLabelEditors);
    void finishAllFloatingObjectEdits(bool ending, bool endLabelEditors);

    // Removes one reminder of the note as an undoable "Delete Reminder" in the note's open
    // window; nothing when the note or the reminder is missing.
    void deleteReminder(const QUuid &noteID, const QUuid &reminderID);

    // Deletion (NoteWindowManager+Deletion.cpp). A deleted note is kept in Recently Deleted
    // unless it holds nothing at all; a locked note is left alone until it can be
    // authenticated. False when the note stays.
    bool deleteNote(const QUuid &noteID);
    // The completion runs only after a successful deletion.
    void deleteNoteNow(const QUuid &noteID, std::function<void()> completion = {});
    void deleteNotesNow(const QList<QUuid> &noteIDs);
    // Removed for good, without a copy, only while it still has a placeholder title and no content.
    void deleteNoteIfStillBlank(const QUuid &noteID);
    // Deletes one note at the user's request, asking first unless nothing in its body would be
    // lost or the user said not to ask again; a note with an enabled reminder is always asked
    // about. Space deletes only while the question has the focus. The completion runs only
    // once the note is gone.
    void confirmDeleteNote(const QUuid &noteID, bool alwaysConfirm,
                           std::function<void()> completion = {});
    bool hasEnabledReminders(const QList<QUuid> &noteIDs) const;
    // Deletes a folder; one that holds notes first asks whether they go with it. The
    // completion runs only once the folder is gone.
    void confirmDeleteFolder(const QUuid &folderID, std::function<void()> completion = {});
    // Notes with nothing the user added, whatever their title.
    int cleanableEmptyNoteCount() const;
    // Deletes blank notes after asking, then offers the titled empty ones.
    void deleteBlankNotes();
    void offerTitledEmptyCleanup(const QList<NoteRecord> &notes,
                                 std::function<void()> completion = {});

    // Deferred presentation (NoteWindowManager+DeferredPresentation.cpp). Runs the action once
    // nothing modal or overlaid is on screen, now or on a later retry; dropped with the manager.
    void performWhenScreenIsClear(std::function<void()> action);
    bool isScreenClear() const;
    // When a stack was last looked at: the latest last-viewed date of its members, the
    // distant past for a stack without any.
    Date stackLastViewedDate(const QList<QUuid> &orderedNoteIDs) const;

    // Frame bookkeeping (NoteWindowManager+Frames.cpp). Frames reach the store 0.1 s after the
    // last change, every pending note in one update; a collapsed note keeps its expanded height.
    void noteWindowFrameDidChange(const QUuid &noteID, const Rect &frame);
    void collapsedNoteFrameDidChange(const QUuid &noteID, const Rect &collapsedFrame);
    Rect expandedFrameForCollapsedNote(const QUuid &noteID, const Rect &current,
                                       const Rect &fallback) const;
    void recordCollapsedState(const QUuid &noteID, bool collapsed,
                              const std::optional<Rect> &expandedFrame);

    // Displays (NoteWindowManager+Displays.cpp). While the display set changes, and for a
    // while after, the moves it forces on windows are not the user's and are not recorded.
    static constexpr double displayChangeSuppressionSeconds = 2;
    bool shouldSuppressFramePersistence();
    void displaysDidChange();
    // The display, by name, the note was last placed on by the user.
    std::optional<QString> homeDisplay(const QUuid &noteID) const;

    // Data export (NoteWindowManager+DataExport.cpp): packs the data folder into a zip archive
    // at a place the user chooses, from a snapshot taken after the editors are flushed.
    void exportNoteData();
    bool isExportingData() const { return m_isExportingData; }
    // Data import (NoteWindowManager+DataImport.cpp): puts a backup's data folder in place of
    // the live one, keeping the old one beside it, then restarts.
    void importNoteData();
    bool isImportingData() const { return m_isImportingData; }

    // Flushing. True when the editors' content and the store were all saved.
    bool flushAllEditors(bool endEditing);
    // Hands one note's object and text edits to its record, without writing anything to disk.
    bool commitNoteEditors(const QUuid &noteID);
    std::expected<void, FlushFailure> flushForQuit() override;
    // Both record the launch visibility; the second writes the same state again.
    void quitApproved() override;
    void willTerminate() override;

    // Launch visibility (NoteWindowManager+LaunchVisibility.cpp). A snapshot consumed at launch
    // stays pending until applied, so a quit before then saves it again rather than losing it.
    LaunchVisibilitySnapshot captureLaunchVisibility() const;
    void saveLaunchVisibility();
    // A window that will end up hidden or minimised stays clear while it is built.
    void veilIfLaunchHidden(const QUuid &noteID);
    void applyLaunchVisibility();
    void restoreLaunchVeiledAlphas();
    std::optional<LaunchVisibilitySnapshot> pendingLaunchVisibility;
    QHash<QUuid, double> launchVeiledAlphas;

    // Shell preferences, each idempotent.
    void applyShortcutPreferences();
    void applyMenuBarPresence();
    void syncDarkModeWithSystem();
    void setDarkMode(bool dark);

    // The last viewed note (NoteWindowManager+LastUsed.cpp), kept across launches under
    // lastUsedNoteKey and resolved against the notes that exist.
    void recordLastViewed(const QUuid &noteID);
    // After a note window was shown.
    void noteDidShow(const QUuid &noteID);
    void restoreLastViewedAtLaunch();
    std::optional<QUuid> resolveLastViewedNoteID();
    std::optional<QUuid> lastUsedNoteID() { return resolveLastViewedNoteID(); }
    void forgetLastViewed();
    QList<LastUsedNoteResolver::Candidate> lastUsedCandidates();
    void writeLastUsedNoteID(const std::optional<QUuid> &noteID);
    // The most recently viewed note with a window on the named screen, else the last viewed
    // note anywhere; the second makes a first note when the store has none.
    std::optional<QUuid> lastViewedNoteOnScreen(const QString &screenName);
    std::optional<QUuid> noteForPeekOnScreen(const QString &screenName);

    // Titles (NoteWindowManager+Titles.cpp). Typing is written 0.35 s after the last keystroke;
    // every write keeps titles distinct (uniqueNoteTitle) except a restore on cancel.
    static constexpr double titleCommitDelaySeconds = 0.35;
    void scheduleTitleCommit(const QUuid &noteID, const QString &title);
    void commitTitle(const QUuid &noteID);
    void restoreTitle(const QUuid &noteID, const QString &title);
    // In the order the notes were first typed into, so the numbering is reproducible.
    void flushPendingTitleCommits();
    bool hasPendingTitleCommit(const QUuid &noteID) const;
    QString uniqueNoteTitle(const QString &proposed, const QUuid &noteID) const;

    // Colours (NoteWindowManager+Colors.cpp). With an undo history, colouring several notes is
    // one "Color" step on it.
    void applyNoteColor(const QList<QUuid> &noteIDs, StickyColor color, NoteUndo *undo);
    void setNoteColor(const QUuid &noteID, StickyColor color);
    void resetNoteTextColor(const QUuid &noteID);

    // What the shared colour panel edits (NoteWindowManager+ColorPanel.cpp): a note's paper
    // or text colour, or one of the defaults for new notes. A change made by other means
    // releases the panel from it.
    struct ColorPanelTarget
    {
        enum class Kind { NoteBackground, NoteText, DefaultBackground, DefaultText };
        Kind kind;
        QUuid noteID; // for the note kinds
        bool operator==(const ColorPanelTarget &) const = default;
    };
    std::optional<ColorPanelTarget> colorPanelTarget;
    void releaseColorPanel(const ColorPanelTarget &target);
    void colorPanelColorChanged(const QColor &color);
    void setDefaultColor(StickyColor color);
    void clearDefaultTextColor();

    // Font and text size (NoteWindowManager+Fonts.cpp); undone in the note's open editor.
    void changeFont(const QUuid &noteID, const NoteFontChoice &choice);
    void applyFont(const QUuid &noteID, const NoteFontChoice &choice, const QList<FontRun> &runs);
    void setTextSize(const QUuid &noteID, double size);
    void previewTextSize(const QUuid &noteID, double size);

    bool suppressNoteKeyPromotion = false;
    QSet<QUuid> userHiddenNoteIDs;
    QSet<QUuid> collapsedNoteIDs;
    QSet<QUuid> unlockedNoteIDs;
    QHash<QUuid, Rect> pendingFullPictureSpawnFrames;
    std::optional<QUuid> lastViewedNoteID;
    const Size minimumNoteContentSize{220, 52};
    const Size maximumDefaultSpawnSize{600, 800};
    const int liveEditorBudget;

    // How many notes may keep a live editor at once, from the installed memory in GiB.
    static int liveEditorBudgetFor(double installedGiB);

    // Follows the desktop's palette changes for the dark-mode setting.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // The export's background work is over; the failure text is empty on success.
    void dataExportFinished(const QString &failure);
    // A window entered or left the registry.
    void windowsChanged();
    // An alert for the shell to show; nothing here waits for the answer.
    void alertRequested(const AlertRequest &alert);

private:
    struct PendingTitleCommit
    {
        QUuid noteID;
        QString title;
        QUuid token;
        ScheduledWork work;
    };
    std::optional<QUuid> storedLastUsedNoteID() const;
    void commitScheduledTitle(const QUuid &noteID, const QUuid &token);
    std::optional<PendingTitleCommit> takePendingTitleCommit(const QUuid &noteID);
    void writeTitle(const QUuid &noteID, const QString &title);
    QList<NotePaletteSnapshot> restoreNotePalettes(const QList<NotePaletteSnapshot> &snapshots);
    MirvoTextView *noteTextView(const QUuid &noteID) const;

    void presentSaveFailure();
    void finishDataExport(const QString &failure, const QString &destination);
    void finishDataImport(const QString &failure);
    struct FlushOutcome
    {
        bool editorsCommitted = true;
        bool saved = true;
    };

    struct PendingFrame
    {
        Rect frame;
        ScheduledWork work;
    };

    void bindViewModelsToStore();
    void syncViewModels();
    void reopenNotesAtLaunch();
    void showNoteWindow(NoteWindow &window, const QUuid &noteID, bool activate, bool fadeIn);
    void presentNewNoteWindow(NoteWindow &window, bool activate, bool fadeIn);
    void orderIn(NoteWindow &window, bool activate);
    void fadeWindowIn(NoteWindow &window);
    void presentNewNote(const QUuid &noteID, bool titleFirst);
    void applyWindowLevel(const QUuid &noteID);
    void applyNoteWindowSizeLimits(NoteWindow &window);
    void setWindowTitles(NoteWindow &window, const QString &title);
    void addCloseShortcut(NoteWindow &window, const QUuid &noteID);
    void activateApplication();
    void windowFrameChangedByUser(const QUuid &noteID, const Rect &frame);
    void flushPendingFrames();
    void commitPendingFrame(const QUuid &noteID);
    void cancelPendingFrame(const QUuid &noteID);
    void rememberNoteGeometry(const QUuid &noteID, const Rect &frame);
    void watchDisplays();
    void rememberDisplays();
    void recordHomeDisplay(const QUuid &noteID, const Rect &frame);
    FlushOutcome flushEverything(bool endEditing);
    ScreenLayout screens() const;
    bool atNoteLimit() const;

    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    Shell m_shell;
    bool m_started = false;
    bool m_isExportingData = false;
    bool m_isImportingData = false;

    QHash<QUuid, QPointer<NoteWindow>> m_windows;
    QList<QUuid> m_windowOrder; // registry order: when each window was built
    QHash<QUuid, NoteViewModel *> m_viewModels;
    QHash<QUuid, NoteChromeState *> m_chromeStates;
    QHash<QUuid, NoteContentCoverState *> m_contentCoverStates;
    QSet<QUuid> m_forceTitleVisibleNoteIDs;
    std::optional<QUuid> m_stackTitleHoverOwnerID;
    std::optional<QUuid> m_stackTitleChromePinnedOwnerID;
    QSet<QUuid> m_constructingWindowNoteIDs;
    QHash<QUuid, PendingFrame> m_pendingFrameUpdates;
    std::optional<Clock::Instant> m_suppressFramePersistenceUntil;
    // The displays last seen, by name, and each one's frame.
    QHash<QString, Rect> m_lastDisplayFrames;
    QHash<QUuid, Rect> m_noteDisplayGeometryFrames;
    QHash<QUuid, QString> m_noteHomeDisplay;
    QList<PendingTitleCommit> m_pendingTitleCommits; // first typed first
    // Monotonic: a change of the wall clock must not swallow the command.
    std::optional<Clock::Instant> m_lastNewNoteCommandAt;
};
