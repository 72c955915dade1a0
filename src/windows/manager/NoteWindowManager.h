#pragma once

#include "editor/host/NoteWindowServices.h"
#include "model/fan/FanKeyboardLoan.h"
#include "model/library/LibraryWindowIdentity.h"
#include "model/note/LastUsedNoteResolver.h"
#include "model/note/NoteCryptoError.h"
#include "model/note/ReminderAnchor.h"
#include "model/preferences/PreferenceEnums.h"
#include "model/values/Date.h"
#include "model/values/Geometry.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/process/FlushParticipant.h"
#include "platform/process/MemoryPressureEvents.h"
#include "platform/speech/SpeechTranscriptionService.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "sync/CloudSyncEnabling.h"
#include "windows/launch/LaunchVisibilitySnapshot.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowShell.h"
#include "windows/services/FullPictureCardActions.h"
#include "windows/services/JotSubmissionManaging.h"
#include "windows/services/LibraryServices.h"
#include "windows/services/LibraryStacksServices.h"
#include "windows/services/NotePopoverHost.h"
#include "windows/services/OnboardingTourServices.h"
#include "windows/services/PreferencesServices.h"
#include "windows/services/ReminderPanelServices.h"
#include "windows/services/ReminderServices.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/stacks/NoteWindowsForStacksPeers.h"
#include "windows/sharing/NoteCopyFailure.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AttachmentIntakeServices;
class CrashReportSource;
struct DeletedNoteEntry;
class ContextMenuPanel;
enum class JotReminderOption : int;
class ContextPopoverPresenter;
class PhoneMessenger;
class GlobalPressMonitor;
class SystemSleepMonitor;
class DeviceOwnerAuthentication;
class ExplainingOwnerAuthentication;
class EditorCommitList;
class FullPictureKeyMonitor;
class GlobalShortcutRegistry;
class SoftwareUpdates;
class JotBarControl;
class JotDoubleTapMonitor;
class KeywordPopoverPresenting;
class KeywordServices;
class LinkOpener;
class AttributedText;
class FileExistenceCache;
class QUrl;
class NotePreviewCache;
struct FanFullPreview;
struct FloaterThumbs;
struct NotePreview;
class FolderFilter;
class FullPictureOverview;
enum class GridCardAction;
struct FullPictureOverviewCallbacks;
struct NoteReminderRecurrence;
enum class ReminderSound;
class FullPictureOverviewMaker;
class ActiveDesktopWindow;
struct NotePreviewPair;
struct StructuredCardPreview;
namespace LivePreviewBreaks {
struct Layout;
}
struct FanObjectControl;
struct FloatingImage;
class FloatingObjectView;
class MirvoTextView;
class NoteStore;
class NoteUndo;
class NoteViewModel;
class NoteWindow;
class NoteWindowAlphaFade;
class SerialQueue;
class TaskbarPresence;
class VoiceRecorder;
struct VoiceCaptureState;
struct VoiceRecorderStop;
namespace VoiceMemoRules {
enum class Refusal;
}
struct PendingArchiveRun;
struct ArchiveOutcome;
class AttributedText;
class OnboardingTour;
class QColor;
class QLineEdit;
class QWidget;
class RecentlyDeletedStore;
class Scheduler;
class QMenu;
class QAction;
class QUndoStack;
struct InsertCommandAction;
enum class NoteWindowBehavior;
enum class NoteQuickAction;
enum class NoteExportFormat;
enum class LibraryExportFormat : quint8;
struct ExportedAttachments;
class QClipboard;
class QFileDialog;
enum class ListPrefixType;
struct TextRange;
class StackServices;
class ShortcutsBridge;
class NewFolderPrompt;
class TitleRailCoordinator;
class TitleRailEnvironment;
class TitleRailHub;
class NoteChromeEvents;
class TitleBadgeServices;
class ReminderPhraseLocator;
struct ReminderAnchor;
struct TextRange;
class UserDefaults;
class WelcomePicker;
class SmartSuggestionsCoordinator;
class WindowStackProbe;
class WindowStacking;
class MemoryPressureMonitor;
struct CapturedShortcut;
struct CodeSnippet;
struct FloatingImage;
struct FloatingTable;
struct FloatingVideo;
struct HeadingRun;
enum class FloatingShapeKind;
enum class FloatingTableTemplate;
struct FontRun;
struct InlineChecklist;
struct NoteFolder;
struct NoteFontChoice;
struct NotePaletteSnapshot;
struct NoteRecord;
struct NoteReminder;
struct NoteRootViewInputs;
struct ScreenInfo;
struct SelectedTextNewNoteContent;
struct ScreenLayout;
struct ShareableImportResult;
enum class TitleBadgeAction;
struct WelcomeSetupChoices;
enum class WelcomeThemeChoice;
enum class StickyColor : quint8;
enum class CloseButtonXStyle;

class FanBubblePanel;
class SystemSleepMonitor;
class DataTransfer;
class LaunchPrompts;
class NoteChromeStates;
class NoteDictation;
class NoteLocks;
class NoteWindowsForStacks;
class PeekShortcut;
class ReminderSurfacing;
class TitleCommits;

