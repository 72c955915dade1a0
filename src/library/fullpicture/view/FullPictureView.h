#pragma once

#include "library/fullpicture/FullPictureCardServices.h"
#include "model/fan/FanMotion.h"
#include "model/fan/FanPointerInteractionState.h"
#include "model/fan/FanScrollGesture.h"
#include "model/fan/FanVideoPlaybackController.h"
#include "model/fan/GridCardAction.h"
#include "model/note/FolderFilter.h"
#include "model/note/NoteReminderRecurrence.h"
#include "model/values/Date.h"
#include "model/values/Geometry.h"
#include "platform/input/CursorStack.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

class ApplicationEventMonitor;
class FanCardScrollModel;
class FanCardStage;
class FanControlBar;
class FanEmptyStateCard;
class FanPanelDrag;
class FanQuickJotBox;
class FullPictureState;
class GlobalPointer;
class QKeyEvent;
class QWheelEvent;
class ReminderDetector;
class Scheduler;
class ScheduledTween;
enum class JotBarConfirmAction;
struct FanMenuAction;
struct FullPictureOverviewCallbacks;
struct NotePreview;
namespace FanKeyRouting {
enum class KeyAction;
struct KeyFacts;
} // namespace FanKeyRouting

// The Full Picture's content: every shown note as a fan of cards around the centred one, with
// the control bar beneath (close or collapse, folder pill, page controls, new note, search,
// more options), a quick jot typed into the centred card, and the overview's keys and scrolling
// through application event monitors while it is on screen. It fades in on appearing, the cards
// rise a turn later and the bar 0.02 s after that, and it fades out while the overview
// dismisses. It edits no note itself: every decision goes out through the window manager's
// callbacks, and it keeps only transient presentation state of its own. Delayed work is guarded
// by `viewLifetimeToken` and `modeSwitchGeneration`. Main thread.
//
// The root, lifecycle, reactions and monitors (FullPictureView.cpp), selection (+Selection),
// cards and stepping (+Cards), quick jot (+QuickJot), bar and search (+Bar), folder pill and
// menu (+FolderMenu), keys (+Keyboard), scrolling (+Scroll).
class FullPictureView final : public QWidget
{
    Q_OBJECT

public:
    // What the view runs on; the program's own unless a test lends others.
    struct Services
    {
        Scheduler &scheduler;
        GlobalPointer &pointer;
        ApplicationEventMonitor &events;
        const ReminderDetector &reminders;
        FullPictureCardServices cards;
        // Makes the player of a video started on the centred card.
        FanVideoPlaybackController::PlayerFactory makePlayer;
    };

    static constexpr double fanCanonicalWidth = 970.2;
    static constexpr double fanEdgePadding = 48;
    static constexpr double cardAreaHeight = 452.025;
    static constexpr double bodySpacing = 10;
    static constexpr double bodyBottomPadding = 53;
    static constexpr double barHeight = 48;
    static constexpr double barVerticalPadding = 4;
    static constexpr double barRiseOffset = 154.35;

    // `initialSelectedIndex` is the host's, clamped into the filtered notes. The callbacks and
    // the state outlive the view.
    FullPictureView(FullPictureState &state, const FullPictureOverviewCallbacks &callbacks,
                    Services services, int initialSelectedIndex, QWidget *parent = nullptr);
    ~FullPictureView() override;

    // ---- Root, lifecycle, reactions, monitors (FullPictureView.cpp) ----
    // One showing of the view is bracketed by these two; the controller calls them.
    void appear();
    void disappear();
    // The opacity of the whole view (fading in after appearing, out while dismissing); the
    // panel's own fade multiplies it.
    double rootOpacity() const { return m_rootOpacity; }
    // One click on the fan body that no card or control took.
    void handleBackgroundTap();
    // The assistive tools' "Dismiss Fan": closes the overview unless a quick jot cannot be
    // saved.
    void performDismissFan();
    // The pointer over the fan body, in the view's coordinates; none: it left.
    void handleFanHover(std::optional<QPointF> location);
    // Whether a screen reader runs, asked on each appearance; tests lend their own.
    std::function<bool()> screenReaderRunning;

