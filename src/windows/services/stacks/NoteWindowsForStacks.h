/*
 * Joins seven service interfaces in one QObject, so that stacks, the fan bubble and the peek reach
 * the note windows through a single object. Calls mostly name a note by its id, and the object
 * keeps no window pointers of its own: the registry is asked for the window or text view when a
 * request needs it. Chrome flags, locks and title commits are held by shared objects, to which
 * this class keeps references. Those objects must therefore outlive it. QObject stays first among
 * the bases, as Qt's meta-object compiler requires.
 */
#pragma once

#include "model/arrange/SavedArrangeLayoutStore.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/peek/PeekWindowServices.h"
#include "windows/services/stackwindows/MemberTitleCloses.h"
#include "windows/services/stackwindows/NoteOpeningOverFullPicture.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"
#include "windows/services/stackwindows/ScreenStackingWindows.h"

#include <QtCore/QObject>

// These types appear below only as references, for which a declared name is enough. ShellFamilies
// and SavedArrangeLayoutStore are held by value, so their full headers are included above.
class NoteChromeStates;
class NoteLocks;
class NoteStore;
class NoteWindowRegistry;
class NoteWindowsForStacksPeers;
class PeekShortcut;
class Scheduler;
class TitleCommits;
class UserDefaults;
struct NoteWindowRoomContext;

