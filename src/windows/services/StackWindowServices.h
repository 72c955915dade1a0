#pragma once

#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class FanBubbleWindowServices;
class GlobalPressMonitor;
class MemberTitleCloses;
class NoteOpeningOverFullPicture;
class NoteStore;
class NoteWindowScreens;
class PeekServices;
class PeekWindowServices;
class QPoint;
class QUndoStack;
class QLineEdit;
class QWidget;
class Scheduler;
class ScreenStackingWindows;
class WindowStack;
class WindowStacking;
struct AlertRequest;
struct SavedArrangeLayout;
struct ScreenInfo;
struct ShownTitleRail;
namespace NoteRecolourPlan {
struct NoteRecolour;
}

// What the stacks ask of the window manager: the notes' chrome flags, their windows' order,
// level and opacity, and the pointer. Calls for a note without a window do nothing.
class StackWindowServices
{
public:
    virtual ~StackWindowServices() = default;

    // The families of their own, which callers outside the stacks reach alone: the screens the
    // windows stand on, opening a note over the Full Picture, the windows a screen's stacking
    // takes and a member's title close.
    virtual const NoteWindowScreens &screens() const = 0;
    virtual NoteOpeningOverFullPicture &opening() = 0;
    virtual ScreenStackingWindows &screenStacking() = 0;
    virtual MemberTitleCloses &titleCloses() = 0;

    virtual NoteStore &store() const = 0;
    virtual Scheduler &scheduler() const = 0;

    // The note's title chrome redraws as a stack member.
    virtual void bumpStackMembershipRevision(const QUuid &noteID) = 0;
    // Flags of the note's chrome and content cover; each is written only when it changes.
    virtual void setNoteSlidingPeek(const QUuid &noteID, bool sliding) = 0;
    virtual void setNoteChipSuppressed(const QUuid &noteID, bool suppressed) = 0;
    virtual void hideNoteContentCover(const QUuid &noteID) = 0;
    virtual void setForceTitleVisible(bool visible, const QUuid &noteID) = 0;
    virtual void updateStackTitleHover(bool hovering, const QUuid &noteID) = 0;
    // Unpinning a note that holds no pin does nothing.
    virtual void setStackTitleChromePinned(bool pinned, const QUuid &noteID) = 0;
    // A glue change waiting for the note's window is dropped.
    virtual void dropPendingGlueState(const QUuid &noteID) = 0;
    // The window's level and desktops, from its note's flags or its stack's.
    virtual void applyWindowLevel(const QUuid &noteID) = 0;
    // The notes' views read the stack state again.
    virtual void bumpStateRevision(const QList<QUuid> &noteIDs) = 0;

    // The height of the title band the note's window shows; none without a window or band.
    virtual std::optional<double> titleBandHeight(const QUuid &noteID) const = 0;
    virtual bool isNoteWindowVisible(const QUuid &noteID) const = 0;
    // Whether the window is on the desktop in view or set to join every desktop.
    virtual bool isNoteWindowOnActiveDesktop(const QUuid &noteID) const = 0;
    // The note's open window: whether there is one, its frame, whether it is being resized,
    // its level (a larger number lies above) and whether a due reminder raised it.
    virtual bool hasNoteWindow(const QUuid &noteID) const = 0;
    virtual std::optional<Rect> noteWindowFrame(const QUuid &noteID) const = 0;
    virtual bool isNoteWindowResizing(const QUuid &noteID) const = 0;
    virtual std::optional<int> noteWindowLevel(const QUuid &noteID) const = 0;
    virtual bool isNoteWindowSurfacingReminder(const QUuid &noteID) const = 0;
    // Puts the window at the frame at once, without animation.
    virtual void placeNoteWindow(const QUuid &noteID, const Rect &frame) = 0;
    // The window's native id; 0 while it has no native window.
    virtual quint64 noteWindowNumber(const QUuid &noteID) const = 0;
    // The note's open window itself, for ordering it against other windows; a note window
    // reaches its flight side through NoteFlightWindow. Null without one.
    virtual QWidget *noteWindowWidget(const QUuid &noteID) const = 0;
    // How windows are ordered against each other.
    virtual WindowStacking &windowStacking() const = 0;
    // The native ids of the program's shown windows, front first; empty when the window system
    // cannot tell.
    virtual QList<quint64> onScreenWindowNumbers() const = 0;
    // Front, unless the window suppresses ordering front; back behind the other windows.
    virtual void orderNoteWindowFront(const QUuid &noteID) = 0;
    virtual void orderNoteWindowBack(const QUuid &noteID) = 0;
    // Ends any fade of the window at full opacity.
    virtual void makeNoteWindowOpaque(const QUuid &noteID) = 0;
    // The note's title shows because the manager forces it (new stack members, for a while).
    virtual bool isTitleForcedVisible(const QUuid &noteID) const = 0;
    // In desktop coordinates.
    virtual Point pointerLocation() const = 0;
    // Tells of the pointer moving anywhere on the desktop, where the window system can.
    virtual GlobalPressMonitor &pointerMoves() const = 0;
    // The connected displays' frames by display number.
    virtual QHash<quint32, Rect> displayFramesByNumber() const = 0;
    // The visible frames of the connected displays, the main one first; empty without any.
    virtual QList<Rect> screenVisibleFrames() const = 0;
    // Whether that much of the frame, or all of a smaller side, lies on one of them.
    virtual bool frameIsOnScreens(const Rect &frame, double minVisibleWidth,
                                  double minVisibleHeight) const = 0;
    // The notes that have an open window.
    virtual QList<QUuid> noteWindowIDs() const = 0;
    // The library window comes forward; nothing where the program has none.
    virtual void openLibrary() = 0;

