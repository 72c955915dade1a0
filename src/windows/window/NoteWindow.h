#pragma once

#include "model/values/Geometry.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "widgets/chips/ChipClickFocusHost.h"
#include "widgets/popovers/AlertHost.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

class MirvoTextView;
class NoteFlightWindow;
class NoteWindowFlightAdapter;
class NoteWindowHost;
class NoteWindowHostAdapter;
class NoteWindowManager;
class PendingEditorKeys;
class PointerButtons;
class Scheduler;
class QKeyEvent;
class VirtualDesktops;

// The floating panel of one open note: a frameless tool window shown without taking the focus.
// Its frame lives in the design's screen space; the conversion to Qt happens here and only
// here. The ordering calls keep the panel rules: a window whose front orders are suppressed
// stays where it is, and a key note window that leaves hands the focus to the next note.
// Alerts and prompts from its panels hang on it; the views inside reach it as their host, and
// the stacks' flights as a flight window, each through a child of its own (NoteWindowAdapters).
class NoteWindow : public QWidget, public AlertHost, public ChipClickFocusHost
{
    Q_OBJECT
    Q_INTERFACES(ChipClickFocusHost)

    // Declared first, they go last: the views inside reach the host while they go.
    std::unique_ptr<NoteWindowHostAdapter> m_host;
    std::unique_ptr<NoteWindowFlightAdapter> m_flight;

public:
    // Floating stays above every ordinary window; a note glued to the desktop is Normal and
    // sent behind the others instead.
    enum class Level { Normal, Floating };

    // Translucent where a compositor blends it; without one the paper's rounded shape is cut
    // out with a mask instead (TranslucentWindow).
    explicit NoteWindow(const Rect &contentRect);
    ~NoteWindow() override;

    QPointer<NoteWindowManager> windowManager;
    std::optional<QUuid> noteID;
    bool noteIsCollapsed = false;
    // While the window animates to or from its title band, its frames are not the note's.
    bool collapseAnimationInFlight = false;
    bool suppressOrderFront = false;
    quint64 suppressOrderFrontGeneration = 0;
    bool keepsEditorBlurredOnActivation = false;
    bool isHotspotResizing = false;
    int programmaticFrameFlightDepth = 0;
    std::optional<double> currentTitleBandHeight;

    // The window as the views inside reach it, and as the stacks' flights fly it.
    NoteWindowHost &host() const;
    NoteFlightWindow &flight() const;

    bool isLiveResizePaused() const { return liveResizePauseActive; }

    Rect frame() const;
    // Every frame goes through `sanitizeFrame` first (NoteWindow+Frames.cpp).
    void setFrame(const Rect &frame);
    Rect sanitizeFrame(const Rect &proposed) const;

    // Collapse to the title band and back (NoteWindow+Collapse.cpp). `fromClick` when a click
    // in the note asked, so the rest of its double click does not act on the chrome. False
    // when it declined: an animation runs, the note is in a stack or has no record.
    static constexpr double collapseAnimationTickSeconds = 1.0 / 60;
    bool toggleCollapsed(bool fromClick);
    // A collapsed note opens to its expanded frame at once, keeping its top edge, before it
    // joins a stack; the frame it then has.
    Rect expandForStacking();
    // A collapsed window whose title band changed height (the title came or went) takes the
    // band's height on the next turn, keeping its top edge.
    static constexpr double collapsedHeightTolerance = 0.5;
    void reconcileCollapsedHeight();
    // Eases the frame to `target`; the frames on the way are not the note's.
    void animateFrame(const Rect &target, std::function<void()> completion = {});
    // A programmatic flight over the same time, landing softly: only where it lands is recorded.
    void flyFrame(const Rect &target, std::function<void()> completion = {});
    void stopCollapseAnimation();
    void suppressChromeClicks();
    bool chromeClicksSuppressed() const;

    // A caller that animates the frame itself brackets the flight; the landing frame is
    // recorded once, when the last flight on the window ends.
    void beginProgrammaticFrameFlight();
    void endProgrammaticFrameFlight();

    // What the stacks' flights use (NoteWindow+Flight.cpp).
    // A frame on the way: set as given, with no sanitising and no frame report.
    void setFlightFrame(const Rect &frame) { setFrameDirectly(frame); }
    void setContentFrozen(bool frozen);
    bool isContentFrozen() const { return !m_frozenContent.isNull(); }
    void resetEditorAfterFlight();
    QWidget *contentView() const;