// What the stacks ask of the note windows: their chrome flags, order, level, opacity, desktops
// and title controls, the displays and the pointer, the saved arrange layouts, and what only
// the fan bubble's users and the peek ask of them. Handed to the stack controller in the window
// manager's place; what other features of the manager still own is asked of them through
// NoteWindowsForStacksPeers. Main thread only.
class NoteWindowsForStacks : public QObject,
                             public StackWindowServices,
                             public NoteWindowScreens,
                             public NoteOpeningOverFullPicture,
                             public ScreenStackingWindows,
                             public MemberTitleCloses,
                             public FanBubbleWindowServices,
                             public PeekWindowServices
{
    Q_OBJECT

public:
    // The context is read only during construction, but the objects it refers to are kept by
    // reference, as are the five passed beside it. None of them is owned here.
    NoteWindowsForStacks(const NoteWindowRoomContext &context, NoteWindowsForStacksPeers &peers,
                         NoteChromeStates &chromeStates, NoteLocks &noteLocks,
                         PeekShortcut &peekShortcut, TitleCommits &titleCommits);

    // This accessor and the three after it return the same object seen through a narrower
    // interface. Nothing is created, and the result is valid exactly as long as this object.
    const NoteWindowScreens &screens() const override { return *this; }
    NoteOpeningOverFullPicture &opening() override { return *this; }
    ScreenStackingWindows &screenStacking() override { return *this; }
    MemberTitleCloses &titleCloses() override { return *this; }
    NoteStore &store() const override;
    Scheduler &scheduler() const override;
    // Together with the two setters below, this writes to a state found by note id and not to a
    // window.
    void bumpStackMembershipRevision(const QUuid &noteID) override;
    void setNoteSlidingPeek(const QUuid &noteID, bool sliding) override;
    void setNoteChipSuppressed(const QUuid &noteID, bool suppressed) override;
    void hideNoteContentCover(const QUuid &noteID) override;
    // The flag comes before the id here and in the two calls below, the reverse of
    // setNoteSlidingPeek() and setNoteChipSuppressed().
    void setForceTitleVisible(bool visible, const QUuid &noteID) override;
    void updateStackTitleHover(bool hovering, const QUuid &noteID) override;
    void setStackTitleChromePinned(bool pinned, const QUuid &noteID) override;
    void dropPendingGlueState(const QUuid &noteID) override;
    void applyWindowLevel(const QUuid &noteID) override;
    void bumpStateRevision(const QList<QUuid> &noteIDs) override;
    // Empty without a window, and also when the window itself reports no height, so the result
    // alone does not tell the two apart.
    std::optional<double> titleBandHeight(const QUuid &noteID) const override;
    bool isNoteWindowVisible(const QUuid &noteID) const override;
    bool isNoteWindowOnActiveDesktop(const QUuid &noteID) const override;
    // True as soon as the registry has a window for the note, whether or not it is visible;
    // isNoteWindowVisible() asks about that.
    bool hasNoteWindow(const QUuid &noteID) const override;
    std::optional<Rect> noteWindowFrame(const QUuid &noteID) const override;
    // Either of two window states is enough: a hotspot resize or a paused live resize.
    bool isNoteWindowResizing(const QUuid &noteID) const override;
    std::optional<int> noteWindowLevel(const QUuid &noteID) const override;
    bool isNoteWindowSurfacingReminder(const QUuid &noteID) const override;
    void placeNoteWindow(const QUuid &noteID, const Rect &frame) override;
    // Zero stands for "no number", so test for it before looking the result up in
    // onScreenWindowNumbers().
    quint64 noteWindowNumber(const QUuid &noteID) const override;
    QWidget *noteWindowWidget(const QUuid &noteID) const override;
    // The reference may be to the system's stacking or to one supplied through the shell record,
    // chosen at each call.
    WindowStacking &windowStacking() const override;
    QList<quint64> onScreenWindowNumbers() const override;
    void orderNoteWindowFront(const QUuid &noteID) override;
    void orderNoteWindowBack(const QUuid &noteID) override;
    void makeNoteWindowOpaque(const QUuid &noteID) override;
    bool isTitleForcedVisible(const QUuid &noteID) const override;
    // Comes from the same registry layout that supplies the screens.
    Point pointerLocation() const override;
    GlobalPressMonitor &pointerMoves() const override;
    QHash<quint32, Rect> displayFramesByNumber() const override;
    // The main screen's frame comes first when the layout names one, so positions here need not
    // match those in connectedScreens().
    QList<Rect> screenVisibleFrames() const override;
    bool frameIsOnScreens(const Rect &frame, double minVisibleWidth,
                          double minVisibleHeight) const override;
    QList<QUuid> noteWindowIDs() const override;
    void openLibrary() override;
    bool isNoteWindowShowing(const QUuid &noteID) const override;
    std::optional<quint32> noteWindowDisplayNumber(const QUuid &noteID) const override;
    std::optional<Rect> sanitizedNoteWindowFrame(const QUuid &noteID,
                                                 const Rect &frame) const override;
    void orderNoteWindowOut(const QUuid &noteID) override;
    bool isFullPictureOpen() const override;
    void prepareNoteForClose(const QUuid &noteID) override;
    bool isNoteBlankForClose(const QUuid &noteID) override;
    bool deleteNoteOnClose(const QUuid &noteID) override;
    void closeNoteNow(const QUuid &noteID) override;
    std::optional<QUuid> radioSuppressedForCloseNoteID() const override;
    void setRadioSuppressedForCloseNoteID(const std::optional<QUuid> &noteID) override;
    void setWindowAlpha(QWidget &window, double alpha) override;
    std::optional<ScreenInfo> arrangeTargetScreen() const override;
    QList<QUuid> visibleNoteIDsOnScreen(const ScreenInfo &screen) const override;
    bool isNoteWindowShownOnActiveDesktop(const QUuid &noteID) const override;
    // This changes the window and is not a mere query; an empty result means there was no window
    // to expand.
    std::optional<Rect> expandNoteWindowForStacking(const QUuid &noteID) override;
    void closeEveryContextPopover(bool evenHeldOpen) override;
    const QSet<QUuid> &forceTitleVisibleNoteIDs() const override;
    void setForceTitleVisibleNoteIDs(const QSet<QUuid> &noteIDs) override;
    QPoint alertAnchor() const override;
    void postAlert(const AlertRequest &alert) override;
    bool openNoteWindow(const QUuid &noteID) override;
    Rect frameOnVisibleScreen(const Rect &frame) const override;
    void activateApplication() override;
    QList<SavedArrangeLayout> savedArrangeLayouts() const override;
    void replaceSavedArrangeLayouts(const QList<SavedArrangeLayout> &layouts) override;
    void recolourNote(const QUuid &noteID, const NoteRecolourPlan::NoteRecolour &recolour) override;
    // Returns the registry's own answer to the open request, with only the activation left to the
    // caller.
    bool openNoteWindowActivating(const QUuid &noteID, bool activate) override;
    void openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn) override;
    void closeWindowKeepingNote(const QUuid &noteID) override;
    // Returns a reference that can be changed, so edits by the caller go straight into the set
    // itself.
    QSet<QUuid> &userHiddenStacks() override;
    QSet<QUuid> &userHiddenNotes() override;
    bool hideFullPicture(double seconds, std::function<void()> completion) override;
    void hideFullPictureThen(std::function<void()> completion) override;
    void stopAttachmentAudioPlayback() override;
    bool commitPendingEdits(const QUuid &noteID) override;
    QUndoStack *keyNoteUndoStack() const override;
    void closeNoteFromLibrary(const QUuid &noteID) override;
    std::optional<QUuid> dropGlowSuppressedRadioNoteID() const override;
    void setDropGlowSuppressedRadioNoteID(const std::optional<QUuid> &noteID) override;
    void matchNoteWindowLevel(QWidget &window, const QUuid &noteID) override;
    std::optional<ScreenInfo> noteWindowScreen(const QUuid &noteID) const override;
    std::optional<ScreenInfo> mainScreen() const override;
    void closeNoteContextPopover(const QUuid &noteID) override;
    bool isPrimaryButtonHeld(const QUuid &noteID) const override;
    std::optional<WindowStack> desktopWindowStack() const override;
    bool isOnboardingTourActive() const override;
    bool framePersistenceSuppressed() override;
    bool isNoteTextBeingEdited(const QUuid &noteID) const override;
    // Keep the returned generation and hand it to releaseNoteWindowOrderFront(). Each new hold on
    // the same window outdates the numbers given before it, and 0 means there was no window to
    // hold.
    quint64 suppressNoteWindowOrderFront(const QUuid &noteID) override;
    // Lifts the hold only if the generation is still the window's latest. The call is harmless for
    // a window that has gone in the meantime.
    void releaseNoteWindowOrderFront(const QUuid &noteID, quint64 generation) override;
    void recordNoteWindowFrames(const QList<QUuid> &noteIDs) override;
    void raiseNoteWindowInTransaction(const QUuid &noteID, bool makeKey) override;
    // Starts from the live text view, not the shown one that the press and hover calls use, and
    // gives null if the field sits in another window.
    QWidget *noteTitleField(const QUuid &noteID) override;
    bool noteTitleAllowsEditing(const QUuid &noteID) override;
    // False for a missing window as well, so a no does not mean that the window is on another
    // desktop.
    bool isNoteWindowOnlyOnActiveDesktop(const QUuid &noteID) const override;
    bool isNoteWindowJoiningAllDesktops(const QUuid &noteID) const override;
    // In the layout's own order, without the main screen being moved to the front.
    QList<ScreenInfo> connectedScreens() const override;
    // The frames come from the caller, so a returned index refers to that list, whatever screens
    // are connected now.
    std::optional<qsizetype> screenIndexForFrame(const QList<Rect> &screenFrames,
                                                 std::optional<qsizetype> hint,
                                                 const Rect &frame) const override;
    QWidget *titleCloseButtonAt(const QUuid &noteID, const Point &point) const override;
    void setTitleCloseButtonPressed(QWidget &button, bool pressed) override;
    void setTitleCloseButtonHovered(QWidget &button, bool hovered) override;
    QWidget *titleSettingsButtonAt(const QUuid &noteID, const Point &point) const override;
    void clickTitleSettingsButton(QWidget &button) override;
    bool titleCloseButtonContains(const QWidget &button, const Point &point,
                                  double slop) const override;
    bool isTourTargetNote(const QUuid &noteID) const override;
    void showPeekedCloseMenu(const QUuid &noteID) override;
    void closeNoteFromTitle(const QUuid &noteID) override;
    bool clickNoteWindowAt(const QUuid &noteID, const Point &point) override;
    bool isNoteContextPopoverShown(const QUuid &noteID) const override;
    // Empty means that no text view is shown and the question has no answer, which differs from
    // false, a point off the chrome.
    std::optional<bool> notePointIsOnChrome(const QUuid &noteID,
                                            const QPointF &windowPoint) const override;
    bool notePointIsOnTitleControls(const QUuid &noteID, const QPointF &windowPoint) const override;
    // Not const, because it lays out the title views before measuring. The result is in window
    // coordinates and covers only the visible part of the title.
    std::optional<QRectF> noteVisibleTitleTextRect(const QUuid &noteID) override;
    void setNoteChromePressed(const QUuid &noteID, bool pressed) override;
    void hideNoteTitleCloseButton(const QUuid &noteID) override;
    void revealNoteTitleCloseButton(const QUuid &noteID, double seconds) override;
    // Empty when there is no shown text view or no probe; otherwise the probe's own answer for the
    // given pointer.
    std::optional<bool> refreshNoteTitleHoverProbe(const QUuid &noteID, Point pointer) override;
    void showNoteCloseMenu(const QUuid &noteID) override;
    std::optional<Point> displayShiftForFrame(const QHash<quint32, Rect> &stored,
                                              const QHash<quint32, Rect> &current,
                                              const Rect &frame) const override;
    Rect gatherCascadeFrame(int slot, const Rect &visibleFrame, Size size) const override;
    void pinPeekedTitleCloseButton(const QUuid &noteID) override;
    bool isNoteWindowInPlainView(const QUuid &noteID) const override;
    void askToUnlockNote(const QUuid &noteID) override;
    QList<QWidget *> visibleCodeViewerWindows() const override;
    void closeNoteContextPopoverThen(const QUuid &noteID,
                                     std::function<void()> completion) override;
    bool noteTextViewHasKeyboard(const QUuid &noteID) const override;
    bool noteWindowHoldsOwnKeyboard(const QUuid &noteID) const override;
    bool blurNoteEditor(const QUuid &noteID) override;
    void hideNoteTitleRail(const QUuid &noteID) override;
    std::optional<ShownTitleRail> shownTitleRail() const override;
    void endNoteFloatingObjectEditing(const QUuid &noteID) override;
    std::optional<QUuid> noteBeingDragged() const override;
    void scheduleUserBoundarySync() override;
    void presentNoteLimitPrompt(std::function<void()> retry) override;
    void applyDefaultNewNoteContent(const QUuid &noteID) override;
    Rect noteExpandedFrame(const QUuid &noteID, const Rect &frame) const override;
    bool isNoteUnlocked(const QUuid &noteID) const override;
    void relockStackedNote(const QUuid &noteID) override;
    void unlockStackedNote(const QUuid &noteID) override;
    bool toggleReminderPanel(const QUuid &noteID) override;
    // The window's earlier hold on coming forward is put back once the call returns, if the window
    // still exists. The same goes for forwardTitleBandRightClick().
    void showNoteTitleBandMenu(const QUuid &noteID, const Point &point) override;
    void forwardTitleBandRightClick(const QUuid &noteID, const Point &point) override;
    // The new field is a child of the given parent, which deletes it with its other children. It
    // copies the font, colours and text of the note's own field once and does not follow later
    // changes there. Null comes back if the note has no title field in its window.
    QLineEdit *makeStackTitleEditField(const QUuid &noteID, QWidget &parent) override;
    // Does nothing for a line edit that is not a MirvoTitleField, so a field from
    // makeStackTitleEditField() is what it expects.
    void placeStackTitleEditCaret(QLineEdit &field, bool singleClick,
                                  const std::optional<QPointF> &globalPoint) override;
    // The title is made unique before it is written, so the stored one can differ from the text
    // passed in.
    void writeEditedNoteTitle(const QUuid &noteID, const QString &title) override;
    void holdNoteTextScrollPosition(const QUuid &noteID, double seconds) override;
    // True means that the move was asked for and the callback handed over. On false, with no
    // window or one already on the active desktop, the callback is dropped without being called,
    // so the caller has to go on by itself.
    bool pullNoteWindowToActiveDesktop(const QUuid &noteID, std::function<void()> arrived) override;
    // Turning this off removes the moving flag whatever the other flags are; turning it on has no
    // effect for a window that joins all desktops.
    void setNoteWindowFollowsActiveDesktop(const QUuid &noteID, bool follows) override;
    void makeNoteWindowKeyAsShown(const QUuid &noteID) override;
    FanBubblePanel *fanBubblePanel() const override;
    void updateFanBubble(bool force) override;
    void layoutFanBubble() override;
    FanBubbleColor fanBubbleColor() override;
    void storeFanBubbleOrigin(Point origin) override;
    void openFanPreferences() override;
    void trackFanBubbleDisplayHome(FanBubblePanel &panel) override;
    void recordBreadcrumb(const QString &event) override;
    bool canOpenPreferences() const override;
    // Ask this before offering the library, as the shell may have been given no way to open it.
    bool canOpenLibrary() const override;
    bool fanBubbleHeldByCollapse() const override;
    void setFanBubbleHeldByCollapse(bool held) override;
    void tellFullPictureSpringEnabled(bool enabled) override;
    quint64 chromePanelCollectionBehavior(const QWidget &panel) const override;
    void setChromePanelCollectionBehavior(QWidget &panel, quint64 behavior) override;
    void showNoteContentCover(const QUuid &noteID) override;
    void announce(const QString &text, const QWidget *element) override;
    void openNoteContextPopover(const QUuid &noteID, QWidget *anchorView) override;
    // Null when the note has no window or its content view is not a NoteRootView.
    QWidget *noteTitleAccessoryHost(const QUuid &noteID) const override;
    // Needs the stored note but no open window, so the width can be asked for in advance.
    double noteTitleBadgeRowWidth(const QUuid &noteID) const override;
    void adoptPeek(std::unique_ptr<PeekServices> peek) override;
    // Like the accessors at the top, this and the next return this same object, for callers that
    // know only the stack interface.
    PeekWindowServices &peekWindows() override { return *this; }
    FanBubbleWindowServices &fanBubbleWindows() override { return *this; }
    bool appWasAlreadyActive() const override;
    UserDefaults &userDefaults() const override;
    void recordLastViewed(const QUuid &noteID) override;
    std::optional<QUuid> lastViewedNoteOrNewUnderPointer() override;
    QSet<QUuid> &userHiddenBubbleNotes() override;
    void orderNoteWindowFrontRegardless(const QUuid &noteID) override;
    void bringNoteWindowForwardActivating(const QUuid &noteID) override;
    void noteDidShow(const QUuid &noteID) override;
    void readyNoteWindowToShow(const QUuid &noteID) override;
    bool focusNoteTextView(const QUuid &noteID) override;
    std::optional<QUuid> mostRecentNoteUnderPointer() override;
    void activateNoteWindowAsShown(const QUuid &noteID, bool orderFrontRegardless) override;
    bool makeHiddenNoteWindow(const QUuid &noteID) override;
    QWidget *ensureNoteWindow(const QUuid &noteID) override;
    void cancelHiddenWindowPark(const QUuid &noteID) override;
    void recordOpenedNoteGeometry(const QUuid &noteID, const Rect &frame) override;
    void dismissConflictCopyNotice(const QUuid &noteID) override;
    void scheduleLiveEditorBudgetEnforcement(double seconds) override;

private:
    // The source of windows, text views and screens. Look things up here at each use, since a
    // note's window can come and go between calls.
    NoteWindowRegistry &m_windows;
    // Told when makeNoteWindowKeyAsShown() has shown a note.
    NoteWindowsForStacksPeers &m_peers;
    // Supplies the note records behind the badge width and the outline colours of a title being
    // edited.
    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    // A copy made at construction and const from then on, so a record replaced in the context
    // later is not seen. An unset stacking or probe in it means the system's own.
    const ShellFamilies m_shell;
    // Shared flags by note id; hover, pin and forced titles set here are kept there, not in this
    // object.
    NoteChromeStates &m_chromeStates;
    NoteLocks &m_noteLocks;
    PeekShortcut &m_peekShortcut;
    // Holds the title writes still pending from the notes' own fields, which
    // writeEditedNoteTitle() takes out before writing its own.
    TitleCommits &m_titleCommits;
    // Built on the same defaults that m_defaults refers to. It is mutable so that const methods
    // can call the store's non-const ones.
    mutable SavedArrangeLayoutStore m_savedArrangeLayouts;
};