    // Undoing an arrangement.
    // Shown and not faded out to nothing.
    virtual bool isNoteWindowShowing(const QUuid &noteID) const = 0;
    // The number of the display the window stands on; none without a window or a number.
    virtual std::optional<quint32> noteWindowDisplayNumber(const QUuid &noteID) const = 0;
    // The frame as the note's window would take it; none without a window.
    virtual std::optional<Rect> sanitizedNoteWindowFrame(const QUuid &noteID,
                                                         const Rect &frame) const = 0;
    // Takes the window off screen without closing it.
    virtual void orderNoteWindowOut(const QUuid &noteID) = 0;
    // While the Full Picture overview is up, its own keys come first.
    virtual bool isFullPictureOpen() const = 0;

    // Closing a stack member.
    // A close begins: a recording into the note stops, what its editor holds reaches the
    // record and a note the user unlocked is locked again.
    virtual void prepareNoteForClose(const QUuid &noteID) = 0;
    // Whether the note holds nothing worth keeping, judged on what its editor holds now; false
    // without a record.
    virtual bool isNoteBlankForClose(const QUuid &noteID) = 0;
    // Moves the note to Recently Deleted; false when the deletion was refused.
    virtual bool deleteNoteOnClose(const QUuid &noteID) = 0;
    // The window goes now and the record stays, closed.
    virtual void closeNoteNow(const QUuid &noteID) = 0;
    // The note whose window fades out on close.
    virtual std::optional<QUuid> radioSuppressedForCloseNoteID() const = 0;
    virtual void setRadioSuppressedForCloseNoteID(const std::optional<QUuid> &noteID) = 0;
    // Any window's alpha, 0 to 1; a note window tells its watchers.
    virtual void setWindowAlpha(QWidget &window, double alpha) = 0;
    // Stacking a screen's notes.
    // The screen an arranging command acts on; none without any screen.
    virtual std::optional<ScreenInfo> arrangeTargetScreen() const = 0;
    // Every note's context popover closes, one that a sheet, prompt or tour step holds open
    // only when `evenHeldOpen`.
    virtual void closeEveryContextPopover(bool evenHeldOpen) = 0;
    // The notes whose title shows because the manager forces it, and replacing that set.
    virtual const QSet<QUuid> &forceTitleVisibleNoteIDs() const = 0;
    virtual void setForceTitleVisibleNoteIDs(const QSet<QUuid> &noteIDs) = 0;
    // Where a notice hangs, in Qt's global coordinates: the Full Picture's centre while it
    // shows, else the pointer.
    virtual QPoint alertAnchor() const = 0;
    // An alert that only informs, shown by the shell's queue; nothing waits for it.
    virtual void postAlert(const AlertRequest &alert) = 0;
    // Arranging a screen's notes and saved layouts.
    // Opens the note's window, or shows it again, without taking the keyboard; false when the
    // store has no such note.
    virtual bool openNoteWindow(const QUuid &noteID) = 0;
    // The frame when a visible screen holds it, else the frame moved onto the screen under the
    // pointer.
    virtual Rect frameOnVisibleScreen(const Rect &frame) const = 0;
    virtual void activateApplication() = 0;
    // The saved layouts, oldest first, read from the user defaults once; a new list is stored
    // at once.
    virtual QList<SavedArrangeLayout> savedArrangeLayouts() const = 0;
    virtual void replaceSavedArrangeLayouts(const QList<SavedArrangeLayout> &layouts) = 0;
    // Recolouring notes.
    // As the note's colour row sets it: a palette colour clears the custom colour, a custom
    // colour alone keeps the palette colour. Nothing for a note without a record.
    virtual void recolourNote(const QUuid &noteID,
                              const NoteRecolourPlan::NoteRecolour &recolour) = 0;
    // Opening saved stacks.
    // Opens the note's window, or shows it again; `activate` brings it and the program
    // forward. False when the store has no such note.
    virtual bool openNoteWindowActivating(const QUuid &noteID, bool activate) = 0;
    // The window goes and its record stays, marked closed, as a close does, but a blank note
    // is kept; a bubble or peek of it ends with the window.
    virtual void closeWindowKeepingNote(const QUuid &noteID) = 0;
    // Stacks and notes the user hid; the stacks' set is saved with the launch snapshot.
    virtual QSet<QUuid> &userHiddenStacks() = 0;
    virtual QSet<QUuid> &userHiddenNotes() = 0;
    // The library's stack changes.
    // What the note's editor holds reaches its record; false while it cannot (text being
    // composed, an attachment editor that cannot give up its edit).
    virtual bool commitPendingEdits(const QUuid &noteID) = 0;
    // The key note window's undo stack; null without a key note window.
    virtual QUndoStack *keyNoteUndoStack() const = 0;
    // The user closes the note from the library: as a close does, but a blank note is kept.
    virtual void closeNoteFromLibrary(const QUuid &noteID) = 0;
    // The drop glows.
    // The dragged note whose views leave out the radio button while a glow shows; setting it
    // makes both the old and the new note's views read their state again.
    virtual std::optional<QUuid> dropGlowSuppressedRadioNoteID() const = 0;
    virtual void setDropGlowSuppressedRadioNoteID(const std::optional<QUuid> &noteID) = 0;
    // The window takes the level of the note's window; nothing without one.
    virtual void matchNoteWindowLevel(QWidget &window, const QUuid &noteID) = 0;
    // Adding a dropped note to a stack.
    // The note's context popover closes, whatever holds it open.
    virtual void closeNoteContextPopover(const QUuid &noteID) = 0;
    // Stacking by drag.
    // Whether the pointer's primary button is held, read where the note's window reads it for
    // its own drags.
    virtual bool isPrimaryButtonHeld(const QUuid &noteID) const = 0;
    // The shown windows, topmost first, read at one moment; none when the window system cannot
    // tell its stacking order.
    virtual std::optional<WindowStack> desktopWindowStack() const = 0;
    virtual bool isOnboardingTourActive() const = 0;
    // Judging moved and dropped members.
    // The displays are changing or changed a moment ago: the moves windows make now are the
    // system's, not the user's.
    virtual bool framePersistenceSuppressed() = 0;
    // Text is being composed in the note's window, or its title is being edited in place.
    virtual bool isNoteTextBeingEdited(const QUuid &noteID) const = 0;
    // Dragging whole stacks.
    // Keeps the note's window from coming forward by itself; the generation names this hold, 0
    // when the note has no window. A release clears the hold only while no newer one replaced it.
    virtual quint64 suppressNoteWindowOrderFront(const QUuid &noteID) = 0;
    virtual void releaseNoteWindowOrderFront(const QUuid &noteID, quint64 generation) = 0;
    // The windows' frames now become the notes' recorded frames, handed to the store at once.
    virtual void recordNoteWindowFrames(const QList<QUuid> &noteIDs) = 0;
    // Raising a stack's front and starting a member's title editing.
    // Within a stack's allowed ordering pass: the note's window comes front whatever holds its
    // own front orders back, and with `makeKey` takes the keyboard, the program activated
    // when it must be.
    virtual void raiseNoteWindowInTransaction(const QUuid &noteID, bool makeKey) = 0;
    // The title field of the note's text view while it lies in the note's open window; null
    // otherwise.
    virtual QWidget *noteTitleField(const QUuid &noteID) = 0;
    // Whether that title may be edited now; false without one.
    virtual bool noteTitleAllowsEditing(const QUuid &noteID) = 0;
    // Following the system.
    // On the desktop in view itself, not only by joining every desktop.
    virtual bool isNoteWindowOnlyOnActiveDesktop(const QUuid &noteID) const = 0;
    // Set to join every desktop.
    virtual bool isNoteWindowJoiningAllDesktops(const QUuid &noteID) const = 0;
    // The connected screens in the system's order.
    virtual QList<ScreenInfo> connectedScreens() const = 0;
    // Which of the frames the rectangle overlaps most, as the window manager decides it for
    // notes: a tie, or no overlap at all, goes to the hint when it is a valid index.
    virtual std::optional<qsizetype> screenIndexForFrame(const QList<Rect> &screenFrames,
                                                         std::optional<qsizetype> hint,
                                                         const Rect &frame) const = 0;
    // Close presses and strip hot spots on stack members.
    // The title close button of the note's window under the desktop point, found by the
    // window's own hit test; null without a window or a button there.
    virtual QWidget *titleCloseButtonAt(const QUuid &noteID, const Point &point) const = 0;
    // The button's pressed and hovered looks; each redraws only when it changes.
    virtual void setTitleCloseButtonPressed(QWidget &button, bool pressed) = 0;
    virtual void setTitleCloseButtonHovered(QWidget &button, bool hovered) = 0;
    // The settings button of the note's title under the desktop point, found the same way;
    // and its click, which runs the button's action when it has one.
    virtual QWidget *titleSettingsButtonAt(const QUuid &noteID, const Point &point) const = 0;
    virtual void clickTitleSettingsButton(QWidget &button) = 0;
    // Whether the desktop point lies on the button grown by `slop` on every side; false for a
    // button in no window.
    virtual bool titleCloseButtonContains(const QWidget &button, const Point &point,
                                          double slop) const = 0;
    // True while the onboarding tour points at the note.
    virtual bool isTourTargetNote(const QUuid &noteID) const = 0;
    // One press and release reach the child of the note's window under the desktop point,
    // the window kept from coming forward meanwhile; false without a window.
    virtual bool clickNoteWindowAt(const QUuid &noteID, const Point &point) = 0;
    // Pressing stack members. Points are in the note window's own coordinates (Qt's, top
    // left); every answer is false or none without a window or text view.
    virtual bool isNoteContextPopoverShown(const QUuid &noteID) const = 0;
    // On the note's chrome rather than its text (the resize corner, title, margins); none
    // without a text view.
    virtual std::optional<bool> notePointIsOnChrome(const QUuid &noteID,
                                                    const QPointF &windowPoint) const = 0;
    // On the title's close button or accessory controls while they show.
    virtual bool notePointIsOnTitleControls(const QUuid &noteID,
                                            const QPointF &windowPoint) const = 0;
    // The part of the note's title text in view, laid out first.
    virtual std::optional<QRectF> noteVisibleTitleTextRect(const QUuid &noteID) = 0;
    // The member's pressed look.
    virtual void setNoteChromePressed(const QUuid &noteID, bool pressed) = 0;
    virtual void hideNoteTitleCloseButton(const QUuid &noteID) = 0;
    // The title close button shows, at once on a stack member, else fading in over `seconds`,
    // unless a drag holds it back or the application is away.
    virtual void revealNoteTitleCloseButton(const QUuid &noteID, double seconds) = 0;
    // Whether the desktop point lies on the note's title band, stored on its hover probe (a
    // hidden probe or window counts it outside); none without a probe.
    virtual std::optional<bool> refreshNoteTitleHoverProbe(const QUuid &noteID, Point pointer) = 0;
    // The title close button's style menu; nothing without the button.
    virtual void showNoteCloseMenu(const QUuid &noteID) = 0;