    // User moves and resizes (NoteWindow+Drags.cpp): while the pointer's button is held they
    // are one gesture whose frame is recorded once, at the release, or after a quiet spell
    // when the release is never seen.
    static constexpr double dragQuietEndSeconds = 1.5;
    static constexpr double dragReleasePollSeconds = 0.04;
    bool hasIssuedDragPause = false;
    bool liveResizePauseActive = false;
    std::optional<Rect> pendingDragFrame;
    // Where the pointer's button is read; the system's unless a test lends its own.
    PointerButtons *pointerButtons = nullptr;
    bool isPrimaryButtonHeld() const;
    void endDragPause();
    // The window manager carries the window: its place is read from the window system every
    // 0.04 s until the button comes up, since a manager may report it only at the end.
    void followSystemMove();
    double alphaValue() const;
    void setAlphaValue(double alpha);
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque) { m_opaque = opaque; }
    // Asks the compositor to blur what lies behind the window (a no-op where none can).
    void setBackdropBlurRequested(bool requested);
    bool isBackdropBlurRequested() const { return m_backdropBlurRequested; }
    // Window level and desktops (NoteWindow+Level.cpp). Written only when they change.
    Level level() const;
    void setLevel(Level level);
    quint64 collectionBehavior() const;
    void setCollectionBehavior(quint64 behavior);
    void updateCollectionBehavior(quint64 insert, quint64 remove);
    // True while a due reminder surfaces the window with fullscreen bits of its own.
    bool reminderSurfacingActive = false;
    // A window that ignores the mouse lets clicks through to whatever lies below it.
    bool ignoresMouseEvents() const
    {
        return windowFlags().testFlag(Qt::WindowTransparentForInput);
    }
    void setIgnoresMouseEvents(bool ignores);
    // Sends the window behind the others of its level.
    void orderBack();

    bool isKeyWindow() const;
    bool canBecomeKeyWindow() const;
    void makeKeyWindow();
    // Moves the keyboard focus to `responder`, or to the window itself when null.
    bool makeFirstResponder(QWidget *responder);
    // The window itself takes the keyboard from its editor and keeps it when next activated,
    // and the text hides its caret; false when the window did not get the keyboard. A click on
    // a chip of the note's chrome does this first.
    bool blurEditor();
    void blurEditorForChipClick() override;
    // Nothing that takes typing has the keyboard: the window itself, or the text's scroll view,
    // which an activation finding no focus in the window hands it to.
    bool isEditorBlurred() const;

    // The next front order shows a hidden window with the keyboard, given as it appears.
    void takeKeyboardWhenShown();
    void orderFront();
    void makeKeyAndOrderFront();
    void orderFrontRegardless();
    void orderOut();
    void clearUserHidden();

    // How often the window has been painted: every pass of its widgets goes through the window
    // itself, so the launch can be checked for paints that change nothing. Each paint is also
    // logged in the start-up trace.
    int paintCount() const { return m_paintCount; }
    void setVisible(bool visible) override;

    // The note's text view, built if it waits for the window to be seen; none while the note
    // shows no editor (locked, still building).
    QWidget *textView() const;
    // Puts the embedded title into editing; false while the note has no title field.
    bool beginEmbeddedTitleEditing();
    // The resize corner's gesture (NoteWindow+HotspotResize.cpp). The corner follows the
    // pointer itself; between begin and end its frames are one live resize, recorded once at
    // the end unless the drag collapsed the note. `collapseForHotspotResize` keeps
    // `restoreFrame` as the frame the note expands to later.
    void beginHotspotResize();
    void setHotspotResizeFrame(const Rect &frame);
    void endHotspotResize();
    void collapseForHotspotResize(const Rect &restoreFrame);
    void expandForHotspotResize();

    // Pulls the window onto the desktop in view and brings it forward; `arrived` runs once it
    // is there, which is watched for a second. A window on every desktop is left alone. A new
    // call replaces the watch of the one before.
    static constexpr double spaceArrivalWatchSeconds = 1.0;
    static constexpr double spaceArrivalPollSeconds = 0.05;
    void bringToActiveSpace(std::function<void()> arrived = {});
    bool isOnActiveSpace() const;
    // On the desktop in view, or set to join every desktop.
    bool isOnActiveOrEverySpace() const;
    // The desktops the window lives on; the system's unless a test lends its own.
    VirtualDesktops *virtualDesktops = nullptr;
    VirtualDesktops &desktops() const;

    // Keys the note answers before the views inside it (NoteWindow+Keys.cpp): true when used.
    bool performKeyEquivalent(const QKeyEvent &event);
    bool focusEditorOnReturn(const QKeyEvent &event);
    // Until its text view first has the keyboard, the keys that reach the window are kept and
    // handed to the text view in order, once it is there; true when the key was kept.
    bool keepKeyForEditor(const QKeyEvent &event);
    // Escape: closes the find bar, else sends a peeked-out stack member home; true when it did.
    bool cancelOperationOnEscape(const QKeyEvent &event);
    bool cancelOperation();

    // Right and middle clicks (NoteWindow+Events.cpp). `position` is in window coordinates.
    static constexpr double defaultHitTitleBandHeight = 32;
    bool isInTitleBand(const QPointF &position) const;
    void handleTitleBandRightClick(const QPointF &position, const QPoint &globalPosition);
    // The title's menu (a sealed note's unlock menu) at the global point, wherever it lies.
    void showTitleMenuAt(const QPoint &globalPosition);
    void openContextPopoverAtClick(const QPoint &globalPosition);
    // The one-item menu of a locked note (NoteWindow+Unlock.cpp); its item asks the manager to
    // unlock the note and is disabled while unlocking is unavailable.
    void showUnlockMenu(const QPoint &globalPosition, const QUuid &noteID);
    void handleUnlockFromContextMenu(const QUuid &noteID);