// The one long-lived coordinator of open notes: the registry of note windows and their view
// models, the per-note state that lives outside the note records, the launch that reopens what
// was open, the New Note command, and the flush that brings the disk up to date before quitting.
// Main thread only.
class NoteWindowManager : public NoteWindowServices,
                          public FlushParticipant,
                          public JotSubmissionManaging,
                          public NotePopoverHost,
                          public NoteWindowsForStacksPeers,
                          public FullPictureCardActions,
                          public LibraryServices,
                          public LibraryStacksServices,
                          public PreferencesServices,
                          public OnboardingTourServices,
                          public ReminderServices,
                          public ReminderPanelServices,
                          public NoteWindowRegistry
{
    Q_OBJECT
    Q_MOC_INCLUDE("model/note/NoteFolder.h")

    // The rooms, each a feature's state (made in NoteWindowManager+Rooms.cpp). Declared first,
    // they outlive every other member, whose teardown may still reach them.
    std::unique_ptr<DataTransfer> m_dataTransfer;
    std::unique_ptr<LaunchPrompts> m_launchPrompts;
    std::unique_ptr<NoteChromeStates> m_noteChromeStates;
    std::unique_ptr<NoteDictation> m_noteDictation;
    std::unique_ptr<NoteLocks> m_noteLocks;
    std::unique_ptr<NoteWindowsForStacks> m_noteWindowsForStacks;
    // Holds the peek, which outlives the stacks that hold it by reference.
    std::unique_ptr<PeekShortcut> m_peekShortcut;
    std::unique_ptr<ReminderSurfacing> m_reminderSurfacing;
    std::unique_ptr<TitleCommits> m_titleCommits;
    void makeRooms();

public:
    using Shell = NoteWindowShell;

    static constexpr auto lastUsedNoteKey = "Mirvo.lastUsedNoteID";
    static constexpr double newNoteDebounceSeconds = 0.2;
    static constexpr double presentationDelaySeconds = 0.05;
    static constexpr double frameUpdateDebounceSeconds = 0.1;
    static constexpr double collapsedTitleBandHeight = 37;
    static constexpr int fadeInMs = 180;
    static constexpr double screenClearRetrySeconds = 0.5;

    NoteWindowManager(NoteStore &store, Scheduler &scheduler, UserDefaults &defaults, Shell shell,
                      QObject *parent = nullptr);
    ~NoteWindowManager() override;

    NoteStore &store() const override { return m_store; }
    Scheduler &scheduler() const override { return m_scheduler; }
    UserDefaults &userDefaults() const { return m_defaults; }
    Shell &shell() { return m_shell; }

    // The rooms.
    DataTransfer &dataTransfer() const;
    LaunchPrompts &launchPrompts() const;
    NoteChromeStates &chromeStates() const;
    NoteDictation &noteDictation() const;
    NoteLocks &noteLocks() const;
    // What the stacks ask of the windows (NoteWindowsForStacks); handed to the stack controller.
    StackWindowServices &windowsForStacks() const;
    PeekShortcut &peekShortcut() const;
    ReminderSurfacing &reminderSurfacing() const;
    TitleCommits &titleCommits() const;

    // Registry.
    NoteWindow *window(const QUuid &noteID) const override;
    MirvoTextView *noteTextView(const QUuid &noteID) override { return liveTextView(noteID); }
    void clearUserHidden(const QUuid &noteID) override { userHiddenNoteIDs.remove(noteID); }
    void clearMinimized(const QUuid &noteID) override { minimizedNoteIDs.remove(noteID); }
    const QSet<QUuid> &unlockedNotes() const override { return unlockedNoteIDs; }
    // Keyword pills (windows/keywords/NoteWindowManager+KeywordPills.cpp).
    bool offersKeywordPopover() const override;
    bool isKeywordPopoverShowing(const QUuid &pillID) const override;
    bool wasKeywordPopoverJustClosed(const QUuid &pillID) const override;
    void closeKeywordPopover() override;
    void showKeywordPopover(const QUuid &pillID, const QString &term, const QUuid &noteID,
                            QWidget *textView, const QRectF &pillRect,
                            std::function<void()> removePill) override;
    void showKeywordInGraph(const QString &keywordID) override;
    // A locked note whose content the user has not unlocked in this session.
    bool isNoteSealed(const QUuid &noteID) const;
    bool isNoteSealed(const NoteRecord &record) const;
    // What imports into a note need of the program; one for every note window.
    const std::shared_ptr<AttachmentIntakeServices> &intakeServices();
    QList<QUuid> openWindowIDs() const override { return m_windowOrder; }
    NoteViewModel *viewModel(const QUuid &noteID) const;
    void bumpStateRevision(const QList<QUuid> &noteIDs) override;
    // Tears down the windows of notes the store no longer has.
    void closeWindowsOfMissingNotes();

    // Stack membership, as the stacks answer it.
    bool isBuriedInStack(const QUuid &noteID) const;
    bool isLaidOutBehindFrontMember(const QUuid &noteID) const;
    bool isInStackLayout(const QUuid &noteID) const override;
    std::optional<StackMemberPlacement> stackPlacement(const QUuid &noteID) const;
    // Level, desktops and back-ordering of the note's window and its popover, from the note's
    // flags or its stack's (NoteWindowManager+WindowLevel.cpp).
    void applyWindowLevel(const QUuid &noteID) override;
    // A popover of the note opens on the note's level and desktops.
    void placePopoverWithNote(QWidget &popover, const QUuid &noteID);

    // Launch (NoteWindowManager+Start.cpp): reopens the notes that were open and applies the
    // shell preferences, then queues the rest. Once.
    void start();
    // What the launch queues (NoteWindowManager+DeferredLaunch.cpp). The welcome note opens in
    // front, or clear and click-through while it waits behind the welcome picker.
    // The first few windows of reopened notes open before the event loop runs, the note used
    // last among them; the rest open back to back on the next turn, with no paint between
    // them: a window's first paint waits for the X server's exposure, so painting between
    // windows only held the later ones back.
    // Once the last is open the notes come forward and the launch visibility is applied.
    static constexpr qsizetype launchWindowsOpenedAtOnce = 8;
    bool isReopeningAtLaunch() const { return !m_launchNotesToOpen.isEmpty(); }
    void openWelcomeNote(const QUuid &noteID);
    void openWelcomeNoteVeiled(const QUuid &noteID);
    void restoreStacksAndLaunchVisibility();
    // The welcome note of a first launch (NoteWindowManager+WelcomeNote.cpp): made whenever
    // the store holds no notes, and its id given; none when notes exist.
    std::optional<QUuid> ensureWelcomeNote();

    // Made on first use and kept.
    StackServices &stack() override;
    // What NoteWindowsForStacks still asks of the manager's features (NoteWindowsForStacksPeers).
    void dropPendingGlueState(const QUuid &noteID) override { pendingGlueState.remove(noteID); }
    QList<QUuid> noteWindowIDs() const override;
    void openLibrary() override;
    bool isFullPictureOpen() const override;
    bool deleteNoteOnClose(const QUuid &noteID) override;
    void activateApplication() override;
    void recolourNote(const QUuid &noteID, const NoteRecolourPlan::NoteRecolour &recolour) override;
    void openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn) override;
    QSet<QUuid> &userHiddenStacks() override;
    QSet<QUuid> &userHiddenNotes() override;
    bool hideFullPicture(double seconds, std::function<void()> completion) override;
    void stopAttachmentAudioPlayback() override;
    bool isOnboardingTourActive() const override;
    bool framePersistenceSuppressed() override { return shouldSuppressFramePersistence(); }
    void recordNoteWindowFrames(const QList<QUuid> &noteIDs) override;
    void openNoteContextPopover(const QUuid &noteID, QWidget *anchorView) override;
    bool isNoteContextPopoverShown(const QUuid &noteID) const override;
    // The stack questions of a note's title strip, handed to the stack
    // (NoteWindowManager+TitleStack.cpp).
    bool isStackMember(const QUuid &noteID) override;
    std::optional<bool> peekedOutState(const QUuid &noteID) override;
    bool isTitleCloseButtonHeldByStack(const QUuid &noteID) override;
    bool isTitleCloseHoverSuppressed(const QUuid &noteID) override;
    bool showStackMenuForMember(const QUuid &noteID) override;
    void settleStackAfterMenu(const QUuid &noteID) override;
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

    // What the preferences window opens at next: a tab, or the feedback form with its text.
    std::optional<PrefsTab> pendingPreferencesTab() const { return m_pendingPreferencesTab; }
    void setPendingPreferencesTab(std::optional<PrefsTab> tab);
    std::optional<QString> pendingFeedbackPrefill() const { return m_pendingFeedbackPrefill; }
    void setPendingFeedbackPrefill(const std::optional<QString> &text) override;
    bool pendingFeedbackOpen() const { return m_pendingFeedbackOpen; }
    void setPendingFeedbackOpen(bool open);

    // Opening and showing. False when the store has no such note.
    bool openNoteWindow(const QUuid &noteID, bool activate, bool animated, bool fadeIn) override;
    // Shows the note, bringing its stack back first once stacks exist; the completion runs on
    // the next turn, once the note is shown (NoteWindowManager+Reveal.cpp).
    void openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn,
                                std::function<void()> completion);
    // Selects the keyword's first range in the note's open text (else the first occurrence of
    // the search text, in any case) and scrolls it into view when the text view allows.
    // Nothing for a locked note, or a range that is partly redacted.
    void revealKeywordInNote(const QUuid &noteID, const std::optional<QUuid> &keywordID,
                             const QString &searchText);
    void noteWindowDidBecomeKey(const QUuid &noteID);
    // Brings a window forward (NoteWindowManager+Activation.cpp): `orderFront` orders it in,
    // and with `activate` it takes the keyboard; the program itself is activated only for a
    // window that is not a note's. With `sendLibraryBack` an inactive program's library window
    // goes back behind the target afterwards, unless it took the keyboard.
    static constexpr auto libraryWindowIdentifier = LibraryWindowIdentity::objectName;
    // The library window (windows/placement/NoteWindowManager+LibraryWindow.cpp): an existing
    // one comes forward on this desktop (onto the pointer's display when it was hidden);
    // otherwise `openWindow` makes it and, one turn later, it is moved to that display. After
    // a display change the library and preferences windows that lost their screen are put on
    // the nearest one.
    void showLibraryWindow(const std::function<void()> &openWindow);
    void placeLibraryWindowAfterOpening(const ScreenInfo &screen);
    void moveWindowOntoScreen(QWidget &window, const ScreenInfo &screen);
    void recoverAuxiliaryWindows();
    void activateForNoteWindow(QWidget *target, bool activate, bool sendLibraryBack,
                               const std::function<void()> &orderFront) override;
    void activateAndOrderFrontNoteWindow(QWidget *target, bool activate, bool sendLibraryBack,
                                         NoteWindow &toOrderFront) override;
    // Closing (NoteWindowManager+Closing.cpp). The window goes and the record stays, closed;
    // with `discardIfBlank` a note holding nothing is deleted instead. `markViewed` records the
    // note as the last one viewed.
    void closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed) override;
    // Ctrl+W in a note window: a note glued to the desktop goes back to its place behind the
    // others instead of closing.
    void closeNoteFromShortcut(const QUuid &noteID);
    // Ctrl+M. Tool windows get no taskbar entry here, so minimising orders the window out and
    // keeps the note in `minimizedNoteIDs`; opening the note brings it back.
    void minimizeNote(const QUuid &noteID);
    // Nothing worth keeping: no title (a title being typed counts), no content, only list
    // markers and white space in the text.
    bool isBlankForClose(const NoteRecord &note) const override;
    // What every close does once the note is to go: the window is torn down, the record is
    // marked closed and saved, and its rich text leaves memory.
    void finishClosingNote(const QUuid &noteID) override;
    // Tear-down (NoteWindowManager+TearDown.cpp): the window's open edits are saved, it is
    // ordered out and everything the manager keeps for it is forgotten. Fine without a window.
    void tearDownNoteWindow(const QUuid &noteID) override;
    // The front-most note window that may take the keyboard becomes key, unless one has it.
    void promoteNextNoteWindowToKey();
    // Notes whose window was key when a close began; tear-down hands the key focus on for them.
    QSet<QUuid> keyHandoffOnCloseNoteIDs;
    QSet<QUuid> minimizedNoteIDs;

    // Visibility and burial (windows/visibility/). A note window is seen when it is shown, not
    // minimised, more than 0.05 opaque and exposed; it is buried when note windows in front of
    // it, at its level or above, cover at least 90 % of it. Where the desktop does not tell its
    // stacking order (Wayland, offscreen) no window is buried.
    static constexpr double minimumVisibleAlpha = 0.05;
    static constexpr double buriedCoverFraction = 0.9;
    bool isEffectivelyVisible(const NoteWindow &window) const;
    NoteWindowOrder visibleWindowsFrontToBack() const override;
    bool isWindowBuried(const NoteWindow &window) const;
    // Passes over many windows read the order once and hand it to every test.
    bool isWindowBuried(const NoteWindow &window, const NoteWindowOrder &frontToBack) const;
    bool isVisibleAndUnburied(const NoteWindow &window,
                              const NoteWindowOrder &frontToBack) const override;
    // Window moves, resizes, key changes and reorderings come in bursts: each restarts the
    // wait, so one pass runs after the last. Nothing is scheduled while a note or a stack is
    // dragged, and the pass does nothing while the full picture shows.
    static constexpr double buriedWindowReevaluationDelaySeconds = 0.35;
    void scheduleBuriedWindowReevaluation(double delaySeconds);
    void reevaluateBuriedWindows();
    ScheduledWork pendingBuriedWindowReevaluation;
    // On every activation the seen notes get their editors, players and pictures back, one
    // step per frame so the first frames are not stalled; leaving the program ends the run.
    static constexpr double activationStepSeconds = 1.0 / 60;
    void resumeVisibleNotesOnActivation();
    void runActivationSteps(QList<std::function<void()>> steps, qsizetype index);
    // Media of notes that cannot be seen (NoteWindowManager+Suspension.cpp): players stop and
    // go, decoded pictures and drawn caches are dropped; resuming takes back what shows.
    void suspendNoteWindowMedia(NoteWindow &window, bool immediately);
    void resumeNoteWindowMedia(NoteWindow &window);
    // When the program leaves the front, after all notes were hidden and after a launch that
    // restored hidden notes.
    void trimBackgroundResources(bool unloadHiddenEditors);
    void unloadHiddenEditorsNow();
    // The desktop reports the program inactive for a moment while the focus moves between two
    // of its windows: the trim waits until it has stayed inactive that long.
    static constexpr double inactiveTrimDelaySeconds = 0.2;
    void trimAfterResigningActive();
    ScheduledWork pendingBackgroundTrim;
    // Memory pressure (NoteWindowManager+MemoryRelief.cpp): everything that can be rebuilt
    // goes, the caches of every subsystem first. Warnings within 1.5 s of a relief are
    // ignored; a critical event always relieves. Monitoring starts once and lasts.
    static constexpr double memoryPressureWarningQuietSeconds = 1.5;
    static constexpr double reliefBudgetDelaySeconds = 0.2;
    void startMemoryPressureMonitoring(std::unique_ptr<MemoryPressureMonitor> source);
    void handleMemoryPressure(const MemoryPressureEvents &events);
    void relieveMemoryPressure();
    std::optional<Clock::Instant> lastMemoryPressureHandledAt;
    MemoryPressureMonitor *memoryPressureSource = nullptr;

    // Hide All Notes / Show Hidden Notes (NoteWindowManager+HideAll.cpp).
    void hideAllNotes();
    // The hidden notes come back and the most recently viewed of them becomes key.
    void showHiddenNotes();
    bool isNoteShowing(const QUuid &noteID) const;
    bool isAnyNoteShowing() const;
    // The hidden notes that are still open, in the order the windows were opened.
    QList<QUuid> hiddenNotesToShow() const;
    // The bubbles the user hid that still stand hidden.
    QList<QUuid> hiddenBubblesToShow() const;
    // Hidden notes whose windows were parked: open, but with no window.
    QList<QUuid> parkedHiddenNotes() const;
    // Opens the notes and lays them out as a centred cascade, the first highest and left-most.
    void openNotesCascaded(const QList<QUuid> &noteIDs);
    // Opens three or more notes together (windows/placement/NoteWindowManager+OpenMany.cpp)
    // and lays them out on the screen in front as Arrange Visible Notes would, the motion as
    // the user wants it; the last one ends up key.
    void openManyNotes(const QList<QUuid> &noteIDs);
    void openNotesInFolder(const QUuid &folderID);

    // Construction.
    NoteWindow *makeNoteWindow(const QUuid &noteID, const NoteRecord &record);
    // The title editors call it whenever a title may have changed.
    void refreshWindowTitle(const QUuid &noteID) override;
    void applyWindowTitle(NoteWindow &window, const NoteRecord &record);
    // The record as titles outside the note show it: blacked-out passages masked in its body.
    NoteRecord withMaskedBody(NoteRecord record) const;
    Rect frameOnVisibleScreen(const Rect &frame) const override;
    // Where a note's window opens: the frame on a visible screen, only its title band when the
    // note is collapsed.
    Rect openingWindowFrame(const Rect &expandedFrame, bool collapsed) const;
    NoteRootViewInputs rootViewInputs(const QUuid &noteID);

    // New notes. The command goes to the library window instead while that is the active
    // window and in view, unless the trigger skips the library (the tray, the global key).
    static constexpr auto libraryCreateNoteNotification = "mirvoLibraryCreateNote";
    void performNewNoteCommand(bool skipLibraryRouting, bool titleFirst);

    // Peek: the targets' services.
    std::optional<QUuid> lastViewedNoteOrNewUnderPointer() override;
    QSet<QUuid> &userHiddenBubbleNotes() override { return userHiddenBubbleNoteIDs; }

    // Peek: the all-notes, whole-stack show's and reopen's services.
    std::optional<QUuid> mostRecentNoteUnderPointer() override;
    bool makeHiddenNoteWindow(const QUuid &noteID) override;
    QWidget *ensureNoteWindow(const QUuid &noteID) override;
    void cancelHiddenWindowPark(const QUuid &noteID) override;

    void makeNewNote(bool titleFirst);
    void applyDefaultNewNoteContent(const QUuid &noteID) override;
    std::optional<NoteRecord> createNoteInLibrary();
    // A note made from text selected in another (NoteWindowManager+NewNoteFromSelection.cpp):
    // the selection is its body, without default content or title; its window comes to the
    // front with the caret at the end of the text.
    void makeNoteFromSelection(const SelectedTextNewNoteContent &content);

    // Jots (windows/jots/): a jot goes into its note's open editor, else into the stored
    // record (+JotRouting.cpp, +JotAppend.cpp), and its reminder onto the text it left
    // (+JotReminders.cpp). A jot that cannot go where it was sent goes, whole, into a new note.
    // The note that took it is written to disk before this returns: none when that write
    // failed (the store tells the user), as when nothing was placed.
    std::optional<QUuid> jotToNote(const QString &text, const std::optional<QUuid> &noteID,
                                   bool forceNew, const std::optional<Date> &reminderDate,
                                   const std::optional<NoteReminderRecurrence> &recurrence,
                                   bool inlineEmbed) override;
    void sortNotesByLastViewed(QList<NoteRecord> &notes) override;
    bool isDuplicateReminder(const QUuid &noteID, const NoteReminder &candidate) override;
    std::optional<QUuid> mostRecentlyViewedOpenNoteID() override;
    // The jot bar the shell made; without one the jot keys do nothing.
    void setJotBar(JotBarControl *jotBar) { m_jotBar = jotBar; }
    JotBarControl *jotBar() const { return m_jotBar; }
    bool hasVisibleWindow(const QUuid &noteID) const override;
    static constexpr double newJotNoteActivationDelaySeconds = 0.15;
    static constexpr double jotNoteActivationDelaySeconds = 0.08;
    static constexpr double jotFocusDelaySeconds = 0.05;
    // The jot's reminder, added after its text is in the note.
    void addJotReminder(const QUuid &noteID, const QString &jotText,
                        const std::optional<TextRange> &insertedRange, Date fireDate,
                        const std::optional<NoteReminderRecurrence> &recurrence,
                        bool inlineEmbed);
    // Adds a reminder unless it is a duplicate: marks the pending range with the reminder's
    // anchor in the open editor (an undoable step there), else records the anchor in the
    // stored note. An inline reminder's typed phrase gives way to its marker; where the phrase
    // no longer stands as typed, the reminder goes on the note.
    void addReminder(const QUuid &noteID, const NoteReminder &reminder,
                     const std::optional<TextRange> &pendingRange, bool placeCaretAfterAnchor);
    void resyncRemindersAfterAuthorization()
    {
        if (m_shell.resyncRemindersAfterAuthorization)
            m_shell.resyncRemindersAfterAuthorization();
    }
    void openSelectedTextInNewNote(const QUuid &noteID);
    // A title-first note puts its title field into editing once the field exists, looking for
    // it every 0.025 s while attempts are left; after that the note keeps the focus it has.
    static constexpr int titleEditingAttempts = 12;
    static constexpr double titleEditingRetrySeconds = 0.025;
    void beginTitleEditingWhenReady(const QUuid &noteID, int attemptsLeft);
    // Puts the text view's embedded title field into editing; false while the view holds none.
    // The text view's own unless a test lends another.
    std::function<bool(MirvoTextView &)> beginEmbeddedTitleEditing;
    Rect nextNewNoteFrame() const;
    // At the note limit (NoteWindowManager+NoteLimit.cpp): offers to delete the notes that hold
    // nothing and runs `retry` once room may have been made; a cancel drops it.
    void presentNoteLimitPrompt(std::function<void()> retry) override;

    // Note actions the cards, the library and the settings call (windows/noteactions).
    // A copy of the note with its files and title settings, opened 22 pt right of and below
    // it, kept 12 pt inside its screen; at the note limit the limit prompt instead.
    static constexpr double duplicateOffset = 22;
    static constexpr double duplicateScreenInset = 12;
    void duplicateNote(const QUuid &noteID);
    // The first-run state: sync stopped, every panel and window gone, the local data and the
    // preferences reset, then the program restarts through the quit path 0.15 s later.
    static constexpr int relaunchDelayMs = 150;
    void resetApp();
    // A card's object mini and inline tally (declared with the Full Picture's callbacks): nothing
    // on a locked note not unlocked in this run; through the open editor, else the record.
    // The handlers behind them: through the open note's editor with undo, else through the
    // store without.
    static constexpr qsizetype previewChecklistItemLimit = 200;
    void setPreviewChecklistItemText(const QUuid &noteID, const QUuid &checklistID,
                                     const std::optional<QUuid> &itemID, const QString &text);
    void stepPreviewClicker(const QUuid &noteID, const QUuid &clickerID, bool increase,
                            bool isRepeat);
    void changePreviewProgress(const QUuid &noteID, const QUuid &progressID, bool increase,
                               bool isRepeat, std::optional<double> fraction);
    void togglePreviewFocusTimer(const QUuid &noteID, const QUuid &timerID);
    // A checklist row's circle clicked on a card; false when nothing was toggled. The caller
    // refreshes the card.
    bool togglePreviewChecklistItem(const QUuid &noteID, const QUuid &checklistID,
                                    const QUuid &itemID);
    // A row's subtasks folded away or shown again from a card; nothing for a row without any.
    void togglePreviewChecklistSubtasks(const QUuid &noteID, const QUuid &checklistID,
                                        const QUuid &itemID);
    // The note's record when a card may act on it: none when it is missing, or locked and not
    // unlocked in this run.
    std::optional<NoteRecord> cardNoteRecord(const QUuid &noteID) const;
    // Opens the note for a card once the Full Picture has gone, then runs `followUp` once it
    // is shown; false for a note that is gone (windows/fullpicture/+FullPictureRoutes.cpp).
    bool openNoteFromCard(const QUuid &noteID, std::function<void()> followUp = {});
    // The follow-ups of opening a note from a card: each waits one more turn, then acts only
    // while the note may still be changed from a card and its view is there.
    void presentObjectFootnoteInOpenNote(const QUuid &noteID, const QUuid &footnoteID,
                                         const QUuid &objectID);
    void beginNewItemInOpenChecklist(const QUuid &noteID, const QUuid &checklistID);
    // Selects the floating object in the note's open text view and scrolls it into view.
    void selectObjectInOpenNote(const QUuid &noteID, const QUuid &objectID);
    // Opens the note of a reminder that is still there. Reminders have no place of their own
    // in a note to be brought to yet, so the note opens as it is.
    void openNoteAtReminder(const QUuid &noteID, const QUuid &reminderID);
    // Runs a card's shortcut unless a run of it from a card is under way; a failed run is
    // told in an alert.
    void runShortcutFromCard(const QString &shortcutID);
    // The open overview's card of the note is brought up to date, and the note recorded as
    // last viewed when asked.
    void refreshOverviewPreview(const QUuid &noteID, bool recordAsLastViewed);
    void previewImageFromCard(const FloatingImage &image);
    void openAttachmentFromCard(const NoteRecord &record, const QUuid &objectID);
    // Insert actions (windows/insert/), one per thing a note can have inserted, addressed by
    // note so the panel's Insert menu, the insert grid and the slash palette share them. Each
    // does nothing unless the note has an open text view. "Bring forward" makes the note's
    // window key with the keyboard in its text; "text focus" only gives the text the keyboard.
    // Bring forward; a table from the template, 300 wide (narrower when the text is), at a
    // free spot, as "Insert Table".
    void insertTable(const QUuid &noteID, FloatingTableTemplate tableTemplate) override;
    // Bring forward; the table moved to a free spot, as "Insert Table"; false when no open
    // text view took it (NoteWindowManager+Tables.cpp).
    bool insertImportedTable(const QUuid &noteID, const FloatingTable &table);
    // A selected object that takes footnotes gets one; otherwise bring forward, a marker at
    // the selection and, 0.2 s later, its balloon.
    void insertFootnote(const QUuid &noteID);
    static constexpr double footnoteBalloonDelaySeconds = 0.2;
    // Text focus; a blank code block, or text block.
    void insertCodeBlock(const QUuid &noteID, bool textBlock);
    // No focus change; a figure at a free spot as "Insert Shape". The emoji kind opens the
    // sticker picker instead.
    void insertShape(const QUuid &noteID, FloatingShapeKind kind) override;
    // Bring forward, then the card.
    void insertClicker(const QUuid &noteID);
    void insertFocusTimer(const QUuid &noteID);
    void insertShortcut(const QUuid &noteID);
    void insertMindMap(const QUuid &noteID);
    // Bring forward and close the popover, then ask: the progress setup form (cancelled:
    // nothing), the countdown's date.
    void insertProgress(const QUuid &noteID);
    void insertCountdown(const QUuid &noteID);
    // Bring forward; a tally or rating at the selection.
    void insertTally(const QUuid &noteID);
    void insertRating(const QUuid &noteID);
    // Text focus; an embed of a new note (no window of its own) whose card then asks for its
    // title. At the note limit the limit prompt shows instead, and the embed follows only once
    // it made room. The new note's id, or none.
    std::optional<QUuid> insertNewNoteEmbed(const QUuid &noteID);
    // Text focus; an embed of another note that exists.
    void insertNoteEmbed(const QUuid &noteID, const QUuid &embeddedNoteID);
    // Text focus; the calculation templates in place of the selection, one step each.
    void insertSmartCalc(const QUuid &noteID);
    void insertTimeList(const QUuid &noteID);
    // The emoji picker beside the note, on the next turn; its picks go to insertEmoji, or to
    // insertSticker with `picksSticker` (NoteWindowManager+InsertEmoji.cpp).
    void presentEmojiPicker(const QUuid &noteID, bool picksSticker);
    // Bring forward; the first emoji of the text (else U+1F642) in place of the selection, as
    // "Insert Emoji", the caret after it.
    void insertEmoji(const QString &picked, const QUuid &noteID);
    // No focus change; a sticker of the first emoji (else U+1F642) at a free spot, as
    // "Insert Sticker", bordered and wrapped as the picker's switches say.
    void insertSticker(const QString &picked, const QUuid &noteID);

    // The insert catalogue's commands (src/windows/slash/). `anchor` is the caret in screen
    // space; the zero rectangle places pickers and menus at the pointer. Every target looks
    // the note up itself and does nothing without it. No control lists the catalogue yet: the
    // popover's insert grid calls performInsertButton directly.
    void performSlashAction(const InsertCommandAction &action, const QUuid &noteID,
                            const Rect &anchor);
    void performInsertButton(InsertButtonID button, const QUuid &noteID) override;
    // Window behaviours and note actions; a stacked note's behaviour flips its whole stack.
    void toggleWindowBehavior(NoteWindowBehavior behavior, const QUuid &noteID);
    void performNoteQuickAction(NoteQuickAction action, const QUuid &noteID, const Rect &anchor);
    void collapseNoteFromSlash(const QUuid &noteID);
    // The PDF, Markdown and PNG items at the anchor; each hands its target to
    // handleSlashExportItem. Items stay greyed while their writer is missing.
    void showSlashExportMenu(const QUuid &noteID, const Rect &anchor);
    QMenu *makeSlashExportMenu(const QUuid &noteID);
    void handleSlashExportItem(const QAction *item);
    // The folder picker's clear action: the note leaves every folder.
    void clearNoteFolders(const QUuid &noteID);

    // Favourites and floating (+Favorites.cpp). A favourite is the record's isPinned; a note is
    // never floating and glued at once.
    void setNoteFavorite(const QUuid &noteID, bool favorite, bool reveal);
    // One "Unfavorite" step on `undo` when given; Undo and Redo alternate without limit.
    void unfavoriteAllNotes(QUndoStack *undo);
    void setNotesFavorite(const QList<QUuid> &noteIDs, bool favorite, QUndoStack *undo);
    bool hasFavoriteNotes() const;
    void setNoteFloating(const QUuid &noteID, bool floating) override;
    static constexpr double favoriteRevealSeconds = 0.22;

    // List and format commands on the note's text (+ListActions.cpp).
    static inline const QString checklistMarker = QStringLiteral("\u25EF\u00A0");
    void applyListKind(const QUuid &noteID, std::optional<ListPrefixType> kind);
    void applyListMarker(const QUuid &noteID, const QString &marker) override;
    void insertListMarker(const QUuid &noteID, const QString &marker) override;
    void applyToSelection(const QUuid &noteID,
                          const std::function<void(MirvoTextView &, TextRange)> &command);
    // Brings the note forward unless its popover holds the keys, then on the next turn restores
    // the formatting target range and runs the command.
    void focusNoteTextAndRun(const QUuid &noteID,
                             const std::function<void(MirvoTextView &)> &command);

    // Floating objects (NoteWindowManager+Objects.cpp).
    // A full-width divider at the first free place of the note's visible text; one undo step.
    // Nothing happens when the note has no open editor.
    void insertDivider(const QUuid &noteID);
    // A new floating checklist in the look of the checklist defaults, its first row in editing.
    void insertChecklist(const QUuid &noteID) override;
    // The pickers that open at a note's caret (windows/pickers/). `anchor` is the caret's
    // rectangle in design screen space; the zero rectangle opens the picker at the pointer.
    // None opens without the note's window and text view. The folder picker files the note in
    // and out of folders, the embed picker embeds another note or a new one.
    void showSlashFolderPicker(const QUuid &noteID, const Rect &anchor);
    // `afterChoice` runs once a note is embedded or made.
    void presentSlashEmbedPicker(const QUuid &noteID, const Rect &anchor,
                                 const std::function<void()> &afterChoice = {});
    // The quick reminder choices under the caret, in the note's colours; the note keeps the
    // keyboard. The choice goes to applySlashReminderOption once the dropdown has closed.
    void showSlashReminderPicker(const QUuid &noteID, const Rect &anchor);
    // A preset adds a note-wide reminder ("Add Reminder"), refused when it duplicates one;
    // "Pick date & time…" opens the note's reminder panel; "Clear reminder" deletes them all.
    void applySlashReminderOption(JotReminderOption option, const QUuid &noteID);
    // The selection, else the word at the caret, becomes a keyword pill; with neither, a
    // selected "keyword" pill is put at the caret for typing to replace.
    void insertKeywordFromSlash(const QUuid &noteID);
    // A 200 × 100 text box at a free spot of the note's visible text, selected; one undo step.
    void insertTextBox(const QUuid &noteID);
    // Where a new floating object of the size goes: a free spot in the visible part of the
    // text, kept inside the content area, in the text view's coordinates.
    static Point insertionOrigin(const MirvoTextView &textView, const Size &size);
    // The screen areas a panel beside the window may take, best first (design screen space):
    // the window's own screen, then every other, mirrored copies of the first left out.
    static QList<Rect> screenFramesForPlacement(const QWidget &window);

    // The insert actions that ask first (windows/insert/). Each closes the note's popover and
    // acts on the next turn with the note in front and its text focused; a note closed
    // meanwhile gets nothing. Panels and checks are followed by a look for the note's text
    // view, and the action goes on only when it is still the same one.
    void insertFile(const QUuid &noteID);
    void insertImage(const QUuid &noteID);
    void insertVideo(const QUuid &noteID);
    void insertFolderShortcut(const QUuid &noteID);
    // Asks for an address and inserts its link card, as "Insert Link".
    void insertLink(const QUuid &noteID);

    // The runner (NoteWindowManager+InsertRunner.cpp). An action answers whether it inserted
    // something; an asynchronous one answers through `done`, once, perhaps on a later turn.
    using PlainInsertAction = std::function<bool(MirvoTextView &)>;
    using AsyncInsertAction =
        std::function<void(MirvoTextView &, std::function<void(bool inserted)> done)>;
    void runInsertAction(const QUuid &noteID, PlainInsertAction action);
    void runInsertAction(const QUuid &noteID, AsyncInsertAction action);
    // Closes the popover, then on the next turn runs `run` on the note's text, brought forward.
    void runInsertActionLater(const QUuid &noteID, std::function<void(MirvoTextView &)> run);
    using PlainChooser = bool (NoteWindowManager::*)(const QUuid &, MirvoTextView &);
    using AsyncChooser = void (NoteWindowManager::*)(const QUuid &, MirvoTextView &,
                                                     std::function<void(bool)>);
    void runChooser(const QUuid &noteID, PlainChooser chooser);
    void runChooser(const QUuid &noteID, AsyncChooser chooser);
    // The note's text view while it is still `shown`; none once the note closed or shows
    // another view.
    MirvoTextView *sameNoteTextView(const QUuid &noteID, const QPointer<MirvoTextView> &shown) const;
    // What inserts enqueue for the next turn; each does nothing once the text view is gone.
    static void beginLinkInsertionLater(MirvoTextView &textView);
    static void beginNoteReferenceTitleEditingLater(MirvoTextView &textView, const QUuid &cardID);
    static void beginMindMapEditingLater(MirvoTextView &textView, const QUuid &mapID);

    // Choosing files (NoteWindowManager+FileChoosers.cpp). The open panel starts in the folder
    // of the last pick ("MirvoFloatingObjectPickerDir", a path), else the home folder, and a
    // pick remembers its folder. `mimePrefix` ("image/", "video/") limits what it offers.
    static constexpr auto pickerFolderKey = "MirvoFloatingObjectPickerDir";
    std::optional<QString> chooseFileURL(const QString &prompt, const QString &message,
                                         const std::optional<QString> &mimePrefix);
    bool insertChosenFile(const QUuid &noteID, MirvoTextView &textView);
    void insertChosenImage(const QUuid &noteID, MirvoTextView &textView,
                           std::function<void(bool)> done);
    void insertChosenVideo(const QUuid &noteID, MirvoTextView &textView,
                           std::function<void(bool)> done);
    // The checks answer on a later turn on the main thread, while the manager lives; the image
    // is read off the main thread, the media through the inspector of `textView`'s note.
    void isInsertableImageFile(const QString &path, std::function<void(bool)> answer);
    void isPlayableVideoFile(const MirvoTextView &textView, const QString &path,
                             std::function<void(bool)> answer);
    void isPlayableAudioFile(const MirvoTextView &textView, const QString &path,
                             std::function<void(bool)> answer);
    void isPlayableMediaFile(const MirvoTextView &textView, const QString &path, bool audioOnly,
                             std::function<void(bool)> answer);
    enum class UnusableMedia { image, video };
    void showUnusableMediaAlert(UnusableMedia kind);
    // After a media check: nothing once the note shows another text view, the alert for a file
    // that failed, else `place` on the note's text view; `done` gets what was inserted.
    void finishChosenMedia(const QUuid &noteID, const QPointer<MirvoTextView> &shown, bool usable,
                           UnusableMedia kind, const std::function<bool(MirvoTextView &)> &place,
                           const std::function<void(bool)> &done);

    // Folder shortcuts (NoteWindowManager+FolderChooser.cpp). A folder is kept as its path.
    struct ChosenFolder
    {
        QByteArray bookmark;
        QString name;
    };
    std::optional<ChosenFolder> chooseFolderBookmark(const QString &prompt);
    bool insertFolderShortcutFromChooser(const QUuid &noteID, MirvoTextView &textView);
    // Points the shortcut at a folder the user picks, as "Change Folder"; the note's text has
    // the keyboard again afterwards, whatever the answer.
    void changeFolderShortcut(const QUuid &noteID, const QUuid &shortcutID) override;

    // The panels; tests lend their own. The file panel gets its prompt, message, offered type
    // prefix and starting folder; both answer the chosen path, none when cancelled.
    struct FilePanelRequest
    {
        QString prompt;
        QString message;
        std::optional<QString> mimePrefix;
        QString startFolder;
    };
    std::function<std::optional<QString>(const FilePanelRequest &)> filePanel;
    std::function<std::optional<QString>(const QString &prompt, const QString &message)>
        folderPanel;

    // An object of an open note brought into view and selected (NoteWindowManager+RevealObject
    // .cpp). Nothing for a closed note; a kind that cannot be selected leaves none selected.
    void revealFloatingObject(const QUuid &noteID, const QUuid &objectID);
    void openCodeBlockEditor(const QUuid &noteID, const QUuid &codeBlockID);
    static void clearFloatingObjectSelection(MirvoTextView &textView);
    // Scrolls the note so the object sits in the middle of its view, when the scroll guard
    // allows.
    static void centerFloatingObjectView(const FloatingObjectView &objectView,
                                         MirvoTextView &textView);
    // Places the table at a free spot of the note's open text view as one "Insert Table" step;
    // false when the note has no open editor to take it (NoteWindowManager+Tables.cpp).
    bool insertFloatingTable(const QUuid &noteID, const FloatingTable &table);
    // "Import Spreadsheet": the open panel, then the file as a new table of the note.
    void importSpreadsheet(const QUuid &noteID) override;

    // A note keeps a floating selection only while no other note has one.
    void deselectFloatingObjectsInOtherNotes(const MirvoTextView *selecting) override;
    // What floating objects still hold in their views lands in the records: ending closes
    // their editors and gestures, persisting only stores what was typed.
    void finishFloatingObjectEdits(const QUuid &noteID, bool ending, bool endLabelEditors);
    // Whole-list writes of a note's media and heading runs (windows/notes/NoteListUpdates):
    // files of media that left the note wait on the store's purge queue, media back in it
    // leave the queue, equal heading runs write nothing.
    void persistFloatingImages(const QUuid &noteID, const QList<FloatingImage> &images);
    void persistFloatingVideos(const QUuid &noteID, const QList<FloatingVideo> &videos);
    void persistHeadingRuns(const QUuid &noteID, const QList<HeadingRun> &runs);
    void cancelAttachmentPurges(const QSet<QUuid> &attachmentIDs);

    // Gives a reminder a new schedule and sound; false when it is missing or the change would
    // duplicate another of the note's reminders. No undo entry.
    bool updateReminderSchedule(const QUuid &noteID, const QUuid &reminderID, Date fireDate,
                                const std::optional<NoteReminderRecurrence> &recurrence,
                                ReminderSound sound);
    // Removes one reminder of the note as an undoable "Delete Reminder" in the note's open
    // window, an inline one's typed phrase coming back in place of its marker; nothing when
    // the note or the reminder is missing.
    void deleteReminder(const QUuid &noteID, const QUuid &reminderID) override;
    // (windows/reminders/NoteWindowManager+ReminderAdoption.cpp)
    bool adoptPastedTextReminder(const QUuid &noteID, const QUuid &anchorID) override;
    // Reminder marks (windows/reminders/NoteWindowManager+ReminderMarks.cpp). An inline
    // reminder's marker shows the stored reminder's next time; a reminder that is gone leaves
    // the fired text (`fired`) or the phrase as typed, unmarked, and any other text reminder
    // that is gone leaves its words unmarked. The open text is rewritten
    // outside its history (which is cleared when the length changes), else the stored text.
    void refreshInlineReminderMarker(const QUuid &noteID, const NoteReminder &reminder,
                                     bool fired) override;
    // A plain text reminder that is gone takes its mark off the text, open or stored.
    void removeEndedReminderMark(const QUuid &noteID, const QUuid &anchorID);
    // The open note's floating objects show their reminder badges as the note's reminders now
    // stand.
    void refreshFloatingObjectReminderBadges(const QUuid &noteID);
    // Brings the note forward as for a due reminder: opened or shown, fading in, without
    // taking the keyboard from what the user is doing.
    // Surfacing (windows/surfacing/ReminderSurfacing.h).
    void surfaceNoteForReminder(const QUuid &noteID) override;
    void surfaceReminder(const QUuid &noteID, const NoteReminder &reminder) override;

    // Deletion (NoteWindowManager+Deletion.cpp). A deleted note is kept in Recently Deleted
    // unless it holds nothing at all; a locked note is left alone until it can be
    // authenticated. False when the note stays: its edits could not all be committed (text
    // still being composed), it could not be locked again, its archive or its recovery copy
    // failed (the user is told of the latter).
    bool deleteNote(const QUuid &noteID);
    // The completion runs only after a successful deletion.
    void deleteNoteNow(const QUuid &noteID, std::function<void()> completion = {});
    void deleteNotesNow(const QList<QUuid> &noteIDs);
    // Asks the device owner first; the note goes only once they proved who they are.
    void deleteLockedNoteAfterAuthentication(const QUuid &noteID,
                                             std::function<void()> completion = {});
    // Tells assistive technology, where one listens; Qt has no announcements, so it is logged.
    void announce(const QString &text) override;
    // Stack, Spring and peek announcements: the same, on the element's window.
    void announce(const QString &text, const QWidget *element) override;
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
    void performWhenScreenIsClear(std::function<void()> action) override;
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
    // Collapses or expands an open note from a command and says which it did; a note in a
    // stack or in the middle of an animation stays as it is.
    void toggleCollapse(const QUuid &noteID) override;
    // A note that left a stack can keep a side at the stack's hard cap: such a side gets the
    // default size back (NoteWindowManager+FrameRepair.cpp). Notes in a stack are left alone.
    void repairHardCappedLooseNoteFrame(NoteWindow &window);
    void repairHardCappedFrames();
    // The menu of a secondary click on the note's close glyph: the glyph styles, and going
    // back to the default style when the note has one of its own.
    QMenu *closeButtonStyleMenu(const QUuid &noteID, QWidget *parent) override;

    // Displays (NoteWindowManager+Displays.cpp). While the display set changes, and for a
    // while after, the moves it forces on windows are not the user's and are not recorded.
    // A display is known by its name; what is kept of displays lives in memory only.
    static constexpr double displayChangeSuppressionSeconds = 2;
    bool shouldSuppressFramePersistence();
    // The same for a window's reported frame, saying in the log when the frame goes unrecorded.
    bool isFrameChangeTheSystems(const Rect &frame);
    // One pass over every note window after the screens changed: notes follow a display that
    // moved, return to a display that came back, leave one that went and are rescued when no
    // screen shows them; then the stacks, bubbles and other windows follow. Recovery moves are
    // never written into the records, so a note reopens on its own display.
    void handleScreenParametersChange();
    QSet<QString> connectedDisplayNumbers() const;
    std::optional<QString> displayNumberForFrame(const Rect &frame) const;
    // The display a note belongs to, and the frame it had there while it is away from it.
    std::optional<QString> homeDisplay(const QUuid &noteID) const;
    std::optional<Rect> stashedHomeFrame(const QUuid &noteID) const;
    void recordOpenedNoteGeometry(const QUuid &noteID, const Rect &placedFrame) override;

    // Notes per display (NoteWindowManager+Gathering.cpp): the shown notes and the bubbles
    // whose midpoint lies on the screen, and moving every shown note, then the stacks and the
    // bubbles, onto it. A note collapsed to a bubble counts and moves as a bubble.
    struct NoteCounts
    {
        int notes = 0;
        int bubbles = 0;
        bool operator==(const NoteCounts &) const = default;
    };
    NoteCounts noteCountsOnScreen(const ScreenInfo &screen);
    void gatherNotes(const ScreenInfo &screen);

    // Shareable note export (windows/export/shareable/NoteWindowManager+ShareableExport.cpp):
    // the note with the notes its cards link to, as one ".mirvonote" file where the user saves
    // it; written off the main thread from what was taken before the panel opened.
    void exportShareableNote(const QUuid &noteID) override;
    // Breadth first over note cards, at most 50 notes, refused linked notes counted and not
    // followed; false when a linked note's edits cannot be committed.
    bool collectShareableNotes(const NoteRecord &root, QList<NoteRecord> &notes,
                               int &leftOutCount);
    QString shareableFileName(const NoteRecord &root) const;
    void showShareRefusalAlert(const QString &message);


    // A note's text leaving the program (windows/sharing): shared through our menu at the
    // popover or the window, copied, saved, mailed, or sent from the user's phone.
    void shareNote(const QUuid &noteID) override;
    // The note as it may be shared, its pending edits committed; none for a note that is gone,
    // locked (after the refusal) or mid-composition.
    std::optional<NoteRecord> noteForSharing(const QUuid &noteID);
    // The share text ("Note Title: …", body, object texts) of that note.
    std::optional<QString> noteShareText(const QUuid &noteID);
    // The copy text: the stored title unless a placeholder, body, object texts.
    std::expected<QString, NoteCopyFailure> noteCopyText(const QUuid &noteID);
    // The record as it may leave the program, its pending edits committed: placeholder titles
    // emptied in the copy, the stored note untouched.
    std::expected<NoteRecord, NoteCopyFailure> noteForTextCopy(const QUuid &noteID);
    // The guarded record and its current text, what both copy commands start from.
    std::expected<std::pair<NoteRecord, AttributedText>, NoteCopyFailure>
    noteAndTextForCopy(const QUuid &noteID);
    // The open editor's text when there is one, else the stored rich text, else the plain
    // text; none when the stored rich text does not decode.
    std::optional<AttributedText> noteAttributedText(const NoteRecord &record) const;

    // Markdown export and copy of one note (windows/export/markdown:
    // NoteWindowManager+MarkdownExport.cpp, NoteWindowManager+MarkdownDocument.cpp).
    struct MarkdownDocumentResult
    {
        QString text;
        qint64 missing = 0; // attachments and inline images that could not be exported
    };
    struct MarkdownFileResult
    {
        bool written = false;
        qint64 missing = 0;
    };
    // The Markdown writer behind the folder panel: a new folder named after the note inside
    // the destination, holding its ".md" file and, when anything went there, "attachments";
    // every failure reported here.
    void exportNoteAsMarkdownInto(const QUuid &noteID, const QString &destination);
    // The document written as UTF-8 in one piece, its attachments beside it.
    MarkdownFileResult writeMarkdownFile(const NoteRecord &note, const AttributedText &text,
                                         const QString &filePath);
    // The note's Markdown; with an attachments folder its files are written there, without
    // one nothing is written and the names are only planned.
    MarkdownDocumentResult markdownDocument(const NoteRecord &note, const AttributedText &text,
                                            const std::optional<QString> &attachmentsFolder);
    // The text with a marker line for each floating divider, placed by the note's laid-out
    // lines; unchanged when the note shows no text view holding this very text.
    AttributedText insertingDividerMarkers(const AttributedText &text,
                                           const NoteRecord &note) const;
    // "Copy as Markdown": the note's current text as Markdown, no file written.
    std::expected<QString, NoteCopyFailure> markdownTextForCopy(const QUuid &noteID);
    void showShareRefusal(const QString &informativeText);
    // Writes the share text to a file; false (and the alert) when it could not be written.
    bool saveNoteText(const QUuid &noteID, const QString &path);
    // "Send to Phone": the saved number, or one asked for and saved; then the number and the
    // text are shown for a last confirmation before anything is sent.
    void sendNoteToPhone(const QUuid &noteID) override;
    void promptForPhoneNumber(const QString &text);
    void confirmAndSendToPhone(const QString &text, const QString &number);
    void sendTextToPhone(const QString &text, const QString &number);

    // Exporting one note (windows/export: NoteWindowManager+ExportFront.cpp, +ExportPanel.cpp,
    // +ExportAlerts.cpp, +ExportCopy.cpp, +ExportAttachments.cpp, +NoteTextCopy.cpp, +ExportPDF.cpp,
    // +ExportPNG.cpp, +ExportPreflight.cpp; windows/export/markdown and windows/export/shareable).
    // The library's "Export As…": the lock guard, an export-only window for a closed note, then
    // the format menu at the pointer.
    void exportFromLibrary(const QUuid &noteID);
    // Pops the menu up at the pointer; it deletes itself once closed.
    QMenu *showExportFormatMenu(const QUuid &noteID);
    QMenu *makeExportFormatMenu(const QUuid &noteID, QWidget *parent = nullptr);
    void handleLibraryExportItem(const QAction *item);
    void exportNoteInFormat(const QUuid &noteID, LibraryExportFormat format);
    // The per-note entries: guards, then the folder panel, then the writer.
    void exportPDF(const QUuid &noteID);
    void exportPNG(const QUuid &noteID);
    void exportMarkdown(const QUuid &noteID);
    // The note's window with its editor loaded and laid out, or none.
    NoteWindow *exportWindow(const QUuid &noteID);
    // The base name of the exported files: the trimmed title, else the numbered display title
    // of the redacted text, made safe for a file name.
    QString defaultExportName(const NoteRecord &record);
    void showExportFailedAlert(const QString &informativeText);
    // Closes a window opened only for exporting, once no export of the note is pending.
    void closeExportOnlyWindow(const QUuid &noteID);
    // The deferred notice about attachments that could not be copied; one per note at a time.
    void reportMissingAttachments(qint64 count, const QUuid &noteID);
    // The record an export works from: objects whose markers lie in redacted text dropped,
    // reminder anchor previews cleared.
    NoteRecord exportCopyWithoutBlackout(const NoteRecord &record,
                                         const AttributedText &text) const;
    // The copy's attachment files written into `folder` under names unique in the export; with
    // no folder only the names are planned.
    ExportedAttachments exportAttachmentFiles(const NoteRecord &exportCopy,
                                              const std::optional<QString> &folder);
    // "Copy as Markdown" and "Copy as Text": the producer's text, when it holds more than white
    // space, as the one plain-text entry of the clipboard; a failure goes to `onFailure`, else
    // to its alert.
    void copyNoteTextToPasteboard(
        QClipboard &clipboard, const std::function<void(NoteCopyFailure)> &onFailure,
        const std::function<std::expected<QString, NoteCopyFailure>()> &producer);
    // The writers, each ending in its own alert on failure. PDF: the note's live text view as
    // paged PDF in a new folder of its own inside `folder`; PNG: one picture in `folder`. Both
    // call `finished` once they are over, after the one wait for the video posters, whatever
    // happened.
    void exportNoteAsPDFInto(const QUuid &noteID, const QString &folder,
                             std::function<void()> finished = {});
    void exportNoteAsPNGInto(const QUuid &noteID, const QString &folder,
                             std::function<void()> finished = {});
    // Their common first step: the note's edits committed and its live text view; null once the
    // failure has been shown.
    MirvoTextView *exportPreflightTextView(const QUuid &noteID);
    // Notes whose window was opened only to be exported, and how many exports of each note wait
    // on their folder panel or writer.
    QSet<QUuid> exportOnlyNoteIDs;
    QHash<QUuid, int> pendingExportCounts;
    static constexpr double exportMenuDelaySeconds = 0.2;
    // Runs the writer on the chosen folder and calls `finished` when it is done.
    using FolderExportRun =
        std::function<void(const QString &folder, std::function<void()> finished)>;
    void exportWithFolderPanel(const QUuid &noteID, FolderExportRun run);
    void presentExportPanel(QFileDialog &panel, NoteWindow &noteWindow);
    void finishPendingExport(const QUuid &noteID);

    // The welcome picker and its outcome (NoteWindowManager+WelcomeOutcome.cpp).
    static constexpr int welcomeNoteRevealMs = 340;
    static constexpr double tourStartDelaySeconds = 0.4;
    void presentWelcomePicker() override;
    bool isWelcomePickerOpen() const { return m_welcomePickerOpen; }
    void startOnboardingTour() override;
    void previewWelcomeTheme(WelcomeThemeChoice theme);
    void previewWelcomeCloseButton(CloseButtonXStyle style, bool onRight);
    void confirmWelcomeSetup(const WelcomeSetupChoices &choices, bool skipTour);
    void restampWelcomeNote(const QUuid &noteID);

    // The welcome note (NoteWindowManager+WelcomeNote.cpp): "Welcome" / "Welcome to Mirvo."
    // in bold on yellow. Creating it records it as the tour's note and as the one whose text
    // colour follows the theme; its window is left to the caller.
    QUuid createWelcomeNote();
    // The greeting and its bold rich text, coloured for the note and the current theme.
    void writeWelcomeText(NoteRecord &record) const;
    // Once the tour ends or is skipped, an untouched greeting goes: the user keeps a blank
    // note. Runs once per welcome note.
    void clearUntouchedWelcomeNote();
    // Unlocked, unsealed, and its text (and the editor's, when given) still the greeting.
    static bool isPristineWelcomeNote(const NoteRecord &record,
                                      const std::optional<QString> &editorText);
    // Nothing about the note differs from how it was created; the sync pull asks.
    static bool isUntouchedWelcomeNote(const NoteRecord &record);
    std::optional<QUuid> deferredWelcomeNoteID;
    std::optional<QUuid> welcomeNoteIDForThemeRestamp;
    std::optional<QUuid> onboardingWelcomeNoteID;

    // Replaying the first run (NoteWindowManager+Tour.cpp): ends a running tour, fades the
    // visible notes out and closes them, then a fresh welcome note and the picker.
    static constexpr int tourReplayFadeMs = 300;
    static constexpr double welcomeReopenDelaySeconds = 0.15;
    void replayOnboardingTour();
    // Whether the running tour asks the user to open this note's settings.
    bool tourPointsAtSettingsOf(const QUuid &noteID) const;
    // Whether the running tour is about this note.
    bool isTourTargetNote(const QUuid &noteID) const;
    // Whether the running tour points at this note's collapse chip (its Spring bubbles step).
    bool isSpringBubblesStepTarget(const QUuid &noteID) const;
    // The user collapsed the note into a bubble with its title's collapse chip.
    void noteCollapsedByUser(const QUuid &noteID);
    void resetForOnboardingTour();

    // What the tour asks of the windows (windows/services/NoteWindowManager+OnboardingTourServices.cpp).
    QObject *tourServicesLifetime() override { return this; }
    QWidget *tourNoteWindow(const QUuid &noteID) const override;
    double tourNoteWindowAlpha(const QUuid &noteID) const override;
    bool tourNoteWindowIsOnActiveDesktop(const QUuid &noteID) const override;
    QList<QUuid> openNotesByLastViewed() override;
    std::optional<QUuid> firstStoredNote() const override;
    bool openTourNoteWindow(const QUuid &noteID) override;
    void bringTourNoteForward(const QUuid &noteID) override;
    bool noteIsBubble(const QUuid &noteID) const override;
    void expandTourNoteBubble(const QUuid &noteID) override;
    void prepareSpringForTour() override;
    void collapseTourNoteToBubble(const QUuid &noteID) override;
    void dockTourNoteBubble(const QUuid &noteID, std::function<void()> done) override;
    void endSpringTourPreparation() override;
    void lendSpringToTour(const QUuid &noteID) override;
    void takeSpringBackFromTour() override;
    bool tourSpringExists() const override;
    bool prepareTourSpringMouseover(std::function<void()> ready) override;
    std::optional<SpringTourAnchor>
    tourSpringAnchor(const Point &near, const std::optional<Rect> &rememberedHint) const override;
    void endTourSpringMouseover(bool turnRevealOff) override;
    bool attachTourFanToSpring() override;
    void detachTourFanFromSpring() override;
    void setTourFanBubbleEmphasis(bool wanted) override;
    bool hasContextPopover(const QUuid &noteID) const override;
    std::optional<Rect> tourContextPopoverFrame(const QUuid &noteID) const override;
    void closeTourContextPopover(const QUuid &noteID, std::function<void()> then) override;
    bool peekHideIsPending(const QUuid &noteID) const override;
    void peekTourNote(const QUuid &noteID) override;
    bool tourFullPictureIsOpen() const override { return isFullPictureShown(); }
    void openTourFullPicture() override { presentOnboardingFullPicture(); }
    std::optional<Rect> tourFullPictureFrame() const override;
    std::optional<Rect> tourFullPicturePanelFrame() const override;
    void observeTourFullPictureFrame(std::function<void()> moved) override;
    void makeTourFullPictureKey() override;
    void requestTourFanLayout() override;
    bool hideTourFullPicture(double seconds, std::function<void()> done) override;
    void closeTourDemoNotes() override { closeOnboardingDemoNotes(); }
    void openTrayMenu() override;
    void openTourPreferences(std::optional<PrefsTab> tab) override;
    void closeTrayMenu() override;
    bool springEnabled() const override;
    bool chromeBadgesOnLeft() const override;
    void markOnboardingSeen() override;
    void onboardingTourDidChange() override { Q_EMIT onboardingTourChanged(); }
    bool tourTakesInsertAction(const QUuid &noteID) override;
    void insertGridMoved(const QUuid &noteID, double midYFromTop) override;

    // Opens the preferences window (the app shell sets it, over openPreferences); every opener
    // of the window calls it, those on a tab after setPendingPreferencesTab.
    std::function<void()> openPreferencesAction;

    // Voice memos (windows/voice/). At most one recording at a time, into one note; when it
    // ends, its file moves into the note's attachments as an audio object, or the user decides
    // where it goes. A recording stops by itself 3 hours after it started unless extended.
    static constexpr double voiceRecordingCapSeconds = 10'800;
    static constexpr double voiceRecordingExtensionSeconds = 3'600;
    // Nothing while a recording is active, for whichever note.
    void startVoiceRecording(const QUuid &noteID);
    // Saves what was recorded into its note.
    void stopVoiceRecording() override;
    // The audio is discarded.
    void cancelVoiceRecording();
    void extendVoiceRecording();
    // What closes, locks, archives or deletes a note calls first, and the quit.
    void stopVoiceCaptureIfTargeting(const QUuid &noteID) override;
    void stopAllVoiceCapture();
    // Dictation (windows/voice/NoteDictation.h).
    std::optional<QUuid> dictatingNoteID() const override;
    QMetaObject::Connection observeDictation(QObject *receiver,
                                             std::function<void()> changed) override;
    void stopDictationFromCard() override { stopDictation(); }
    bool isDictationAvailable() const override;
    void startDictation(const QUuid &noteID) override;
    void stopDictation() override;
    // The note being recorded into, from the request on; none once the recording ended.
    std::optional<QUuid> activeRecordingNoteID() const override;
    // When the recording stops by itself; none while the recorder starts and when idle.
    std::optional<Date> voiceRecordingEndsAt() const override;
    // The context panel's row: "Record Audio", or "Stop Recording" for the note recorded into.
    QString voiceRecordingCommandTitle(const QUuid &noteID) const;
    void toggleVoiceRecording(const QUuid &noteID) override;
    void handleVoiceRecorderUnexpectedStop(const QUuid &requestID, const VoiceRecorderStop &stop);
    // Puts the recording into the note, or says why not and asks whether to keep it elsewhere.
    void saveVoiceMemo(const QString &path, const QUuid &noteID);
    QString voiceMemoFileName() const;
    // 0 when the file cannot be read or is empty.
    static qint64 voiceMemoFileSize(const QString &path);
    // Asks, again after every answer, until the file was saved elsewhere, deleted or is gone.
    void offerToKeepVoiceMemo(const QString &path, const QString &suggestedName,
                              const QString &title, const QString &message);
    // The recorder (the voice module's by default) and the memo transcriber (the speech
    // module's over ffmpeg by default); tests lend their own.
    void setVoiceRecorder(std::unique_ptr<VoiceRecorder> recorder);
    using VoiceMemoTranscriber =
        std::function<void(const QString &path, SpeechTranscriptionService::FileAnswer answer)>;
    void setVoiceMemoTranscriber(VoiceMemoTranscriber transcriber);
    // Where "Save As…" puts a memo, none when cancelled; a file dialog when empty.
    std::function<std::optional<QString>(const QString &suggestedName)> voiceMemoSavePanel;
    // Memos nobody could be asked about at the end of the process wait here for the next
    // launch, which offers them (offerRescuedVoiceMemos). Empty: they stay where they were.
    QString voiceMemoRescueFolder;
    void offerRescuedVoiceMemos();


    // the sync baselines were all saved; every step runs even after one failed.
    bool flushAllEditors(bool endEditing) override;
    // Editors that live outside the note text views (inline checklist and tally editors,
    // table cells, code-block viewers, titles) join the flush here, in order.
    EditorCommitList &editorCommits() { return *m_editorCommits; }
    // Only the open notes' text and checklists reach their records; nothing is written.
    void syncOpenNoteContents();
    // Everything typed into the note's window reaches its record (viewers, objects, titles,
    // text, inline lists) before anything reads the note for the user: false, and nothing
    // flushed, while an input method composes anywhere in the window; false too when the
    // text could not be written or an editor still holds an edit back.
    bool commitPendingEdits(const QUuid &noteID) override;
    // The text-only flush: the note's text view into its record when it changed since last
    // written. True when there was nothing to write or the write succeeded.
    bool flushEditorContent(const QUuid &noteID) override;
    // The overview's quick jot is saved first: one that cannot be saved refuses the quit.
    std::expected<void, FlushFailure> flushForQuit() override;
    // The text of the quick jot typed in the open overview and not saved yet, for an emergency
    // copy.
    std::optional<QString> pendingFanQuickJotText() const;
    // Applies the glue the open popovers hold, then closes them.
    void settleOpenPopoversForQuit();
    // Both record the launch visibility; the second writes the same state again.
    void quitApproved() override;
    void willTerminate() override;

    // Window bookkeeping (NoteWindowManager+Bookkeeping.cpp). The inline checklists and code
    // blocks of the note's text view reach its record when they differ from it. The readers
    // are installed by the inline controllers; a text view without one holds none of its kind.
    // The code blocks' reader gives none for a text view that was never handed a list.
    std::function<QList<InlineChecklist>(const MirvoTextView &)> readInlineChecklists;
    std::function<std::optional<QList<CodeSnippet>>(const MirvoTextView &)> readCodeBlocks;
    void syncChecklists(const QUuid &noteID);
    void syncCodeBlocks(const QUuid &noteID);
    // Once no window of the program is active, a note glued to the desktop goes back behind
    // the other windows, unless it lives on another desktop.
    void reburyDesktopNote(const QUuid &noteID);
    // On the next turn: activates the program and brings the windows forward, in order.
    void refrontWindows(const QList<QPointer<QWidget>> &windows);

    // Marks a window (a note's context popover or reminder panel) whose activation leaves the
    // note it belongs to as it was.
    static constexpr auto contextMenuPanelProperty = "mirvoContextMenuPanel";
    // Called by a note window that stopped being the active window: the note loses its caret
    // and its object selection, and a desktop-glued note is sent back (+ResignKey.cpp).
    void noteWindowDidResignKey(const QUuid &noteID);

    // Store hooks (NoteWindowManager+StoreHooks.cpp): the folder signals below, and the record
    // change made when a note is collapsed or expanded.
    static void collapseRecordMutation(NoteRecord &record, const std::optional<Rect> &frame,
                                       bool collapsed);

    // Per-note state the note views read from here (NoteWindowManager+ObservedState.cpp).
    // Assigning through a setter makes every note whose state changed re-read it.
    void setCollapsedNoteIDs(const QSet<QUuid> &noteIDs);
    void setUnlockedNoteIDs(const QSet<QUuid> &noteIDs) override;
    const QSet<QUuid> &notesHiddenForFullPicture() const { return m_notesHiddenForFullPicture; }
    void setNotesHiddenForFullPicture(const QSet<QUuid> &noteIDs);
    std::optional<QUuid> dropGlowSuppressedRadioNoteID() const override
    {
        return m_dropGlowSuppressedRadioNoteID;
    }
    void setDropGlowSuppressedRadioNoteID(const std::optional<QUuid> &noteID) override;
    std::optional<QUuid> radioSuppressedForCloseNoteID() const override
    {
        return m_radioSuppressedForCloseNoteID;
    }
    void setRadioSuppressedForCloseNoteID(const std::optional<QUuid> &noteID) override;
    std::optional<QUuid> draggingNoteID() const { return m_draggingNoteID; }
    void setDraggingNoteID(const std::optional<QUuid> &noteID);
    bool isDesktopDragActive() const { return m_draggingNoteID.has_value(); }
    bool isNoteOrStackDragging() const override;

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
    void applyShortcutPreferences() override;
    void applyMenuBarPresence();
    void syncDarkModeWithSystem();
    void setDarkMode(bool dark);
    static constexpr int darkModeTransitionMs = 700;
    // The program's icon in the chosen note colour, and whether the ordinary windows show in
    // the taskbar (NoteWindowManager+DockIcon.cpp).
    void applyDockIconVisibility();
    void refreshDockIcon();

    // Global shortcut actions (NoteWindowManager+ShortcutActions.cpp).
    void toggleFullPictureFromShortcut();
    void stackVisibleNotesFromShortcut();
    // The screen an arranging command acts on (NoteWindowManager+ArrangeTarget.cpp): the key
    // window's when it is on the desktop in view, else the one under the pointer.
    std::optional<ScreenInfo> arrangeTargetScreen() const override;
    // The note windows shown on that display's part of the desktop in view and not faded out,
    // the most recently viewed first.
    QList<std::pair<QUuid, NoteWindow *>> visibleWindowsOnScreen(const ScreenInfo &screen) const;
    // Stacking a screen's notes, through the stacks
    // (services/NoteWindowManager+StackingServices.cpp).
    bool canStackVisibleNotes() const override;
    void stackVisibleNotes() override;
    QList<QUuid> visibleNoteIDsOnScreen(const ScreenInfo &screen) const override;
    // Visible, not faded out and on the desktop in view (NoteWindowManager+ArrangeTarget.cpp).
    bool isNoteWindowShownOnActiveDesktop(const QUuid &noteID) const override;
    void closeEveryContextPopover(bool evenHeldOpen) override;
    // Alt+F alone as the Full Picture shortcut is served only while the program is in front;
    // any other shortcut goes to the global keys and removes the monitor.
    void installAppLocalFullPictureMonitor(const CapturedShortcut &fullPictureShortcut);
    bool hasAppLocalFullPictureMonitor() const;
    JotDoubleTapMonitor &modifierDoubleTapMonitor() const { return *m_modifierDoubleTapMonitor; }
    JotDoubleTapMonitor &jotDoubleTapMonitor() const { return *m_jotDoubleTapMonitor; }

    // The preferences window (NoteWindowManager+PreferencesWindow.cpp), made by the program
    // through `openWindow`, which may build it now or later. It is shown on the screen under
    // the pointer, on the desktop in view, not resizable, fading in.
    static constexpr double preferencesPlacementDelaySeconds = 0.02;
    static constexpr double preferencesObserverExpirySeconds = 2.0;
    static constexpr int preferencesFadeInMs = 280;
    void openPreferences(const std::function<void()> &openWindow);
    static bool isPreferencesWindow(const QWidget &window);

    // The last viewed note (NoteWindowManager+LastUsed.cpp), kept across launches under
    // lastUsedNoteKey and resolved against the notes that exist.
    void recordLastViewed(const QUuid &noteID) override;
    // After a note window was shown.
    void noteDidShow(const QUuid &noteID) override;
    // Every key pressed in a note window; the note becomes the last viewed.
    void noteWindowReceivedKeyDown(const QUuid &noteID);

    // The note's context popover (windows/context/ContextPopoverPresenter): a panel beside the
    // note that follows it, on the note's level and desktops; at most one is open. `anchorX`,
    // in the anchor view, picks the side tried first; an open popover is closed instead.
    void presentContextPopover(const QUuid &noteID, QWidget &anchorView, bool showsNoteInfo,
                               double anchorX);
    // Anchored at the middle of the note, so the right side comes first.
    void presentContextPopoverCentered(const QUuid &noteID, bool showsNoteInfo);
    // Anchored below a view of the note (its gear), else on the side of its badges.
    void presentContextPopoverFromView(const QUuid &noteID, QWidget *sourceView);
    // Opens the popover on its Note Info face once the note's window, being opened, is shown
    // and settled; given up after 2 s, or 20 s while the note waits to be unlocked.
    void presentNoteInfoWhenReady(const QUuid &noteID);
    // Every feature closes the note's popover through here before it acts on the note. Unless
    // forced, a sheet or folder prompt on the note keeps it (the completion never runs) and a
    // tour step about it keeps it (the completion runs at once). The completion runs once the
    // panel has faded out.
    void closeContextPopover(const QUuid &noteID, bool force = false, bool animated = true,
                             const std::function<void()> &completion = {}) override;
    // What keeps an open popover against clicks and Escape: a modal window, a sheet or the
    // folder prompt of its note, or a tour step about the popover.
    bool contextPopoverIsHeldOpen(const QUuid &noteID) const;
    bool hasAttachedSheet(const QUuid &noteID) const;
    bool isFolderPromptOpen(const QUuid &noteID) const;
    bool tourStepHoldsContextPopover() const;
    // Fills the panel with the popover's content from the shell.
    void fillContextPanel(ContextMenuPanel &panel, const QUuid &noteID, bool opensNoteInfo);
    // NotePopoverHost (NoteWindowManager+ContextPanel.cpp).
    NotePopoverHostChanges &popoverChanges() const override { return *m_popoverChanges; }
    bool offers(NotePopoverHost::Operation operation) const override;
    std::optional<bool> pendingGlue(const QUuid &noteID) const override;
    bool isNoteUnlocked(const QUuid &noteID) const override;
    std::optional<Rect> noteWindowFrame(const QUuid &noteID) const override;
    void moveNoteWindow(const QUuid &noteID, Point origin) override;
    void closePopover(const QUuid &noteID, const std::function<void()> &then) override;
    std::optional<StackWindowFlags> stackWindowFlags(const QUuid &noteID) const override;
    QString selectedText(const QUuid &noteID) const override;
    bool selectionTouchesRedaction(const QUuid &noteID) const override;
    void lockOrUnlock(const QUuid &noteID) override;
    // NotePopoverHost: header and quick actions (windows/context/+PopoverHeader.cpp).
    bool isRecordingInto(const QUuid &noteID) const override;
    bool isDictatingInto(const QUuid &noteID) const override;
    void storeTypedTitle(const QUuid &noteID, const QString &title) override;
    void storeFinishedTitle(const QUuid &noteID, const QString &title) override;
    void setFavoriteFromPopover(const QUuid &noteID, bool favorite) override;
    void newFolderFromPopover(const QUuid &noteID) override;
    void newNoteFromPopover(const QUuid &noteID) override;
    void setPendingGlue(const QUuid &noteID, bool glued) override;
    void removePendingGlue(const QUuid &noteID) override;
    void setMembersShowOnAllSpaces(const QUuid &noteID, bool value) override;
    void setNoteShowsOnAllSpaces(const QUuid &noteID, bool value) override;
    void redactSelection(const QUuid &noteID) override;
    void removeRedactionFromSelection(const QUuid &noteID) override;
    void exportNoteAsPDF(const QUuid &noteID) override;
    void exportNoteAsMarkdown(const QUuid &noteID) override;
    void exportNoteAsPNG(const QUuid &noteID) override;
    void copyNoteAsMarkdown(const QUuid &noteID) override;
    void copyNoteAsText(const QUuid &noteID) override;
    bool requestDeleteNote(const QUuid &noteID) override;
    void closeNote(const QUuid &noteID) override;
    void openLibrary(const QUuid &noteID) override;
    void openSettings(const QUuid &noteID) override;
    // The popover's Note Info face (context/NoteWindowManager+PopoverNoteInfo.cpp).
    void revealObjectInNote(const QUuid &noteID, const QUuid &objectID) override;
    void revealAttachmentFile(const QUuid &noteID, const QString &path) override;
    void previewAttachmentFiles(const QUuid &noteID, const QStringList &files,
                                int startIndex) override;
    void openReminderPanel(const QUuid &noteID) override;
    void openLinkedNote(const QUuid &noteID, const QUuid &targetNoteID) override;
    // NotePopoverHost, colour row (windows/context/NoteWindowManager+PopoverColour.cpp);
    // setNoteColor is with the colours below.
    std::optional<QUuid> selectedShapeID(const QUuid &noteID) const override;
    void setShapeColor(const QUuid &noteID, const QUuid &shapeID,
                       const std::optional<QString> &hex, bool recordsUndo) override;
    // The popover's insert menus (windows/context/NoteWindowManager+PopoverInsertMenus.cpp).
    void showEmojiPicker(const QUuid &noteID) override;
    void closePopoverAfterInsert(const QUuid &noteID) override;
    // The popover's insert grid (windows/context/NoteWindowManager+PopoverInsertGrid.cpp).
    int lastInsertCarouselPage() const override { return m_lastInsertCarouselPage; }
    void setLastInsertCarouselPage(int page) override { m_lastInsertCarouselPage = page; }
    void showEmbedNotePicker(const QUuid &noteID, const Rect &anchor) override;
    void applyListStyle(const QUuid &noteID,
                        std::optional<NoteListPrefix::RowKind::Type> style) override;
    // The popover's opacity and font section (windows/context/NoteWindowManager+PopoverFormat.cpp).
    void commitNoteOpacity(const QUuid &noteID, double opacity) override;
    void commitTextOpacity(const QUuid &noteID, double opacity) override;
    void setTextOpacityLinked(const QUuid &noteID, bool linked) override;
    void changeNoteFont(const QUuid &noteID, const NoteFontChoice &choice) override;
    void setNoteTextSize(const QUuid &noteID, double size) override;
    void previewNoteTextSize(const QUuid &noteID, double size) override;
    void toggleNoteTextStyle(const QUuid &noteID, TextStyle style) override;
    void applyNoteHeading(const QUuid &noteID, std::optional<int> level) override;
    void applyNoteSelectionSize(const QUuid &noteID, double points) override;
    std::optional<HeadingState> noteHeadingState(const QUuid &noteID) const override;
    void holdGIFAnimations(bool held) override;
    // What each open popover's monitors need removed at its close.
    QHash<QUuid, std::function<void()>> contextPopoverCleanup;
    // "Glue to Desktop" chosen in the popover, applied once it has closed.
    QHash<QUuid, bool> pendingGlueState;
    void applyPendingGlueState(const QUuid &noteID, bool glued);
    // Writes the note's pending glue now and drops it; nothing is written when it equals what
    // the stack or the record holds. The popover's close and the quit both come here.
    void applyPendingGlueNow(const QUuid &noteID);
    OnboardingTour &tour() const { return onboardingTour(); }

    // What a note's resize corner asks of the manager (NoteWindowManager+ResizeCorner.cpp):
    // the windows visible on the desktop in view, and telling the tour a note was resized.
    int activeSpaceVisibleWindowCount() const override;
    void noteDidResizeFromCorner();
    // The visible frame of the screen a frame mostly lies on, else the main one's.
    Rect visibleFrameOf(const Rect &frame) const;

    // The title badges' commands (NoteWindowManager+TitleBadges.cpp). Unfavouring and
    // silencing are store updates that the stored record decides; the others go to the
    // reminders and locked-notes features.
    void performTitleBadgeAction(const QUuid &noteID, TitleBadgeAction action);
    void setRemindersEnabled(const QUuid &noteID, bool enabled,
                             const std::function<bool(const NoteReminder &)> &filter);
    // Whether a reminder panel exists to open; without one no menu offers "Set Reminder…".
    bool offersReminderPanel() const override
    {
        return m_shell.titleBadgeServices != nullptr || bool(m_shell.reminderPanelContent);
    }
    // The note's reminder panel for the whole note, through the title badges' services when
    // the shell lends them; false when there is no panel to open.
    bool requestReminderPanel(const QUuid &noteID);
    // The reminder panel (windows/reminderpanel/): at most one per note, beside its window,
    // for the whole note or one anchor, optionally editing one reminder or starting from a
    // draft. A request while the note's panel shows closes it; one for the same anchor within
    // 0.35 s of a close is the click that closed it and opens nothing. An object that already
    // has a reminder opens the panel for the whole note.
    void showReminderPanel(const QUuid &noteID,
                           const std::optional<ReminderAnchorContext> &anchorContext = std::nullopt,
                           const std::optional<ReminderDraft> &draft = std::nullopt,
                           const std::optional<QUuid> &editingReminderID = std::nullopt,
                           bool isHandoff = false);
    // Closes it fading; Escape hands the keyboard back to the note's text.
    void closeReminderPanel(const QUuid &noteID, bool restoreFocus) override;
    void showAnchoredReminderPanel(const QUuid &noteID,
                                   const ReminderAnchorContext &context) override
    {
        showReminderPanel(noteID, context);
    }
    bool anchorHasReminder(const std::optional<ReminderAnchorContext> &context,
                           const QUuid &noteID) const;
    // What the panel asks of the notes (NoteWindowManager+ReminderPanelServices.cpp).
    QList<NoteReminder> noteReminders(const QUuid &noteID) const override;
    JotBarAccentPalette reminderPanelPalette(const QUuid &noteID) const override;
    void addPanelReminder(const QUuid &noteID, const NoteReminder &reminder,
                          const std::optional<TextRange> &pendingRange) override;
    bool updatePanelReminder(const QUuid &noteID, const QUuid &reminderID, Date fireDate,
                             const std::optional<NoteReminderRecurrence> &recurrence,
                             ReminderSound sound) override
    {
        return updateReminderSchedule(noteID, reminderID, fireDate, recurrence, sound);
    }
    void setPanelRemindersEnabled(const QUuid &noteID, const std::optional<QUuid> &reminderID,
                                  bool enabled) override;
    void previewReminderSound(ReminderSound sound) override;
    bool isAudioOnlyVideo(const QUuid &noteID, const QUuid &videoID) const override;
    // Makes the note a favourite or not, when it is not so already; a note made one with
    // `animate` has its open window brought forward.
    void setPinned(const QUuid &noteID, bool pinned, bool animate);
    QHash<QUuid, QPointer<ContextMenuPanel>> contextPopovers;
    // Where the popover of a note's keyword pill stands, while one is open.
    QHash<QUuid, Rect> keywordPopoverFrames;
    // The notes with a reminder panel open (the slash reminder dropdown while it shows), by
    // note: like an open popover, it keeps the note's editor and window.
    QHash<QUuid, QPointer<ContextMenuPanel>> reminderPanels;
    QHash<QUuid, ReminderAnchor> reminderPanelOpenAnchor;
    QHash<QUuid, std::pair<std::optional<ReminderAnchor>, Clock::Instant>>
        reminderPanelToggleGuard;
    QHash<QUuid, std::function<void()>> reminderPanelCleanup;
    // The application reset: every panel goes at once with its monitors, no fade.
    void dropAllReminderPanels();
    // Ctrl+Shift+F in a note (NoteWindowManager+CodeBlockSearch.cpp): closes the note's panel
    // and opens the search of its code blocks, which the code-block feature gives; until then
    // nothing opens.
    std::function<void(MirvoTextView &)> openCodeBlockSearch;
    void showCodeBlockSearch(const QUuid &noteID) override;
    void restoreLastViewedAtLaunch();
    std::optional<QUuid> resolveLastViewedNoteID();
    std::optional<QUuid> lastUsedNoteID() override { return resolveLastViewedNoteID(); }
    void forgetLastViewed();
    QList<LastUsedNoteResolver::Candidate> lastUsedCandidates();
    void writeLastUsedNoteID(const std::optional<QUuid> &noteID);
    // The most recently viewed note with a window on the named screen, else the last viewed
    // note anywhere; the second makes a first note when the store has none.
    std::optional<QUuid> lastViewedNoteOnScreen(const QString &screenName);
    std::optional<QUuid> noteForPeekOnScreen(const QString &screenName);

    // Titles (windows/manager/TitleCommits.h).
    void commitTitle(const QUuid &noteID) override;
    void restoreTitle(const QUuid &noteID, const QString &title) override;
    bool hasPendingTitleCommit(const QUuid &noteID) const override;

    // Colours (NoteWindowManager+Colors.cpp). With an undo history, colouring several notes is
    // one "Color" step on it.
    void applyNoteColor(const QList<QUuid> &noteIDs, StickyColor color, NoteUndo *undo);
    void setNoteColor(const QUuid &noteID, StickyColor color) override;
    void resetNoteTextColor(const QUuid &noteID) override;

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
    void resetDefaultTextColor();

    // Font and text size (NoteWindowManager+Fonts.cpp); undone in the note's open editor.
    void changeFont(const QUuid &noteID, const NoteFontChoice &choice);
    void applyFont(const QUuid &noteID, const NoteFontChoice &choice, const QList<FontRun> &runs);
    void setTextSize(const QUuid &noteID, double size);
    void previewTextSize(const QUuid &noteID, double size);

    // Archiving (src/windows/archive/): a note becomes a readable text file in the data
    // folder's "Archives", with copies of its files beside it, and leaves the desktop and the
    // store only when that archive is complete and the note did not change meanwhile.
    // False when it did not start: the note is gone, already being archived, or locked and not
    // unlocked (the user is told), its edits could not be committed or the archive could not
    // begin. An unlocked locked note is asked about once more; `laterAnswer` hears the outcome.
    bool archiveNote(const QUuid &noteID, std::function<void(bool)> laterAnswer) override;
    // With a completion: true once the work is handed to the archive queue (the completion
    // gets the archive's result later), false when it never started (the completion already
    // got false). Without one: the archive's own result, made at once.
    bool archiveNotes(const QList<NoteRecord> &records, std::function<void(bool)> completion);
    QString archivesFolder() const;
    // Each made when missing, then shown in the file manager.
    void openArchivesFolder();
    void openAttachmentsFolder();
    // The file manager, with the archive folder selected in its parent.
    void revealArchivesFolder();
    // The once-per-launch clutter suggestions, made on first use.
    SmartSuggestionsCoordinator &smartSuggestions();
    // Assembles every archive whose files are still being made; the quit path waits on it.
    void finishArchivesUnderWay();
    // The record's rich text, read from the store's copy of the note when the record carries
    // none; none when neither holds any.
    std::optional<AttributedText> noteRichText(const NoteRecord &record);
    QSet<QUuid> archivingNoteIDs;
    // Note previews (windows/previews/NoteWindowManager+Previews.cpp). previewBody is the one
    // entry every card asks: the in-memory cache, else the copy stored in the record, else a
    // rebuild that is cached and (for a note that is not locked) stored.
    NotePreviewPair previewBody(const NoteRecord &record);
    NotePreviewPair previewFromLiveText(const AttributedText &liveText, const NoteRecord &record);
    bool previewNeedsRefresh(const NoteRecord &record) const;
    // Writes the stored copy unless it already holds exactly this; never content.
    void persistStoredPreview(const QUuid &id, const Date &stamp, const NotePreviewPair &preview);
    NotePreviewCache &fullPicturePreviewCache() const override { return *m_previewCache; }
    // (+PreviewWarmUp.cpp) Rebuilds the previews that need it, in slices of at most
    // previewSliceSeconds on the main loop, while shouldContinue holds; completion runs after
    // the last note.
    static constexpr double previewSliceSeconds = 0.008;
    void warmPreviews(QList<QUuid> noteIDs, qsizetype start, std::function<bool()> shouldContinue,
                      std::function<void()> completion = {});
    void warmPreviewsAtLaunch();
    // (+FanFullPreview.cpp) The whole body of a note for the fan's focused card; none for a
    // missing note or a locked one not unlocked.
    std::optional<FanFullPreview> fanFullPreview(const QUuid &noteID);
    // (+PreviewsPlacement.cpp) Each object preview's paragraph of the card text: measured in
    // the note's open text view when it holds the same paragraphs, else estimated by laying the
    // text out at the note's width around the objects. Unchanged for a locked note not
    // unlocked, an empty text or a note too narrow to lay out. Without `bodyText` the card's
    // preview body is used.
    QList<StructuredCardPreview> placeObjectPreviews(QList<StructuredCardPreview> previews,
                                                     const NoteRecord &record,
                                                     const std::optional<QString> &bodyText);
    // The card text broken where the open note's layout starts each object's line; unchanged
    // without an open window holding exactly `body`.
    LivePreviewBreaks::Layout livePreviewLayout(QList<StructuredCardPreview> previews, QString body,
                                                std::optional<AttributedText> attributed,
                                                const NoteRecord &record);
    // (+PreviewsChips.cpp) One chip per floating object of the note (shapes and dividers have
    // none), in a fixed kind order; those past the sixteenth are counted as extra.
    // Pass one cache for the files of a whole preview.
    FloaterThumbs floaterThumbs(const NoteRecord &record, const QSet<QUuid> &excludedObjectIDs,
                                FileExistenceCache *existence = nullptr);
    // (+PreviewsStructured.cpp) The minis of the note's floating objects from top to bottom
    // (equal tops in kind order), placed in the card text: at most 12 objects and 12 dividers
    // unless unlimited. Without `bodyText` the card's preview body is used for placing.
    QList<StructuredCardPreview> structuredPreviews(const NoteRecord &record, bool unlimited,
                                                    const std::optional<QString> &bodyText,
                                                    FileExistenceCache *existence = nullptr);
    // (+NotePreview.cpp) One note as a card, from the store's copy of its record and, while
    // its window is open and it is not hidden by its lock, its editor's unsaved text. With
    // `useStoredPreview` a stale stored body is left out (contentVersion 0) rather than rebuilt;
    // with `includeSearchText` the card carries the note's search text.
    NotePreview makeNotePreview(const NoteRecord &record, bool useStoredPreview,
                                bool includeSearchText);
    // (+PreviewList.cpp) The notes a folder filter selects, in the order the fan deals them,
    // and one card per record in the given order.
    QList<NoteRecord> fanOrderedNotes(const FolderFilter &filter);
    QList<NotePreview> notePreviews(const QList<NoteRecord> &records, bool useStoredPreview,
                                    bool includeSearchText);
    // (+PreviewsImages.cpp) The attachment file of a floating image: its own name first, then
    // the same id with each common picture extension. None when no such file exists or the data
    // folder is unavailable. Pass one cache for a whole pass over the notes.
    std::optional<QUrl> imageSidecarURL(const FloatingImage &image,
                                        FileExistenceCache *existence = nullptr) const;

    // Reminders of all notes (windows/manager/NoteWindowManager+Reminders.cpp). Removing them
    // writes every note without reminders and takes the anchors out of the open notes' text.
    bool hasEnabledReminders() const;
    void removeAllReminders();

    // What the library's Stacks pane asks
    // (windows/services/NoteWindowManager+LibraryStacksPaneServices.cpp).
    Scheduler &stacksPaneScheduler() const override { return m_scheduler; }
    LibraryStackOperations *stacksPaneOperations() override;
    std::optional<NoteRecord> stacksPaneNote(const QUuid &noteID) const override;
    std::optional<LibraryNoteTitleAndBody> stacksPaneNoteTitleAndBody(const QUuid &noteID) override;
    bool stacksPaneNotesDarkMode() const override;
    void stacksPanePromptForNewFolder(std::function<void(const QUuid &)> created) override;
    void stacksPaneAddNotesToFolder(const QList<QUuid> &noteIDs, const QUuid &folderID) override;
    NoteStore &stacksPaneStore() const override { return m_store; }

    // What the library window asks (windows/services/NoteWindowManager+LibraryServices.cpp).
    NoteStore &libraryStore() const override { return m_store; }
    Scheduler &libraryScheduler() const override { return m_scheduler; }
    RecentlyDeletedStore *libraryDeletedStore() const override { return m_shell.recentlyDeleted; }
    KeywordServices *libraryKeywordServices() const override { return m_shell.keywordServices; }
    bool libraryNoteIsStacked(const QUuid &noteID) const override;
    void libraryOpenNoteWithStack(const QUuid &noteID) override;
    void libraryOpenNoteWindow(const QUuid &noteID, const QWidget *library) override;
    void libraryOpenManyNotes(const QList<QUuid> &noteIDs) override;
    bool libraryBringNoteWindowToFront(const QUuid &noteID) override;
    bool libraryNoteIsUnlocked(const QUuid &noteID) const override;
    void libraryUnlockNote(const QUuid &noteID, const QString &reason) override;
    bool libraryScreenReaderActive() const override;
    void libraryAnnounce(const QString &text, const QWidget *window) override;
    std::optional<NoteRecord> libraryCreateNote() override;
    void libraryDeleteNotesImmediately(const QList<QUuid> &noteIDs) override;
    void libraryConfirmDeleteNote(const QUuid &noteID, std::function<void()> completion) override;
    void libraryRemoveLock(const QUuid &noteID) override;
    void libraryConfirmLockNote(const QUuid &noteID) override;
    void libraryPresentNoteInfo(const QUuid &noteID) override;
    void libraryShowReminderPanel(const QUuid &noteID) override;
    void libraryExportNote(const QUuid &noteID) override;
    void libraryArchiveNotes(const QList<QUuid> &noteIDs) override;
    void libraryNewFolderForNotes(const QList<QUuid> &noteIDs, const QString &name) override;
    bool libraryHasFavoriteNotes() const override;
    bool libraryHasEnabledReminders() const override;
    bool libraryHasEnabledReminders(const QList<QUuid> &noteIDs) const override;
    void libraryRemoveAllReminders() override;
    void libraryUnfavoriteAllNotes(QUndoStack *undo) override;
    QHash<QUuid, NotePreview> libraryNotePreviews(const QList<NoteRecord> &notes) override;
    bool libraryPreviewBodyNeedsBuild(const NoteRecord &note) const override;
    void libraryWarmPreviewBodies(const QList<QUuid> &noteIDs, std::function<bool()> shouldContinue,
                                  std::function<void()> finished) override;
    void libraryRenameNote(const QUuid &noteID, const QString &title) override;
    void libraryRevealObject(const QUuid &noteID, const QUuid &objectID) override;
    void libraryOpenCodeBlockEditor(const QUuid &noteID, const QUuid &codeBlockID) override;
    void libraryConfirmCreateStack(const QList<QUuid> &noteIDs) override;
    void libraryOpenNotesAsStack(const QList<QUuid> &noteIDs) override;
    void librarySetNotesColor(const QList<QUuid> &noteIDs, StickyColor color,
                              QUndoStack *undo) override;
    QList<SavedStackListing> librarySavedStacks() const override;
    bool libraryNoteIsInSavedStack(const QUuid &noteID) const override;
    void libraryAddNotesToSavedStack(const QList<QUuid> &noteIDs, const QUuid &stackID,
                                     QUndoStack *undo) override;
    void libraryOpenLink(const QUrl &url) override;
    void libraryOpenFolder(const QString &path) override;
    void libraryOpenFile(const QString &path) override;
    void libraryRevealFile(const QString &path) override;
    void libraryAfterFullPictureHides(std::function<void()> work) override;
    void libraryRevealArchiveFolder() override;
    DeviceOwnerAuthentication &libraryOwnerAuthentication() const override
    {
        return authentication();
    }
    FullPictureCardActions &libraryCardActions() override { return *this; }
    LibraryStacksServices &libraryStacksServices() override { return *this; }
    qsizetype librarySavedStackCount() const override;
    bool libraryDesktopDragActive() const override { return isDesktopDragActive(); }
    void libraryObserveSidebarSources(QObject *context,
                                      std::function<void(bool active)> desktopDragChanged,
                                      std::function<void()> savedStacksChanged) override;
    void libraryObserveUnlockedNotes(QObject *context, std::function<void()> changed) override;

    // The sidebar's folder menu (windows/services/NoteWindowManager+LibrarySidebarServices.cpp).
    UserDefaults &libraryUserDefaults() const override { return m_defaults; }
    void libraryOpenFolderAsStack(const QUuid &folderID) override;
    QList<QUuid> libraryFolderNoteIDs(const QUuid &folderID) override;
    void libraryApplyUniqueColors(const QList<QUuid> &noteIDs) override;
    void libraryApplySpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue) override;
    void libraryApplyPaperColor(const QList<QUuid> &noteIDs, StickyColor color) override;
    std::optional<QUuid> libraryRestoreDeletedNote(const DeletedNoteEntry &entry) override;
    void libraryPermanentlyDeleteDeletedNotes(const QList<QUuid> &entryIDs) override;
    // The library's requests (windows/services/NoteWindowManager+LibraryRequestServices.cpp).
    void libraryCommitOpenEditors() override;
    bool libraryCanOpenSettings() const override { return bool(openPreferencesAction); }
    void libraryOpenSettings() override;
    void libraryObserveRequests(
        QObject *context, std::function<void()> createNote,
        std::function<void(const std::optional<QUuid> &stackID)> savedStackFocus) override;

    bool suppressNoteKeyPromotion = false;
    QSet<QUuid> userHiddenNoteIDs;
    // Saved with the launch snapshot as its hidden stacks.
    QSet<QUuid> userHiddenStackIDs;
    // Notes whose bubble the user hid; saved with the launch snapshot while still hidden.
    QSet<QUuid> userHiddenBubbleNoteIDs;
    QSet<QUuid> collapsedNoteIDs;
    QSet<QUuid> unlockedNoteIDs;
    QHash<QUuid, Rect> pendingFullPictureSpawnFrames;
    // The Full Picture's state (src/windows/fullpicture/).
    std::optional<Clock::Instant> lastFullPictureCommandAt;
    qint64 fullPicturePresentGeneration = 0;
    std::optional<FanKeyboardLoan> fanKeyboardLoan;
    // The other program's window that held the keyboard when the loan was made.
    std::optional<quint64> fanKeyboardLenderWindow;
    // Until then a note taking the keyboard is the desktop handing it back after the overview
    // went, not the user opening it; the first such note uses it up.
    std::optional<Clock::Instant> fullPictureKeyboardReturnDeadline;
    std::optional<QUuid> fullPictureSelectionInFlightNoteID;
    ScheduledWork pendingFullPicturePreviewCacheDrop;
    QHash<QUuid, double> fullPictureHiddenAlphas;
    QHash<QUuid, StickyColor> onboardingDemoNoteColors;
    QSet<QUuid> onboardingDemoOpenedNoteIDs;
    std::optional<QUuid> lastViewedNoteID;
    const Size minimumNoteContentSize{220, 52};
    const Size maximumDefaultSpawnSize{600, 800};
    const int liveEditorBudget;

    // How many notes may keep a live editor at once, from the installed memory in GiB.
    static int liveEditorBudgetFor(double installedGiB);

    // Live editors and snapshot covers (src/windows/visibility/). A hidden or buried note window
    // may give its editor up for a still picture of it (+EditorUnload.cpp); whatever needs the
    // note's text view asks liveTextView, which builds the editor again first.
    MirvoTextView *liveTextView(const QUuid &noteID) override;
    // The text view the window holds now, none behind a snapshot cover: for writing an editor
    // back, which must not build one only to find nothing to write.
    MirvoTextView *shownTextView(const QUuid &noteID) const override;
    bool canUnloadEditor(const QUuid &noteID, NoteWindow &window, bool allowVisible);
    void unloadEditor(const QUuid &noteID, NoteWindow &window, double snapshotLimit);
    void reloadUnloadedEditor(const QUuid &noteID) override;
    static constexpr double budgetSnapshotLimit = 700;
    static constexpr double hiddenSnapshotLimit = 360;
    QSet<QUuid> editorUnloadedNoteIDs;
    // At most liveEditorBudget editors stay live; a pass after the last request unloads the
    // least recently viewed that may go (+EditorBudget.cpp).
    static constexpr double budgetPassDelaySeconds = 3;
    static constexpr double shownHiddenNotesBudgetDelaySeconds = 5;
    void scheduleLiveEditorBudgetEnforcement(double delaySeconds) override;
    void enforceLiveEditorBudget();
    ScheduledWork pendingLiveEditorBudgetEnforcement;
    // What a hidden note lets go of over time (+HiddenNoteWork.cpp): its undo history and its
    // editor after a minute, its window after ten.
    static constexpr double hiddenUndoDropSeconds = 60;
    static constexpr double hiddenEditorUnloadSeconds = 60;
    static constexpr double hiddenWindowParkSeconds = 600;
    void scheduleHiddenUndoDrop(NoteWindow &window);
    void scheduleHiddenEditorUnload(NoteWindow &window);
    void scheduleHiddenWindowPark(NoteWindow &window);
    bool canParkHiddenWindow(const QUuid &noteID, NoteWindow &window);
    void parkHiddenWindow(const QUuid &noteID);
    void parkAllHiddenWindows();
    QHash<QUuid, ScheduledWork> pendingHiddenUndoDrops;
    QHash<QUuid, ScheduledWork> pendingHiddenEditorUnloads;
    QHash<QUuid, ScheduledWork> pendingHiddenWindowParks;
    // Hidden notes whose windows were parked, in that order: Show Hidden Notes builds them again.
    QList<QUuid> parkedHiddenNoteIDs;

    // Export capture (windows/export/capture/NoteWindowManager+ExportCapture.cpp): every video
    // of the text view that is not hidden gets its still picture for the capture, one after
    // the other; `done` runs once they all have, also when the view went meanwhile.
    void prepareVideoPostersForExport(MirvoTextView &textView, std::function<void()> done);

    // Follows the desktop's palette changes for the dark-mode setting.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- Shared note import (windows/export/shareable/NoteWindowManager+ShareableImport.cpp) ---
    // Reads the shared note file at `packagePath` into new notes: the attachment files are
    // tested and copied off the main thread, one after another; `done` runs once, later, on
    // the main thread. Only the first new note is left open; the caller shows it.
    void importShareableNote(const QString &packagePath,
                             std::function<void(const ShareableImportResult &)> done);