    // Stacks following the displays (stacks/displays/).
    // How far the display that held the frame in the stored arrangement (display number to
    // full frame) has moved in the current one; none when that display is gone, did not move,
    // or no stored display holds the frame.
    virtual std::optional<Point> displayShiftForFrame(const QHash<quint32, Rect> &stored,
                                                      const QHash<quint32, Rect> &current,
                                                      const Rect &frame) const = 0;
    // Slot `slot` of the gather cascade on the visible frame, for a window of that size.
    virtual Rect gatherCascadeFrame(int slot, const Rect &visibleFrame, Size size) const = 0;
    // Peeking members out.
    // The note's title close button stays shown while it is peeked out, and shows now.
    virtual void pinPeekedTitleCloseButton(const QUuid &noteID) = 0;
    // Shown, not minimised, not faded to near nothing and on the desktop in view: a window a
    // peeked member keeps clear of.
    virtual bool isNoteWindowInPlainView(const QUuid &noteID) const = 0;
    // A locked note the owner has not unlocked since the start asks them to; nothing while an
    // earlier ask of it waits for an answer.
    virtual void askToUnlockNote(const QUuid &noteID) = 0;
    // Stack z-order.
    // The shown code block viewer windows; one that is key stands above the stacks.
    virtual QList<QWidget *> visibleCodeViewerWindows() const = 0;
    // Returning peeked notes.
    // The note's context popover closes, whatever holds it open; `completion` runs once it has
    // gone.
    virtual void closeNoteContextPopoverThen(const QUuid &noteID,
                                             std::function<void()> completion) = 0;
    // The keyboard is in the note's text view (its title included).
    virtual bool noteTextViewHasKeyboard(const QUuid &noteID) const = 0;
    // The note's window holds the keyboard itself, none of its views.
    virtual bool noteWindowHoldsOwnKeyboard(const QUuid &noteID) const = 0;
    // The window itself takes the keyboard from its editor, which stays blurred when the window
    // is next activated, and the caret follows; false when the window did not take it.
    virtual bool blurNoteEditor(const QUuid &noteID) = 0;
    // The title rail showing beside the note hides.
    virtual void hideNoteTitleRail(const QUuid &noteID) = 0;
    // The title rail on screen, if any.
    using ShownTitleRail = ::ShownTitleRail;
    virtual std::optional<ShownTitleRail> shownTitleRail() const = 0;
    // Editing under way inside the note's floating objects ends.
    virtual void endNoteFloatingObjectEditing(const QUuid &noteID) = 0;
    // The note being dragged as a window, if any.
    virtual std::optional<QUuid> noteBeingDragged() const = 0;
    // The user's change is a good moment to sync.
    virtual void scheduleUserBoundarySync() = 0;
    // A new note in a stack. At the note limit: offers to delete the notes that hold nothing,
    // and runs `retry` once room may have been made.
    virtual void presentNoteLimitPrompt(std::function<void()> retry) = 0;
    // The user's default new-note text and list style go into the new note.
    virtual void applyDefaultNewNoteContent(const QUuid &noteID) = 0;
    // A note joining a stack (windows/services/NoteWindowManager+BubbleJoinServices.cpp).
    // The frame the note's window has with its body shown when it stands at `frame`: `frame`
    // itself, or for a note collapsed to its title band the expanded frame hanging from the
    // band's top edge. Changes nothing.
    virtual Rect noteExpandedFrame(const QUuid &noteID, const Rect &frame) const = 0;