    bool hasAppeared() const { return m_hasAppeared; }
    bool cardsRisen() const { return m_cardsRisen; }
    bool fanControlsRisen() const { return m_fanControlsRisen; }
    quint64 modeSwitchGeneration() const { return m_modeSwitchGeneration; }
    const QUuid &viewLifetimeToken() const { return m_viewLifetimeToken; }
    bool hasKeyMonitor() const { return m_keyMonitor.has_value(); }
    bool hasScrollMonitor() const { return m_scrollMonitor.has_value(); }
    bool hasPopoverDismissMonitor() const { return m_popoverDismissMonitor.has_value(); }
    bool fanPointerPressActive() const { return m_fanPointerPressActive; }
    // How far the bar has risen into place: 0 down and clear, 1 in place and opaque.
    double barRiseProgress() const { return m_barRiseProgress; }
    FanCardStage &cardStage() const { return *m_cardStage; }
    FanControlBar &controlBar() const { return *m_controlBar; }
    FanEmptyStateCard &emptyStateCard() const { return *m_emptyStateCard; }
    FanPointerInteractionState &fanPointerInteraction() { return m_fanPointerInteraction; }
    FanCardScrollModel &fanCardScroll() const { return *m_fanCardScroll; }
    FanVideoPlaybackController &fanVideoPlayback() const { return *m_fanVideoPlayback; }
    // The card area and the bar, as laid out in the view.
    QRectF cardAreaRect() const;
    QRectF barRect() const;

    // ---- Selection and full-preview warming (+Selection.cpp) ----
    static constexpr double warmDelaySeconds = 0.35;
    int selectedIndex() const { return m_selectedIndex; }
    std::optional<QUuid> selectedNoteID() const { return m_selectedNoteID; }
    std::optional<QUuid> axFocusedNote() const { return m_axFocusedNote; }
    bool fanCardEngaged() const { return m_fanCardEngaged; }
    int effectiveSelectedIndex() const;
    std::optional<QUuid> visibleSelectedNoteID() const;
    void selectFanIndex(int index, bool animated);
    void reconcileFanSelection(const QList<QUuid> &oldIDs, const QList<QUuid> &newIDs,
                               bool preferFirst);
    void scheduleFanWarm(const std::optional<QUuid> &noteID);
    void warmFanCard(int index);
    void trimFanThumbnails();
    // The root's reactions: the shown notes or the search changed (nothing happens while the
    // visible snapshot stays the same), and the state's focus request changed.
    void visibleSnapshotDidChange();
    void focusRequestDidChange();

    // ---- Card slots and stepping (+Cards.cpp) ----
    static constexpr double hoverSuppressionSeconds = 3;
    static constexpr double wallBounceDistance = 14;
    static constexpr double wallBounceReturnSeconds = 0.05;
    double wallBounceOffset() const { return m_wallBounceOffset; }
    bool fanHoverSuppressed() const { return m_fanHoverSuppressed; }
    void stepSelection(int delta, bool animated);
    void suppressFanHoverEffects();
    // Builds the cards again from the state and the selection. A change of the selected index
    // since the last build moves them with `selectionSpring`; none under Reduce Motion.
    void updateCards();
    static FanMotion selectionSpring();
    // Runs `change`; the cards it moves go over `motion` instead (none under Reduce Motion).
    void withCardMotion(const FanMotion &motion, const std::function<void()> &change);

