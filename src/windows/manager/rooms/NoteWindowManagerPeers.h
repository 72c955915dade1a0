/*
 * Declares the one object that stands between the window manager and the features split out of it.
 * It implements many small abstract interfaces at once, so a feature can be handed just the one it
 * needs while the calls end at the same manager. The object holds no state but a reference to that
 * manager; answers are fetched on each call. References and pointers it returns therefore lead to
 * objects kept elsewhere, and callers must respect their lifetimes.
 */
#pragma once

#include "windows/context/NoteContextPopoverPeers.h"
#include "windows/fullpicture/FullPictureHostPeers.h"
#include "windows/launch/LaunchSequencePeers.h"
#include "windows/launch/LaunchVisibilityPeers.h"
#include "windows/manager/NoteFlushPeers.h"
#include "windows/manager/ObservedNoteStatePeers.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/notes/NewNotesPeers.h"
#include "windows/placement/DisplayRecoveryPeers.h"
#include "windows/placement/NoteFramesPeers.h"
#include "windows/services/library/NotesForLibraryPeers.h"
#include "windows/services/stacks/NoteWindowsForStacksPeers.h"
#include "windows/sharing/NoteSharingPeers.h"
#include "windows/slash/SlashCommandsPeers.h"
#include "windows/visibility/HiddenNoteWorkPeers.h"
#include "windows/visibility/HiddenNotesPeers.h"
#include "windows/visibility/LiveEditorBudgetPeers.h"
#include "windows/visibility/NoteVisibilityPeers.h"

// Named here by pointer or reference alone, so the declarations are enough and includers do not
// depend on the manager's full header.
class FanBubblePanel;
class NoteWindowManager;