Q_SIGNALS:
    // A window entered or left the registry.
    void windowsChanged();
    // The New Note command goes to the library window, which makes the note
    // (libraryCreateNoteNotification).
    void libraryCreateNoteRequested();
    // An alert for the shell to show; nothing here waits for the answer.
    void alertRequested(const AlertRequest &alert);
    void activeRecordingNoteIDChanged();
    void voiceRecordingEndsAtChanged();
    // A note started or stopped being dragged on the desktop.
    void desktopDragActiveChanged(bool active);
    // A note was unlocked or sealed again in this run.
    void unlockedNotesChanged();
    // For the stacks and the full picture: a folder is gone, or the folders changed (given in
    // display order, as every folder list shows them).
    void folderDeleted(const QUuid &folderID);
    void foldersChanged(const QList<NoteFolder> &foldersByName);
    void pendingPreferencesTabChanged();
    // The global shortcuts were registered again, or those another program held asked for again.
    void globalShortcutsRegistered();
    void pendingFeedbackPrefillChanged();
    void pendingFeedbackOpenChanged();
    // The tour moved to another step or note.
    void onboardingTourChanged();
    // Every note that was open at quit has its window again, and they have had a turn to show:
    // what the start-up put off runs from here.
    void launchFinished();
    // Then every one of those windows on screen has painted once (LaunchPaintWatch): the
    // services no open note needs to show start from here.
    void launchWindowsPainted();