    // Stack peek badges: what the lock and reminder badges of a stacked member act through.
    // The locked note is open now.
    virtual bool isNoteUnlocked(const QUuid &noteID) const = 0;
    // Seals the open note again.
    virtual void relockStackedNote(const QUuid &noteID) = 0;
    // Asks the owner to authenticate and opens the note; returns at once.
    virtual void unlockStackedNote(const QUuid &noteID) = 0;
    // Opens the note's reminder panel beside its window, or closes it when it is open; false
    // while reminders are unavailable.
    virtual bool toggleReminderPanel(const QUuid &noteID) = 0;

    // Stack chrome menus. The note's title-band menu (a sealed note's unlock menu) at the
    // desktop point, wherever it lies, without bringing the window forward; nothing without a
    // window.
    virtual void showNoteTitleBandMenu(const QUuid &noteID, const Point &point) = 0;
    // A right click reaches the note's window at the desktop point as one in the window itself
    // would (its title band's menu, or the popover below the band), without bringing the window
    // forward; nothing without a window.
    virtual void forwardTitleBandRightClick(const QUuid &noteID, const Point &point) = 0;
    // Editing a stacked member's title in place.
    // A title field made like the note's own in `parent`: its font, colours, alignment and
    // title, in an edit session and coloured as the note's outline while it is typed in; null
    // without the note's title field.
    virtual QLineEdit *makeStackTitleEditField(const QUuid &noteID, QWidget &parent) = 0;
    // For a field made above: the caret under the global point for a single click, else the
    // whole title selected.
    virtual void placeStackTitleEditCaret(QLineEdit &field, bool singleClick,
                                          const std::optional<QPointF> &globalPoint) = 0;
    // The edited title, trimmed and kept distinct from the other notes' titles, is written and
    // the note's window shows it.
    virtual void writeEditedNoteTitle(const QUuid &noteID, const QString &title) = 0;