// What the rooms still ask of the window manager, answered by the manager itself: the registry
// every room is built with, and each room's Peers. The rooms are handed this instead of the
// manager, so the manager's header names neither the registry nor any of their Peers. Made
// before the rooms and gone after them (NoteWindowRooms).
class NoteWindowManagerPeers final : public NoteWindowRegistry,
                                     public NoteContextPopoverPeers,
                                     public FullPictureHostPeers,
                                     public NewNotesPeers,
                                     public NoteWindowsForStacksPeers,
                                     public NotesForLibraryPeers,
                                     public NoteSharingPeers,
                                     public LiveEditorBudgetPeers,
                                     public HiddenNoteWorkPeers,
                                     public SlashCommandsPeers,
                                     public HiddenNotesPeers,
                                     public NoteVisibilityPeers,
                                     public NoteFramesPeers,
                                     public LaunchSequencePeers,
                                     public LaunchVisibilityPeers,
                                     public NoteFlushPeers,
                                     public DisplayRecoveryPeers,
                                     public ObservedNoteStatePeers
{
public:
    // The manager must outlive this object, because later calls go through the stored reference
    // without a test. The constructor is explicit so that a manager is not silently converted into
    // a Peers object.
    explicit NoteWindowManagerPeers(NoteWindowManager &manager);

    // The registry's windows and what the manager still keeps.
    NoteWindow *window(const QUuid &noteID) const override;
    // Kept apart from noteWindowIDs(): the two go to different manager methods, so do not swap one
    // for the other on the strength of the similar names.
    QList<QUuid> openWindowIDs() const override;
    MirvoTextView *liveTextView(const QUuid &noteID) override;
    // The bool is the manager's own result, passed back untouched; the three flags sit next to
    // each other and share a type, so a swapped pair still compiles.
    bool openNoteWindow(const QUuid &noteID, bool activate, bool animated, bool fadeIn) override;
    // Both overloads of this name are declared in this class. Dropping one would hide it from
    // calls made on the concrete type, as a name declared here hides the same name in the bases.
    void openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn) override;
    void showNoteWindow(NoteWindow &window, const QUuid &noteID, bool activate,
                        bool fadeIn) override;
    void tearDownNoteWindow(const QUuid &noteID) override;
    void refreshWindowTitle(const QUuid &noteID) override;
    void clearUserHidden(const QUuid &noteID) override;
    void clearMinimized(const QUuid &noteID) override;
    MirvoTextView *shownTextView(const QUuid &noteID) const override;
    bool isStackMember(const QUuid &noteID) override;
    bool isBuriedInStack(const QUuid &noteID) const override;
    bool isInStackLayout(const QUuid &noteID) const override;
    // The reference form, for code that needs the stacks to be there. stackIfMade() is the pointer
    // form, for code that must carry on without them.
    StackServices &stack() override;
    SpringServices &springServices() override;
    StackMembership &stackMembership() override;
    PeekedOutMembers &peekedOutMembers() override;
    MemberWindowSettings &memberSettings() override;
    Rect nextNewNoteFrame() const override;
    JotBarControl *jotBar() const override;
    Rect visibleFrameOf(const Rect &frame) const override;
    void activateApplication() override;
    ScreenLayout screens() const override;
    GlobalPressMonitor *pressesElsewhere() const override;
    bool isNoteUnlocked(const QUuid &noteID) const override;
    void announce(const QString &text) override;
    void postAlert(const AlertRequest &alert) override;
    QPoint alertAnchor() const override;
    DeviceOwnerAuthentication &authentication() const override;
    bool isCloudSyncAvailable() const override;
    CrashReportSource *crashReports() const override;
    bool canOpenPreferences() const override;
    void libraryOpenSettings() override;
    void recordBreadcrumb(const QString &event) override;
    void showCouldNotSaveOpenNoteAlert() override;
    NotePreviewCache &fullPicturePreviewCache() const override;
    void closeContextPopover(const QUuid &noteID, bool force, bool animated,
                             const std::function<void()> &completion) override;
    // One override answers each base that declares this same signature, so a change in behaviour
    // here is felt by every interface that has it.
    bool isNoteSealed(const QUuid &noteID) const override;
    const std::shared_ptr<AttachmentIntakeServices> &intakeServices() override;
    ContextMenuPanel *contextPopover(const QUuid &noteID) const override;
    void resetApp() override;
    std::optional<QUuid> lastUsedNoteID() override;

    // Notes and their windows.
    void closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed) override;
    // Takes the completion by value, so a caller can move its function in and this object can move
    // it on without a copy.
    void openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn,
                                std::function<void()> completion) override;
    QWidget *ensureNoteWindow(const QUuid &noteID) override;
    bool makeHiddenNoteWindow(const QUuid &noteID) override;
    QList<QUuid> noteWindowIDs() const override;
    // An empty optional stands for no frame, which a default Rect could not tell apart from a real
    // one.
    std::optional<Rect> noteWindowFrame(const QUuid &noteID) const override;
    Rect frameOnVisibleScreen(const Rect &frame) const override;
    void applyNoteWindowSizeLimits(NoteWindow &window) override;
    void noteDidShow(const QUuid &noteID) override;
    void recordLastViewed(const QUuid &noteID) override;
    void bumpStateRevision(const QList<QUuid> &noteIDs) override;
    // Overloaded on the argument: a QUuid picks the lookup by ID, a NoteRecord the check on the
    // record given. Keep the two in agreement when the meaning of sealed changes.
    bool isNoteSealed(const NoteRecord &record) const override;
    NoteViewModel *viewModel(const QUuid &noteID) const override;
    void bindViewModelsToStore() override;
    // Returned as a plain QWidget, so callers need not know the concrete view class.
    QWidget *makeNoteRootView(NoteViewModel &model, NoteWindow &window) override;
    void finishFloatingObjectEdits(const QUuid &noteID, bool ending, bool endLabelEditors) override;
    void hideNoteTitleRail(const QUuid &noteID) override;
    std::optional<ShownTitleRail> shownTitleRail() const override;
    void stopAttachmentAudioPlayback() override;

    // Hidden and minimised notes and stacks.
    QSet<QUuid> &userHiddenNotes() override;
    QSet<QUuid> &userHiddenStacks() override;
    QSet<QUuid> &minimizedNotes() override;
    bool isUserHidden(const QUuid &noteID) const override;
    bool isMinimized(const QUuid &noteID) const override;

    // The stacks.
    StackServices *stackIfMade() const override;
    // This and the next lookup start from stackIfMade(), so they share its null case: no stacks
    // means no Spring services and no membership.
    SpringServices *springServicesIfMade() const override;
    StackMembership *stackMembershipIfMade() const override;
    // Empty when there is no placement to report, so test it before reading.
    std::optional<StackMemberPlacement> stackPlacement(const QUuid &noteID) const override;

    // Context popovers.
    ContextPopoverPresenter *makeContextPopoverPresenter() override;
    void closeEveryContextPopover(bool evenHeldOpen) override;
    // May name notes whose panel is already gone; notesWithContextPopover() filters those out.
    QList<QUuid> contextPopoverNoteIDs() const override;
    QList<QUuid> notesWithContextPopover() const override;

    // Folders, the library, the preferences, the tour and the fan bubble.
    void promptForNewFolder(const QUuid &noteID) override;
    NewFolderPrompt &newFolderPrompt() override;
    const NewFolderPrompt *newFolderPromptIfMade() const override;
    void requestLibraryNewNote() override;
    // The context object decides how long the subscription lasts, so pass one that dies no later
    // than whatever createNote captures.
    void observeLibraryCreateNoteRequests(QObject *context,
                                          std::function<void()> createNote) override;
    void openLibrary() override;
    const std::function<void()> &preferencesOpener() const override;
    bool offersReminderPanel() const override;
    OnboardingTour &onboardingTour() const override;
    FanBubblePanel *fanBubblePanel() const override;
    void openFanPreferences() override;
    // The const QWidget pointer names the element the text belongs to; the overload without it
    // passes the text alone.
    void announce(const QString &text, const QWidget *element) override;
    void scheduleUserBoundarySync() override;

private:
    // The manager's rooms, which the registry gives through room<>().
    NoteWindowRooms &rooms() const override;

    // Not owned. Being a reference, it cannot be null or pointed at another manager, and it makes
    // the class non-assignable. It also lets const methods here reach non-const manager methods,
    // so const on this class does not promise that the manager stays unchanged.
    NoteWindowManager &m_manager;
};