private:
    // Burial compares levels: glued to the desktop, ordinary, floating.
    int windowLevelRank(const NoteWindow &window) const;
    bool isFullPictureShown() const;
    // Ends the note's pending hidden-note work; a pending park is left to its own test unless
    // asked.
    void cancelHiddenNoteWork(const QUuid &noteID, bool includingPark) override;
    // Voice memos, continued (windows/voice/).
    VoiceCaptureState &voice();
    void clearVoiceRecordingState(const std::optional<QUuid> &requestID);
    void scheduleVoiceRecordingCap();
    void presentMicrophoneUnavailableAlert();
    void presentVoiceMemoLimitAlert(const QString &path, const QString &memoName,
                                    VoiceMemoRules::Refusal reason,
                                    qint64 size, qint64 noteTotal);
    void answerVoiceMemoOffer(const QString &path, const QString &suggestedName,
                              const QString &title, const QString &message, int buttonIndex);
    bool saveVoiceMemoCopy(const QString &path, const QString &destination);
    void transcribeVoiceMemo(const QString &storedPath, const QUuid &noteID,
                             const QUuid &attachmentID);
    // The quit stops the recording before the store is written; what cannot go into its note
    // then goes to the rescue folder, as do, at the end of the process, the memos still waiting
    // for an answer.
    void stopVoiceCaptureForQuit();
    void rescueOfferedVoiceMemos();
    void rescueVoiceMemo(const QString &path, const QString &name);
    // The speech module's service over the ffmpeg media tool, made with the first memo.
    VoiceMemoTranscriber defaultVoiceMemoTranscriber();
    std::unique_ptr<VoiceCaptureState> m_voice;

    // structuredPreviews before placing (+PreviewsStructured.cpp).
    QList<StructuredCardPreview> unplacedStructuredPreviews(const NoteRecord &record,
                                                            bool unlimited,
                                                            FileExistenceCache &existence);
    // Archiving, continued.
    void finishArchiveOnMain(const std::shared_ptr<PendingArchiveRun> &run);
    void finishArchivingNote(bool result, const QUuid &noteID, const NoteRecord &archived);
    void removeArchivedNote(const QUuid &noteID);
    void reportArchiveOutcome(const ArchiveOutcome &outcome);
    // Asks before `archive` runs; `answered` gets what it returned, or false when declined.
    void confirmArchiveUnlockedLockedNote(std::function<bool()> archive,
                                          std::function<void(bool)> answered);
    void showLockedNoteCannotBeArchivedAlert();
    void showArchiveMissingAttachmentsAlert(int count);
    void showArchiveSaveFailedAlert(const QString &error);
    void showCouldNotSaveOpenNoteAlert() override;
    SerialQueue &archiveWriteQueue();
    std::unique_ptr<SerialQueue> m_archiveWriteQueue;
    std::vector<std::shared_ptr<PendingArchiveRun>> m_archiveRuns;
    // Base names chosen by a run whose assembly has not begun, across all managers.
    static QSet<QString> archiveNamesInProgress;

    std::optional<QUuid> storedLastUsedNoteID() const;
    QList<NotePaletteSnapshot> restoreNotePalettes(const QList<NotePaletteSnapshot> &snapshots);

    void openFolderMakingIt(const QString &folder, const QString &failureTitle);
    OnboardingTour &onboardingTour() const override;
    ContextPopoverPresenter &contextPopoverPresenter();
    // Whether sync can be turned on in this process: a lent engine that is available.
    bool isCloudSyncAvailable() const override;
    CrashReportSource *crashReports() const override;
    void revealDeferredWelcomeNote();
    // Where the manager's questions hang: the full picture's centre while it exists, else the
    // pointer.
    QPoint alertAnchor() const override;
    void postAlert(const AlertRequest &alert) override;
    DeviceOwnerAuthentication &authentication() const override;
    // Deletes without the locked-note check: the caller has authenticated the owner.
    bool removeNote(const QUuid &noteID);
    // False, after telling the user, when no recovery copy could be written.
    bool moveNoteToRecentlyDeleted(const NoteRecord &note);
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
    void reopenNotesAtLaunch(const std::optional<QUuid> &welcomeNoteID);
    void openPinnedNotes();
    // The note used last, opened ahead of the others with the keyboard; false when it is not
    // among them or comes back out of sight.
    bool openLaunchKeyNote();
    // Opens up to `count` of the windows the launch still owes; true once none is left.
    bool openLaunchWindows(qsizetype count);
    void continueReopeningAtLaunch(bool bringForward);
    void finishReopeningAtLaunch(bool bringForward);
    // Waits for the first paint of the launch's windows, then says launchWindowsPainted.
    void watchLaunchPaint();
    void keepActiveWindowInFront();
    void bringReopenedNotesForward();
    void dropWindowsOfNotesDeletedFromCloud(const QSet<QUuid> &noteIDs);
    // Showing (NoteWindowManager+Presentation.cpp): an existing window comes back whole, on
    // the desktop in view; a new one slides into place, or fades in with reduced motion.
    void showNoteWindow(NoteWindow &window, const QUuid &noteID, bool activate,
                        bool fadeIn) override;
    void presentNewNoteWindow(NoteWindow &window, bool activate, bool animated, bool fadeIn);
    void presentNewNote(const QUuid &noteID, bool titleFirst);
    void putCaretAtEndOfText(NoteWindow &window);
    // The active window when it is the library window; none while there is no library window.
    QWidget *keyLibraryWindow() const;
    void connectNewNoteFromSelection(NoteWindow &window);
    // Objects' "Set Reminder…" and the reminder suggestions of the window's text view open its
    // reminders panel (NoteWindowManager+ReminderPanelRequests.cpp).
    void connectReminderPanelRequests(NoteWindow &window);
    bool isApplicationActive() const;
    void matchPopoverDesktops(QWidget &popover, const NoteWindow &noteWindow);
    // A change of the floating, glued or all-desktops flags, applied to the window at once.
    void setNoteLevelFlags(const QUuid &noteID, const std::function<void(NoteRecord &)> &change);
    void applyNoteWindowSizeLimits(NoteWindow &window);
    void setWindowTitles(NoteWindow &window, const QString &title);
    void addCloseShortcut(NoteWindow &window, const QUuid &noteID);
    void windowFrameChangedByUser(const QUuid &noteID, const Rect &frame);
    void flushPendingFrames();
    void commitPendingFrame(const QUuid &noteID);
    void cancelPendingFrame(const QUuid &noteID);
    void rememberNoteGeometry(const QUuid &noteID, const Rect &frame);
    void startDisplayRecovery();
    void scheduleScreenParametersChange();
    void recordHomeDisplay(const QUuid &noteID, const Rect &frame);
    // The passes of a display change (NoteWindowManager+DisplayRecovery.cpp).
    void relocateNotesWithDisplays(const ScreenLayout &layout);
    void reconcileDisplayHomes(const ScreenLayout &layout, const QSet<QString> &removed);
    void returnStashedNotes(const ScreenLayout &layout);
    void evacuateNotes(const ScreenLayout &layout, const QSet<QString> &removed);
    void rescueOffscreenNotes(const ScreenLayout &layout);
    void keepAppWindowsOnScreen(const ScreenLayout &layout);
    // Visible note windows outside stacks, in registry order.
    QList<QPair<QUuid, NoteWindow *>> shownLooseNoteWindows();
    // The note's saved frame: its record's, reduced to the title band when it is collapsed.
    std::optional<Rect> savedNoteFrame(const QUuid &noteID) const;
    FlushOutcome flushEverything(bool endEditing);
    FlushOutcome commitOpenNotes(bool endEditing);
    void connectStoreHooks();
    void foldersDidChange();
    void replaceObservedSet(QSet<QUuid> &stored, const QSet<QUuid> &noteIDs);
    bool replaceObservedNoteID(std::optional<QUuid> &stored, const std::optional<QUuid> &noteID);
    ScreenLayout screens() const override;
    bool atNoteLimit() const;
    // Jot routing's steps (windows/jots/).
    std::optional<QUuid> usableJotTarget(const std::optional<QUuid> &noteID, bool forceNew);
    std::optional<QUuid> jotIntoNewNote(const QString &text, const std::optional<Date> &reminderDate,
                                        const std::optional<NoteReminderRecurrence> &recurrence,
                                        bool inlineEmbed);
    void applyNewJotNoteText(NoteRecord &record, const QString &text) const;
    // The note's text view into its record, then the notes file written at once; false when
    // either failed.
    bool writeJotToDisk(const QUuid &noteID);
    // Where the jot landed in the note; none when it did not.
    std::optional<TextRange> appendJotToNote(const QUuid &noteID, const QString &text);
    void activateNewJotNoteWindow(const QUuid &noteID);
    void activateJotNoteWindow(const QUuid &noteID);
    void focusEditorAtEnd(const QUuid &noteID);
    void placePreferencesWindow(bool wasVisible, const std::optional<ScreenInfo> &target,
                                const QPointer<QWidget> &foundBefore);
    void revealPreferencesWhenFirstFocused();


    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    Shell m_shell;
    bool m_started = false;
    bool m_welcomePickerOpen = false;
    SmartSuggestionsCoordinator *m_smartSuggestions = nullptr;
    std::unique_ptr<StackServices> m_stack;
    NotePopoverHostChanges *m_popoverChanges = nullptr;
    std::optional<PrefsTab> m_pendingPreferencesTab;
    std::optional<QString> m_pendingFeedbackPrefill;
    bool m_pendingFeedbackOpen = false;

    QHash<QUuid, QPointer<NoteWindow>> m_windows;
    // Closed windows waiting for their deferred deletion; their views still point here.
    QList<QPointer<NoteWindow>> m_closedWindows;
    QList<QUuid> m_windowOrder; // registry order: when each window was built
    QHash<QUuid, NoteViewModel *> m_viewModels;
    QSet<QUuid> m_constructingWindowNoteIDs;
    QList<QUuid> m_launchNotesToOpen;
    QHash<QUuid, PendingFrame> m_pendingFrameUpdates;
    std::optional<Clock::Instant> m_suppressFramePersistenceUntil;
    // The display arrangement as last seen, by display number, and the displays then connected.
    QHash<quint32, Rect> m_noteDisplayGeometryScreens;
    QSet<QString> m_lastConnectedDisplays;
    QHash<QUuid, Rect> m_noteDisplayGeometryFrames;
    ScheduledWork m_screenParametersPass;
    std::unique_ptr<EditorCommitList> m_editorCommits;
    std::shared_ptr<AttachmentIntakeServices> m_intakeServices;
    QSet<QUuid> m_notesHiddenForFullPicture;
    std::optional<QUuid> m_dropGlowSuppressedRadioNoteID;
    std::optional<QUuid> m_radioSuppressedForCloseNoteID;
    std::optional<QUuid> m_draggingNoteID;
    QHash<QUuid, QString> m_noteHomeDisplay;
    QHash<QUuid, Rect> m_stashedHomeFrames;
    // Which notes are blank, in order, as of the last publish: untitled notes are numbered
    // among them.
    size_t m_blankNotesFingerprint = 0;
    // The insert grid's page, shared by every note's popover; the grid keeps it within its pages.
    int m_lastInsertCarouselPage = 0;
    // Monotonic: a change of the wall clock must not swallow the command.
    std::optional<Clock::Instant> m_lastNewNoteCommandAt;
    QPointer<FullPictureKeyMonitor> m_appLocalFullPictureMonitor;
    std::unique_ptr<FullPictureOverview> m_fullPictureController;
    // Dismissed overviews still finishing their hide; they go on the next turn.
    std::vector<std::unique_ptr<FullPictureOverview>> m_retiredFullPictureControllers;
    NoteChromeEvents *m_chromeEvents;
    TitleRailHub *m_titleRailHub = nullptr;
    // Made on the first apply of the app icon switch; a child of the manager.
    TaskbarPresence *m_taskbarPresence = nullptr;
    NewFolderPrompt *m_newFolderPrompt = nullptr;
    ContextPopoverPresenter *m_contextPopovers = nullptr;
    JotDoubleTapMonitor *m_modifierDoubleTapMonitor;
    // Opens the jot bar; watches nothing while its modifier is the fan's.
    JotDoubleTapMonitor *m_jotDoubleTapMonitor;
    JotBarControl *m_jotBar = nullptr;
    std::unique_ptr<NotePreviewCache> m_previewCache;
    // The shell's owner authentication, telling the user when it cannot ask.
    std::unique_ptr<ExplainingOwnerAuthentication> m_ownerAuthentication;
    std::unique_ptr<ShortcutsBridge> m_desktopShortcuts;
    QSet<QString> m_runningCardShortcutIDs;
    // The shell's monitor of presses and pointer movement in other programs, else the display's.
    GlobalPressMonitor *pressesElsewhere() const override;
    // Unloading, continued.
    bool isEditorHeldByUser(const QUuid &noteID, const NoteWindow &window) const;
    bool isInAnyStack(const QUuid &noteID) const;
    bool showsOpenCodeBlockViewer(const QUuid &noteID);
    using HiddenNoteWork = void (NoteWindowManager::*)(const QUuid &noteID, NoteWindow &window);
    void scheduleHiddenWork(QHash<QUuid, ScheduledWork> &table, NoteWindow &window,
                            double delaySeconds, HiddenNoteWork work);
    void dropHiddenUndo(const QUuid &noteID, NoteWindow &window);
    void unloadHiddenEditor(const QUuid &noteID, NoteWindow &window);
    void parkIfStillHidden(const QUuid &noteID, NoteWindow &window);
    // Steps 2 on of a park, once the editor was written back.
    void finishPark(const QUuid &noteID);
    // Where the caret and selection of an unloaded editor were, put back when it reloads.
    QHash<QUuid, std::pair<int, int>> m_unloadedSelections;