Q_SIGNALS:
    // A frame that is the note's: the end of the user's move or resize, or where a flight
    // landed; never a frame on the way.
    void frameChangedByUser(const Rect &frame);
    // "mirvoNoteDragDidBegin", "mirvoNoteDragDidEnd", "mirvoNoteCollapseDidBegin",
    // "mirvoNoteContextMenuWillOpen" (every secondary click on a note, menu or not).
    void dragDidBegin();
    void dragDidEnd();
    // The user resizes the window: from the first frame change until the release.
    void liveResizeDidBegin();
    void liveResizeDidEnd();
    void collapseDidBegin();
    void contextMenuWillOpen();
    // The window moved to another screen: its size limits follow that screen.
    void screenDidChange();
    void alphaValueChanged(double alpha);
    // The window's first paint has been drawn; its children's follow in the same pass.
    void firstPainted();

protected:
    // Every mouse and key event of the window passes here first.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void undoOrRedoCommittingEdits(MirvoTextView &text, bool redo);
    bool awaitsEditor() const;
    void followFocus(QWidget *focused);
    void deliverEarlyKeys();
    // Record the change with the manager and answer the frame to animate to.
    Rect recordExpansion();
    Rect recordCollapse(const Rect &expandedFrame);
    void showWindow();
    void reportFrameChange(bool moved);
    void setFrameDirectly(const Rect &frame);
    void commitFrameAfterFlight();
    void startFrameAnimation(const Rect &target, bool collapse, std::function<void()> completion);
    void animationTick();
    void beginDragPause();
    void armDragQuietEnd();
    void pollDragRelease();
    void abandonDragPause();
    PointerButtons &buttons() const;
    Scheduler &scheduler() const;
    void watchSpaceArrival(Clock::Instant deadline, std::function<void()> arrived);
    void takeDownStackChromeBeforeSpaceMove();

    bool m_opaque = false;
    bool m_backdropBlurRequested = false;
    bool m_settingFrame = false;
    bool m_preDispatchInstalled = false;
    int m_paintCount = 0;
    bool m_takesKeyboardWhenShown = false;
    bool m_editorHadKeyboard = false;
    std::unique_ptr<PendingEditorKeys> m_earlyKeys;
    QMetaObject::Connection m_editorFocusWatch;
    ScheduledWork m_spaceArrivalWatch;
    struct FrameAnimation
    {
        Clock::Instant start;
        Rect from;
        Rect to;
        std::function<void()> completion;
        bool collapse = true;
    };
    std::optional<FrameAnimation> m_animation;
    ScheduledWork m_animationTick;
    std::optional<Clock::Instant> m_chromeClicksIgnoredUntil;
    ScheduledWork m_dragQuietEnd;
    ScheduledWork m_dragReleasePoll;
    ScheduledWork m_systemMoveFollow;
    QPointer<QWidget> m_frozenContent;
};

// Whether the peek shortcut brings the program forward before it acts, as it once did.
bool isLegacyFullscreenPeekActivation();