    // Expanding a collapsed stack.
    // The note's text does not scroll to its selection for that long.
    virtual void holdNoteTextScrollPosition(const QUuid &noteID, double seconds) = 0;
    // A window on another desktop is pulled onto the one in view and shown there; `arrived`
    // runs once it is there. False, doing nothing, for a window on the desktop in view or on
    // every desktop.
    virtual bool pullNoteWindowToActiveDesktop(const QUuid &noteID,
                                               std::function<void()> arrived) = 0;
    // Whether a front order brings the window to the desktop in view; a window on every
    // desktop never takes it.
    virtual void setNoteWindowFollowsActiveDesktop(const QUuid &noteID, bool follows) = 0;
    // The window takes the keyboard and the note counts as the one last seen.
    virtual void makeNoteWindowKeyAsShown(const QUuid &noteID) = 0;

    // The fan bubble (windows/fan) as the bubbles and the Spring ask of it
    // (FanBubbleWindowServices.h).
    virtual FanBubbleWindowServices &fanBubbleWindows() = 0;
    // The fan bubble's menu: a crash report breadcrumb for what was chosen; nothing without a
    // recorder.
    virtual void recordBreadcrumb(const QString &event) = 0;
    // Spring menus: whether the preferences and the library window can open at all; the items
    // leading there are disabled otherwise.
    virtual bool canOpenPreferences() const = 0;
    virtual bool canOpenLibrary() const = 0;