public:
    // Peeking members out and returning them (windows/services/peek/).
    bool isNoteWindowInPlainView(const QUuid &noteID) const override;
    void hideNoteTitleRail(const QUuid &noteID) override;
    std::optional<StackWindowServices::ShownTitleRail> shownTitleRail() const override;
    void endNoteFloatingObjectEditing(const QUuid &noteID) override;
    std::optional<QUuid> noteBeingDragged() const override { return m_draggingNoteID; }
    void scheduleUserBoundarySync() override;
    // A note joining a stack (windows/services/answers/NoteWindowManager+BubbleJoinServices.cpp).
    Rect noteExpandedFrame(const QUuid &noteID, const Rect &frame) const override;
    bool toggleReminderPanel(const QUuid &noteID) override;

public:
    // The fan bubble (windows/fan/NoteWindowManager+FanBubble*.cpp): the round button over the
    // desktop that opens and closes the fan, its read-only mirrors on the other displays, its
    // colour, and the Full Picture's hooks on it.
    FanBubblePanel *fanBubblePanel() const override;
    const QList<FanBubblePanel *> &fanMirrorPanels() const { return m_fanMirrorPanels; }
    void updateFanBubble(bool force) override;
    void hideFanBubble();
    void layoutFanBubble() override;
    void placeFanBubble(FanBubblePanel &panel);
    // The Spring's anchor (stacks/spring) keeps its display home as the fan bubble does.
    void trackFanBubbleDisplayHome(FanBubblePanel &panel) override;
    // Eases the panel's alpha over 0.22 s; at once under Reduce Motion. The completion runs
    // also without a panel.
    void fadeFanBubble(double alpha, std::function<void()> completion = {});
    QString fanBubbleTintColor();
    FanBubbleColor fanBubbleColor() override;
    void applyFanBubbleColor();
    void storeFanBubbleOrigin(Point origin) override;
    // The bubble's callbacks.
    void fanBubbleTapped();
    void fanBubbleMoved(Point origin);
    void openFanPreferences() override;
    void recordBreadcrumb(const QString &event) override;
    // Spring menus: whether the windows their items lead to can open.
    bool canOpenPreferences() const override;

    // The preferences window's services (services/NoteWindowManager+PreferencesServices.cpp).
    NoteStore &preferencesStore() const override { return m_store; }
    Scheduler &preferencesScheduler() const override { return m_scheduler; }
    ScreenLayout preferencesScreens() const override;
    void recordPreferencesBreadcrumb(const QString &event) override;
    std::optional<PrefsTab> requestedPreferencesTab() const override
    {
        return m_pendingPreferencesTab;
    }
    void clearRequestedPreferencesTab() override { setPendingPreferencesTab(std::nullopt); }
    void observeRequestedPreferencesTab(QObject *context, std::function<void()> changed) override;
    std::optional<FeedbackRequest> takeFeedbackRequest() override;
    void observeFeedbackRequests(QObject *context, std::function<void()> changed) override;
    CrashReportSource *preferencesCrashReports() const override;
    void preferencesExportData() override;
    void preferencesImportData() override;
    void preferencesDeleteBlankNotes() override { deleteBlankNotes(); }
    int preferencesBlankNoteCount() const override { return cleanableEmptyNoteCount(); }
    QString preferencesArchivesFolder() const override { return archivesFolder(); }
    DisplayCounts preferencesNoteCountsOn(const ScreenInfo &screen) override
    {
        const NoteCounts counts = noteCountsOnScreen(screen);
        return {counts.notes, counts.bubbles};
    }
    void preferencesGatherNotes(const ScreenInfo &screen) override { gatherNotes(screen); }
    void preferencesApplyTrayIcon() override { applyMenuBarPresence(); }
    void preferencesApplyAppIconVisibility() override { applyDockIconVisibility(); }
    void preferencesRefreshAppIcon() override { refreshDockIcon(); }
    void preferencesOpenArchivesFolder() override { openArchivesFolder(); }
    void preferencesOpenAttachmentsFolder() override { openAttachmentsFolder(); }
    SoftwareUpdates *preferencesUpdates() const override { return m_shell.softwareUpdates; }
    void preferencesShowAcknowledgements() override;
    void preferencesRestartTour() override;
    void preferencesResetApp() override;
    bool preferencesTourIsActive() const override;
    bool tourAllowsPreferencesTab(PrefsTab tab) const override;
    void preferencesDidOpen() override;
    void preferencesDidClose() override;
    bool preferencesCloudSyncPossible() const override;
    void preferencesScheduleUserBoundarySync() override;
    CloudSyncEnabling *preferencesCloudSync() const override;
    void presentCloudEnableOutcome(const CloudSyncEnableResult::Value &result) override;
    void applyRevealPillColor() override { applyFanBubbleColor(); }
    QString revealPillDefaultHex() override { return fanBubbleTintColor(); }
    void forgetRandomFanBubbleColor() override { clearCachedRandomFanBubbleHex(); }
    StackServices &preferencesStacks() override { return stack(); }
    void pauseShortcutsForCapture() override;
    GlobalPressMonitor &preferencesPressMonitor() const override;
    QList<TakenGlobalShortcut> shortcutsTakenByOtherPrograms() const override;
    void retryShortcutsTakenByOtherPrograms() override;
    void observeShortcutRegistrations(QObject *context, std::function<void()> changed) override;
    void announcePreferencesMessage(const QString &text) override { announce(text); }
    void setPreferencesDefaultColor(StickyColor color) override { setDefaultColor(color); }
    void resetPreferencesDefaultTextColor() override { resetDefaultTextColor(); }
    UserDefaults &preferencesUserDefaults() const override { return m_defaults; }
    std::unique_ptr<PartySound> makePartySound() override;
    Point clampFanBubbleDrag(Point proposed) const;
    // The Full Picture overview (src/windows/fullpicture/). The overview is the maker's panel,
    // held from its presentation until it has dismissed; everything reaches it through
    // FullPictureOverview.
    FullPictureOverview *fullPictureController() const { return m_fullPictureController.get(); }

    // Toggle, presentation and dismissal (+FullPictureToggle.cpp, +FullPicturePresentation.cpp,
    // +FullPictureDismissal.cpp, +FullPictureFade.cpp).
    static constexpr double fullPictureRepeatGuardSeconds = 0.65;
    static constexpr double fullPictureStaleRefreshSeconds = 0.6;
    static constexpr double fullPictureHideSeconds = 0.3;
    // How long after the overview went the desktop may still be handing the keyboard back.
    static constexpr double fullPictureKeyboardReturnSeconds = 0.5;
    static constexpr double fullPictureViewHideSeconds = 0.42;
    static constexpr double fullPictureNoteFadeSeconds = 0.22;
    static constexpr double fullPicturePreviewCacheDropSeconds = 30;
    void toggleFullPicture();
    void openFullPicture();
    void presentFullPicture(const QList<NotePreview> &previews, int initialIndex,
                            bool balancesFanAroundMostRecent, bool dismissOnClickOutside);
    std::optional<Point> fanPanelOrigin(const ScreenInfo &screen) const;
    void storeFanPanelOrigin(Point origin, const ScreenInfo &screen);
    void showFanBubbleForFullPicture();
    void fullPictureDidDismiss();
    void returnKeyboardAfterFan();
    // Whether a note taking the keyboard now is the keyboard coming back as the overview goes
    // (or just went); uses up the grace after a dismissal.
    bool isKeyboardReturningFromFullPicture();
    void schedulePreviewCacheDrop();
    void dropPreviewCacheIfClosed();
    // Gives the keyboard back to the program the user came from, when that one is still there.
    void releaseFocus(const QString &reason);
    void fadeOutNotesForFullPicture();
    void restoreNotesAfterFullPicture();
    void restoreNoteFromFullPictureFade(const QUuid &noteID) override;
    bool isVisibleOnActiveSpace(const NoteWindow &window) const;
    // A press in a note window while the keyboard is on loan: that note counts as chosen.
    void noteChosenDuringFanKeyboardLoan(const QUuid &noteID);
    // (windows/previews/+PreviewWarmUp.cpp) The warm-ups of an opening overview: at once, the
    // note at the index and the first twelve of the filter, within 0.12 s; later, in slices,
    // every stale note while this presentation lasts, then fresh cards for it.
    static constexpr qsizetype overviewLeadingWarmUpCount = 12;
    static constexpr double overviewLeadingWarmUpSeconds = 0.12;
    void warmPreviewsAroundSelection(const FolderFilter &filter, int index);
    void warmPreviewsForOverview(qint64 generation);