    // ---- Quick jot (+QuickJot.cpp) ----
    static constexpr int reminderDetectionLimit = 4000;
    static constexpr double jotFadeSeconds = 0.2;
    static constexpr double jotFollowBottomSeconds = 0.45;
    bool fanJotIsFadingOut() const { return m_fanJotIsFadingOut; }
    // The box while the quick jot is open on the centred card.
    FanQuickJotBox *quickJotBox() const;
    // The box for a card's quick-jot place: the centred card's, while the jot is open on its
    // note; none for every other card. Made when first asked for.
    QWidget *quickJotBoxFor(const NotePreview &note, qint64 distance);
    bool offerKeyToQuickJot(const QKeyEvent &event);
    void submitQuickJot();
    bool handleQuickJotConfirmKey(const QKeyEvent &event);
    void confirmQuickJotAction(JotBarConfirmAction action);
    void performQuickJotConfirmAction();
    void commitQuickJot(const QUuid &noteID, const QString &text, const std::optional<Date> &date,
                        const std::optional<NoteReminderRecurrence> &recurrence);
    // True when the caller may move on: no jot open, a submission fading out, a blank draft,
    // or the draft was committed.
    bool flushPendingQuickJot();
    void fadeOutQuickJot();

    // ---- Bar, search, empty state (+Bar.cpp) ----
    bool fanSearchExpanded() const { return m_fanSearchExpanded; }
    int fanSearchFocusRequest() const { return m_fanSearchFocusRequest; }
    QRectF fanSearchControlFrame() const { return m_fanSearchControlFrame; }
    bool fanControlsCursorPushed() const { return m_fanControlsCursor.isHeld(); }
    void closeOrCollapse(bool springEnabled);
    void barHoverChanged(bool hovering);
    void openFanSettings();
    void expandSearch();
    void clearSearchKeepingFocus();
    void closeSearch();
    void submitSearch();
    void clearSearch();
    // The More Options entries.
    QList<FanMenuAction> moreOptionsActions();
    // The bar's controls and the empty-state card from the state.
    void updateControlBar();
    void updateEmptyState();

    // ---- Folder pill and menu (+FolderMenu.cpp) ----
    QString folderPillTitle() const;
    QList<QList<FanMenuAction>> folderMenuSections();
    void showFolderMenu();
    // The pill on screen, in the design's screen space; none before it was laid out.
    std::optional<Rect> folderPillScreenRect() const;
    void applyFolderFilter(const FolderFilter &filter);

    // ---- Keys (+Keyboard.cpp) ----
    // The key monitor's handler: true consumes the key. `window` is the top-level widget the key
    // went to, none when it went to no widget.
    bool handleOverviewKeyDown(const QKeyEvent &event, QWidget *window);
    bool handleFanKey(const QKeyEvent &event);
    void deleteSelectedCard();
    void removeCardAnimated(const QUuid &noteID);
    void removeCardFromOverview(const QUuid &noteID);
    void dropCardFromFolder(const QUuid &noteID, const QUuid &folderID);

    // ---- Scrolling (+Scroll.cpp) ----
    // A wheel's line scrolls a card's body this far, eased over `lineScrollSeconds`.
    static constexpr double lineScrollPoints = 10;
    static constexpr double lineScrollSeconds = 0.12;
    FanScrollGestureState &fanScrollGesture() { return m_fanScrollGesture; }
    // The scroll monitor's handler: true consumes the event. `window` as for keys.
    bool handleFanScroll(const FanScrollEvent &event, QWidget *window);
    // Qt's deltas keep their signs: positive x (scrolling left) goes towards the first card,
    // positive y (the wheel turned away) towards the top of a card's body. A momentum phase
    // is remembered until its end, so each wheel event must come through here once.
    FanScrollEvent scrollEventFrom(const QWheelEvent &event);
    void scrollCardBody(const FanScrollEvent &event, double dy);
    void endScrollGestureIfFinished(const FanScrollEvent &event);

Q_SIGNALS:
    void rootOpacityChanged(double opacity);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs `work` later unless the view went, or appeared, disappeared or switched layouts
    // since.
    ScheduledWork scheduleGuarded(double seconds, std::function<void()> work);