    // Strips, chrome panels and pile geometry: a stack chrome panel's collection bits
    // (CollectionBehavior), kept as a note window keeps its own; of them only joining every
    // desktop reaches the window manager.
    virtual quint64 chromePanelCollectionBehavior(const QWidget &panel) const = 0;
    virtual void setChromePanelCollectionBehavior(QWidget &panel, quint64 behavior) = 0;
    // Collapsing a pile into its bubble: buried members show flat paper while they fade.
    virtual void showNoteContentCover(const QUuid &noteID) = 0;
    // Stack, Spring and peek announcements: told to assistive technology on the element's
    // window, else on the active window, else on the application.
    virtual void announce(const QString &text, const QWidget *element) = 0;

    // Member lookups and note settings. The note's settings popover
    // opens beside its window, below `anchorView` when one is given (else on its badges' side); an
    // open one closes instead. Nothing without a window.
    virtual void openNoteContextPopover(const QUuid &noteID, QWidget *anchorView) = 0;
    // The view holding the badges and gear of the note's title, in its window; null without
    // a window.
    virtual QWidget *noteTitleAccessoryHost(const QUuid &noteID) const = 0;
    // The width of the note's title badge row; 0 without a record.
    virtual double noteTitleBadgeRowWidth(const QUuid &noteID) const = 0;

    // The peek the stacks made, which the window manager keeps from then on.
    virtual void adoptPeek(std::unique_ptr<PeekServices> peek) = 0;
    // What only the peek asks of the windows (peek/PeekWindowServices.h).
    virtual PeekWindowServices &peekWindows() = 0;
};