private:
    QList<QUuid> stalePreviewNoteIDs() const;
    // Rebuilds the note's stored preview when it is out of date, keeping no rich text after.
    void warmStalePreview(const NoteRecord &record);
    ActiveDesktopWindow &activeDesktop() const;
    void lendKeyboardToFullPicture();
    void markFanBubbleOpenForFullPicture();
    NoteWindowAlphaFade &fullPictureNoteFade();
    NoteWindowAlphaFade *m_fullPictureNoteFade = nullptr;
    // Without a compositor the faded windows are ordered out; the order to bring them back in.
    QList<QUuid> m_fullPictureOrderedOutNoteIDs;

public:

    // Choosing a card and opening its note (+FullPictureSelection.cpp,
    // +FullPictureOpening.cpp, +FullPictureDemo.cpp).
    // A chosen card opens, closes, peeks or unstacks its note; a demo card becomes a note first.
    void selectFullPictureNote(const QUuid &noteID);
    void refreshFullPictureAfterStaleSelection();
    void revealStackedNoteFromFullPicture(const QUuid &noteID, bool locked, bool keepKeyboard);
    // No other program's window lies over the window's centre; false where the desktop's
    // stacking order cannot be read.
    static constexpr int uncoveredCenterProbeLimit = 24;
    bool isWindowUncoveredAtCenter(const NoteWindow &window) const;
    // Shown, not faded out, on the desktop in view and uncovered at its centre.
    static constexpr double plainViewMinimumAlpha = 0.01;
    bool isInPlainView(const NoteWindow &window) const;
    void closeOnboardingDemoNotes();
    void openNoteFromFullPicture(const QUuid &noteID);
    void clearFullPictureSelectionInFlight(const QUuid &noteID);
    void keepNoteFrameOnFullPictureScreen(const QUuid &noteID);
    void placeSpawnedNoteClearOfWindows(const QUuid &noteID);
    void openNoteAfterFullPictureDismiss(bool wasCollapsed, const QUuid &noteID);
    // Brings the window forward on the desktop in view without activating it.
    void orderFrontOnActiveSpace(NoteWindow &window);
    void presentOnboardingFullPicture();
    QList<NotePreview> makeDemoNotePreviews() const;
    // The overview is fading out, dismissing or changing layout: choices wait for it.
    bool fullPictureIsBusy() const;
    // The chosen card's note; none for a card whose note is gone, which is logged and the
    // overview's cards made again.
    std::optional<NoteRecord> fullPictureNoteOrStaleRefresh(const QUuid &noteID);
    void hideFullPictureThen(std::function<void()> completion) override;
    // The demo card's note with the new-note defaults in its demo colour; false at the note
    // limit, where the prompt offers to make room and chooses the card again.
    bool makeOnboardingDemoNote(const QUuid &noteID);
    void expandIfCollapsed(const QUuid &noteID) override;

    // Routes from cards and the popover, stacks and open all (+FullPictureRoutes.cpp,
    // +FullPictureStacks.cpp). Each route first gets the overview out of the way, then opens
    // the note, then acts in it. A note that is gone opens nothing (the card routes: false).
    void openNoteReminders(const QUuid &noteID, const std::optional<QUuid> &reminderID) override;
    bool openNoteAndRevealObject(const QUuid &noteID, const QUuid &objectID);
    bool openNoteAndEditCodeBlock(const QUuid &noteID, const QUuid &codeBlockID);
    void openNoteAndRevealObjectFromPopover(const QUuid &noteID, const QUuid &objectID);
    // 2 to 30 stored notes open and, on the next turn, gather into one stack (true); more get
    // the "Stack is full" notice, fewer nothing (false).
    bool openNotesAsStack(const QList<QUuid> &noteIDs, const std::optional<QUuid> &folderID);
    // The folder's notes in the library's order, as one stack once the overview has gone.
    void openFolderAsStack(const QUuid &folderID);
    // Every card the overview shows opens as its own window once the overview has gone;
    // more than openAllWithoutAskingLimit ask first.
    void openAllFullPictureNotes();
    // A stack spread out from its bubble settles before a panel is shown on a member.
    static constexpr double expandedStackSettleSeconds = 0.4;
    static constexpr qsizetype openAllWithoutAskingLimit = 20;

    // The overview's callbacks (+FullPictureCallbacks.cpp, +FullPictureCardCallbacks.cpp).
    void stepPreviewTally(const QUuid &noteID, const QUuid &tallyID, bool increase) override;
    void performPreviewObjectControl(const QUuid &noteID, const QUuid &objectID,
                                     const FanObjectControl &control) override;
    std::optional<FanFullPreview> fanFullPreviewForCard(const QUuid &noteID);
    bool toggleFanChecklistItem(const QUuid &noteID, const QUuid &checklistID,
                                const QUuid &itemID);
    bool commitFanQuickJot(const QUuid &noteID, const QString &text, bool allowsNewNote,
                           const std::optional<Date> &reminderDate,
                           const std::optional<NoteReminderRecurrence> &recurrence);
    void handleFullPictureCardAction(const QUuid &noteID, GridCardAction action);
    // A card offered for deletion as empty: asked about unless its note still has a
    // placeholder title and nothing in it.
    void confirmDeleteEmptyFullPictureCard(const QUuid &noteID, std::function<void()> completion);
    // A new note filed under the overview's folder and put first in its order; its card is
    // centred and no window opens (NoteWindowManager+NewNote.cpp).
    void makeNoteInFullPicture();
    // Every callback the overview reports through, each holding the manager weakly.
    FullPictureOverviewCallbacks fullPictureCallbacks();
    // Every live note as a card, in fan order with their search text.
    QList<NotePreview> fullPictureCardList();
    // The open overview takes every card anew, or the note's card anew; nothing when none is up.
    void refreshFullPictureCardList();
    void refreshFullPictureCard(const QUuid &noteID);

    // The Full Picture's hooks.
    void collapseFullPictureToFanBubble();
    void fullPictureWillDismiss();
    void fanBubbleClosedAfterFullPicture();
    void fadeOutFanBubbleForFullPicture();
    bool fanBubbleHeldByCollapse() const override { return m_fanBubbleHeldByCollapse; }
    void setFanBubbleHeldByCollapse(bool held) override { m_fanBubbleHeldByCollapse = held; }
    void tellFullPictureSpringEnabled(bool enabled) override;
    void clearCachedRandomFanBubbleHex() { m_cachedRandomFanBubbleHex.reset(); }
    // Where wakes from sleep are heard; a random bubble colour is drawn anew after each.
    void setFanBubbleWakeMonitor(SystemSleepMonitor *monitor);
    static constexpr double fanBubbleFadeSeconds = 0.22;
    static constexpr double fullPictureCollapseFadeSeconds = 0.3;