    // ---- Root (FullPictureView.cpp) ----
    void layOutBody();
    // Where the bar stands once risen, in the view.
    QRectF barSlot() const;
    void placeControlBar();
    void setBarRise(double progress);
    // The bar rises into place: on appearing, or at a layout switch (a faster spring, none
    // under Reduce Motion).
    void riseControls(bool layoutSwitch);
    // Fades towards what the appearance and the dismissal ask for.
    void updateRootFade();
    void connectStateReactions();
    void installMonitors();
    void removeMonitors();
    void installPopoverDismissMonitor();
    void removePopoverDismissMonitor();
    // The press on the fan's background: observed alongside the cards and the bar, never
    // consumed. The popover monitor's left press.
    bool observeFanPointer(const QMouseEvent &event, QObject *receiver);
    void endBackgroundPress();
    bool dismissesPopoverOnPress(const QMouseEvent &event, QObject *receiver);
    bool isInOwnWindow(QObject *receiver) const;
    void layoutSwitchReset();
    // What lasts only while the fan is looked at: the scroll gesture, the row's bounce and
    // stretch, the attachment popover, the hovered chip and card.
    void dropPassingFanState();
    // Shows files in the shared preview and remembers them as the fan's own.
    void presentFilePreview(const QStringList &files, int startIndex);
    void releaseCursors();
    void setRootOpacity(double opacity);
    void folderFilterDidChange();
    // The cards, the empty state and the bar again from the state.
    void refreshFan();

    // ---- Selection (+Selection.cpp) ----
    void initSelection();
    // Compares the visible selected note with the one last seen and reacts to a change.
    void noticeVisibleSelectedNote();
    void visibleSelectedNoteDidChange();
    void selectedIndexDidChange();
    void setSelection(std::optional<QUuid> noteID, int index);
    bool fullPreviewBelongsTo(const std::optional<QUuid> &noteID) const;

    // ---- Cards (+Cards.cpp) ----
    void initCards();
    void handleCardTap(int index, const QUuid &noteID);
    void toggleCardFolder(const QUuid &folderID, const NotePreview &note);
    void clearCardFolders(const NotePreview &note);
    void deleteCard(const QUuid &noteID);
    void toggleCardChecklistItem(const QUuid &noteID, const QUuid &checklistID,
                                 const QUuid &itemID);
    void setEmbeddedControlHover(const QUuid &controlID, bool hovering);
    void bounceAtWall(int delta);
    // The row's sideways offset, shown at once; every bounce and stretch frame comes through.
    void setWallBounceOffset(double offset);
    // Stops the row's bounce, its pending return and any spring back from a stretch, and shows
    // the row at `offset`.
    void holdWallBounce(double offset);

    // ---- Quick jot (+QuickJot.cpp) ----
    void initQuickJot();
    void failQuickJot();
    // A copy of the key as a key press, for the jot's text to replay.
    void queueQuickJotKey(const QKeyEvent &event);
    void dropQuickJotBox();
    // The box shows faded out and lets clicks through while the jot fades.
    void showQuickJotFading(bool animated);

    // ---- Keys (+Keyboard.cpp) ----
    FanKeyRouting::KeyFacts fanKeyFacts(const QKeyEvent &event, QWidget *window) const;
    bool performFanKeyAction(FanKeyRouting::KeyAction action, const QKeyEvent &event,
                             const FanKeyRouting::KeyFacts &facts);
    void openCentredNote();
    void quickLookHoveredChip();

    // ---- Bar (+Bar.cpp) ----
    void connectControlBar();
    // The search control's and the pill's frames in the view, read again from the bar.
    void updateControlFrames();

    // ---- Scrolling (+Scroll.cpp) ----
    // A stretch at the wall ends: the row springs back.
    void releaseWallOverscroll();
    void releaseCardBodyOverscroll();

    // ---- Members ----
    FullPictureState &m_state;
    const FullPictureOverviewCallbacks &m_callbacks;
    Services m_services;