private:
    void installDarkModeBubbleRepaint();
    void installFanBubbleWakeObserver();
    FanBubblePanel *makeFanBubblePanel();
    FanBubblePanel *makeFanMirrorPanel();
    void takeDownFanMirror(FanBubblePanel *mirror);
    void takeDownFanMirrors();
    // "Always Show Bubble", the Full Picture's collapse or the Spring holds the bubble.
    bool fanBubbleIsWanted();
    // The panel's view takes the bubble's colour in the current appearance.
    void applyFanBubbleTheme(FanBubblePanel &panel, const FanBubbleColor &colour) const;
    // The Full Picture closes: the bubble no longer shows the fan as open.
    void resetFanBubbleOpenState();
    // The manager goes: its panels with it.
    void discardFanBubblePanels();

    QPointer<FanBubblePanel> m_fanBubblePanel;
    QList<FanBubblePanel *> m_fanMirrorPanels;
    bool m_fanBubbleHeldByCollapse = false;
    std::optional<QString> m_cachedRandomFanBubbleHex;
    bool m_fanBubbleWakeObserverInstalled = false;
    QPointer<SystemSleepMonitor> m_fanBubbleWakeMonitor;
    bool m_darkModeBubbleRepaintInstalled = false;
    std::optional<bool> m_lastRepaintedDarkMode;
};