    // Root.
    FanCardStage *m_cardStage = nullptr;
    FanControlBar *m_controlBar = nullptr;
    FanEmptyStateCard *m_emptyStateCard = nullptr;
    std::unique_ptr<FanPanelDrag> m_fanPanelDrag;
    FanPointerInteractionState m_fanPointerInteraction;
    ScheduledTween *m_rootFade = nullptr;
    double m_rootOpacity = 0;
    bool m_hasAppeared = false;
    bool m_cardsRisen = false;
    bool m_fanControlsRisen = false;
    quint64 m_modeSwitchGeneration = 0;
    QUuid m_viewLifetimeToken;
    std::optional<quint64> m_keyMonitor;
    std::optional<quint64> m_scrollMonitor;
    std::optional<quint64> m_popoverDismissMonitor;
    std::optional<quint64> m_pointerMonitor;
    bool m_fanPointerPressActive = false;
    // The press's global position, and whether the press reached the view itself (no card or
    // control took it), which makes its release a background tap.
    std::optional<QPointF> m_pressOrigin;
    bool m_pressStartedOnSearchControl = false;
    bool m_pressReachedBackground = false;
    ScheduledTween *m_barRise = nullptr;
    double m_barRiseProgress = 0;
    // The bar's fade, only while it is not fully opaque.
    QPointer<QGraphicsEffect> m_barOpacity;
    // The last pointer position seen over the fan body and the pending end of a hover
    // suppression.
    std::optional<QPointF> m_hoverLastLocation;
    ScheduledWork m_hoverResetTask;
    std::unique_ptr<FanVideoPlaybackController> m_fanVideoPlayback;
    // The files the fan last showed in the shared preview.
    QStringList m_presentedPreviewFiles;

    // Selection.
    int m_selectedIndex = 0;
    std::optional<QUuid> m_selectedNoteID;
    std::optional<QUuid> m_axFocusedNote;
    std::unique_ptr<FanCardScrollModel> m_fanCardScroll;
    ScheduledWork m_fanWarmTask;
    bool m_fanCardEngaged = false;
    // What the reactions compare against: the visible snapshot and selected note last seen.
    QList<QUuid> m_shownIDs;
    QString m_shownQuery;
    std::optional<QUuid> m_shownVisibleSelectedNoteID;

    // Cards.
    // The row's offset as shown; one tween moves it for the bounce and the spring back from a
    // stretch.
    double m_wallBounceOffset = 0;
    bool m_fanHoverSuppressed = false;
    ScheduledTween *m_wallBounce = nullptr;
    ScheduledWork m_wallBounceReturn;
    // The selected index of the last build, and the motion asked of the next ones.
    std::optional<int> m_cardsSelectedIndex;
    std::optional<FanMotion> m_cardMotion;
    // Deletes the card stage while the members its cards report into as they go still live.
    struct StageTeardown
    {
        QPointer<QWidget> stage;
        ~StageTeardown() { delete stage.data(); }
    };
    StageTeardown m_cardStageTeardown;

    // Quick jot. The box is deleted with the view unless the proxy of the card that holds it
    // took it down first.
    QPointer<FanQuickJotBox> m_quickJotBox;
    struct QuickJotBoxDeleter
    {
        QPointer<FanQuickJotBox> &box;
        ~QuickJotBoxDeleter();
    } m_quickJotBoxDeleter{m_quickJotBox};
    ScheduledWork m_fanJotFollowBottomTask;
    ScheduledWork m_fanJotFadeTask;
    bool m_fanJotIsFadingOut = false;

    // Bar.
    bool m_fanSearchExpanded = false;
    int m_fanSearchFocusRequest = 0;
    QRectF m_fanSearchControlFrame;
    CursorStack::Held m_fanControlsCursor;
    // The context of the bar's signals: it goes before the members they touch, so a bar hidden
    // or left while the view is taken down reports to nobody.
    QObject m_barConnections;

    // Folder pill: its frame in the view's coordinates, empty until laid out.
    QRectF m_folderPillFrame;
    // Set while a chosen filter is applied: the shown-notes reaction leaves the selection to it.
    bool m_applyingFolderFilter = false;

    // Scrolling.
    FanScrollGestureState m_fanScrollGesture;
    // Qt ends a momentum with a plain scroll end.
    bool m_scrollMomentumRunning = false;
};
