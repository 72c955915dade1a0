/*
 * Builds the fan's card stage, empty card and control bar, lays them out, and runs one showing of
 * them between appear() and disappear(). Signals from the shared state lead to refreshFan(), which
 * brings cards, empty card and bar up to date. Event monitors installed by appear() feed keys,
 * wheel and pointer to their handlers until disappear() removes them. Steps delayed through
 * scheduleGuarded() remember a token and a generation, so changing either retires them. A
 * background tap takes two parties: the pointer monitor tracks the press, and mousePressEvent()
 * marks it as having reached the view itself.
 */
#include "library/fullpicture/view/FullPictureView.h"

#include "library/fullpicture/FanPanelDrag.h"
#include "library/fullpicture/FullPictureCard.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/GridScrollLiveState.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "library/fullpicture/view/FanControlBar.h"
#include "library/fullpicture/view/FanEmptyStateCard.h"
#include "library/fullpicture/view/FullPictureViewAccessible.h"
#include "model/fan/FanCardScrollModel.h"
#include "model/values/SpringEasing.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/input/CursorStack.h"
#include "platform/input/HapticFeedback.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/input/ApplicationEventMonitor.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/SharedFilePreview.h"

#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QGraphicsEffect>
#include <algorithm>
#include <cmath>

namespace {

// Room around the card area in which lifted and hovered cards still draw.
constexpr double fanViewStageMargin = 60;
// A resting pointer trembles by less than this; a larger move is the user's.
constexpr double fanViewHoverJitter = 1.5;
constexpr double fanViewFadeInSeconds = 0.15;
constexpr double fanViewFadeOutSeconds = 0.16;
constexpr double fanViewControlsDelaySeconds = 0.02;
// Used in place of the spring when the bar first rises under Reduce Motion; a layout switch under
// Reduce Motion has no duration at all.
constexpr double fanViewControlsEaseSeconds = 0.18;
constexpr double fanViewAccessibilityFocusSeconds = 0.4;

} // namespace

// The player factory is read from m_services because the parameter has been moved from by then;
// m_services is declared before m_fanVideoPlayback, so it is already initialised.
FullPictureView::FullPictureView(FullPictureState &state,
                                 const FullPictureOverviewCallbacks &callbacks, Services services,
                                 int initialSelectedIndex, QWidget *parent)
    : QWidget(parent), m_state(state), m_callbacks(callbacks), m_services(std::move(services)),
      m_viewLifetimeToken(QUuid::createUuid()),
      m_fanVideoPlayback(std::make_unique<FanVideoPlaybackController>(m_services.makePlayer)),
      m_fanCardScroll(std::make_unique<FanCardScrollModel>())
{
    FullPictureViewAccessible::install();
    screenReaderRunning = [] {
        return QAccessible::isActive();
    };
    const FullPictureCardServices cardServices = m_services.cards;
    m_cardStage = new FanCardStage(
        m_services.scheduler, [cardServices] { return new FullPictureCard(cardServices); }, this);
    // Forwards to the view's function at the time of the call, so a replacement assigned after
    // construction also reaches the stage.
    m_cardStage->screenReaderRunning = [this] {
        return screenReaderRunning && screenReaderRunning();
    };
    m_emptyStateCard = new FanEmptyStateCard(m_services.scheduler, this);
    m_controlBar = new FanControlBar(m_services.scheduler, this);
    // Above the cards, so that lifted cards never take the bar's clicks.
    m_controlBar->raise();
    m_fanPanelDrag = std::make_unique<FanPanelDrag>(m_state, m_fanPointerInteraction,
                                                    m_services.pointer, HapticFeedback::shared());
    m_rootFade = new ScheduledTween(
        m_services.scheduler, [this](double opacity) { setRootOpacity(opacity); }, this);
    m_barRise = new ScheduledTween(
        m_services.scheduler, [this](double progress) { setBarRise(progress); }, this);
    // The rubber band of the fan's scrolling stretches against the card area's width.
    m_state.liveScroll().setViewportWidth(fanCanonicalWidth);
    // Leaving the view ends the hover; a bar or empty card asking for a new size is placed again.
    installEventFilter(this);

    // An index beyond the list lands on the last note: 9 with four notes becomes 3, and a negative
    // one becomes 0. With no notes the block is skipped, since the upper bound would be -1; the
    // index stays 0 and no note is selected.
    const QList<NotePreview> &filtered = m_state.filteredNotes();
    if (!filtered.isEmpty()) {
        m_selectedIndex = std::clamp<int>(initialSelectedIndex, 0, int(filtered.size()) - 1);
        m_selectedNoteID = filtered.at(m_selectedIndex).id;
        m_state.centeredFanNoteID = m_selectedNoteID;
    }
    // The selection is seeded before this point and the first refreshFan() comes after the set-up
    // calls, so the first build already has a selected note and its connections.
    initSelection();
    initCards();
    initQuickJot();
    connectControlBar();
    connectStateReactions();
    refreshFan();
    // Puts the bar below its slot and fully transparent, the state from which riseControls() later
    // starts.
    setBarRise(0);
    layOutBody();
}

FullPictureView::~FullPictureView()
{
    // The monitors' handlers capture this view, so they are taken down before its members go.
    // After a disappear() the tokens are already empty and these calls do nothing.
    removeMonitors();
    removePopoverDismissMonitor();
    // The panel drag lets go of its own cursor when it goes.
    m_fanControlsCursor.release();
}

ScheduledWork FullPictureView::scheduleGuarded(double seconds, std::function<void()> work)
{
    // Both values are captured now and compared when the work runs. Work scheduled at generation 3
    // is dropped if layoutSwitchReset() has made it 4 meanwhile, even though the view still
    // exists.
    const QUuid token = m_viewLifetimeToken;
    const quint64 generation = m_modeSwitchGeneration;
    return m_services.scheduler.schedule(
        Clock::seconds(seconds), this, [this, token, generation, work = std::move(work)] {
            if (m_viewLifetimeToken == token && m_modeSwitchGeneration == generation)
                work();
        });
}

// ---- Composition ----

QRectF FullPictureView::cardAreaRect() const
{
    // Measured upwards from the bottom edge. In a 1200 by 800 view the body ends at 747; taking
    // off 4, 48, 4 and 10 gives 681, so the area spans 227.975 to 680 vertically and starts at x =
    // 114.9.
    const QRectF body =
        QRectF(rect()).adjusted(fanEdgePadding, 0, -fanEdgePadding, -bodyBottomPadding);
    const double bottom =
        body.bottom() - barVerticalPadding - barHeight - barVerticalPadding - bodySpacing;
    // The card area sits one point above its place in the stack.
    return {body.center().x() - fanCanonicalWidth / 2, bottom - cardAreaHeight - 1,
            fanCanonicalWidth, cardAreaHeight};
}

QRectF FullPictureView::barSlot() const
{
    const QRectF body =
        QRectF(rect()).adjusted(fanEdgePadding, 0, -fanEdgePadding, -bodyBottomPadding);
    // The bar takes the width it asks for, up to the body's width, and is centred. In a view 800
    // high its slot runs from 695 to 743.
    const double width = std::clamp<double>(m_controlBar->sizeHint().width(), 0, body.width());
    const double bottom = body.bottom() - barVerticalPadding;
    return {body.center().x() - width / 2, bottom - barHeight, width, barHeight};
}

QRectF FullPictureView::barRect() const
{
    // At progress 0 the bar is 154.35 below its slot, at 0.5 it is 77.175 below, and at 1 it is in
    // the slot. A progress above 1 would lift it past the slot.
    return barSlot().translated(0, barRiseOffset * (1 - m_barRiseProgress));
}

void FullPictureView::layOutBody()
{
    const QRectF cardArea = cardAreaRect();
    // The stage is widened to whole pixels, while the card area keeps its fraction inside it. With
    // the area at x = 114.9, the stage's left edge is 54.9 rounded down to 54, and the area sits
    // at 60.9 in the stage's own coordinates.
    const QRect stage = cardArea
                            .adjusted(-fanViewStageMargin, -fanViewStageMargin, fanViewStageMargin,
                                      fanViewStageMargin)
                            .toAlignedRect();
    m_cardStage->setGeometry(stage);
    m_cardStage->setCardArea(cardArea.translated(-QPointF(stage.topLeft())));

    // The empty card centres its face in the whole card area.
    m_emptyStateCard->setGeometry(cardArea.toAlignedRect());
    placeControlBar();
}

void FullPictureView::placeControlBar()
{
    m_controlBar->setGeometry(barRect().toRect());
}

void FullPictureView::setBarRise(double progress)
{
    m_barRiseProgress = progress;
    placeControlBar();
    // Only the opacity is clamped; the position above uses the raw progress, so a curve that
    // leaves the range 0 to 1 still moves the bar.
    const double opacity = std::clamp(progress, 0.0, 1.0);
    if (opacity >= 1 && !m_barRise->isRunning()) {
        // In place: drawn directly, with its own effects intact.
        if (m_barOpacity)
            m_controlBar->setGraphicsEffect(nullptr);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_barOpacity.data());
    if (!effect) {
        effect = new QGraphicsOpacityEffect;
        m_controlBar->setGraphicsEffect(effect);
        m_barOpacity = effect;
    }
    effect->setOpacity(opacity);
}

void FullPictureView::riseControls(bool layoutSwitch)
{
    // Each branch starts from the progress reached so far, so a rise that interrupts another
    // continues without a jump back to the bottom.
    m_fanControlsRisen = true;
    if (layoutSwitch) {
        if (AccessibilitySettings::reduceMotion()) {
            // Stopped first because setBarRise() drops the opacity effect only when the tween is
            // not running.
            m_barRise->stop();
            setBarRise(1);
            return;
        }
        const SpringEasing &spring = SpringEasings::spring<420, 82>();
        m_barRise->start(m_barRiseProgress, 1, spring.seconds, spring.curve);
        return;
    }
    if (AccessibilitySettings::reduceMotion()) {
        m_barRise->start(m_barRiseProgress, 1, fanViewControlsEaseSeconds, easeOutCurve());
        return;
    }
    const SpringEasing &spring = SpringEasings::spring<340, 82>();
    m_barRise->start(m_barRiseProgress, 1, spring.seconds, spring.curve);
}

void FullPictureView::setRootOpacity(double opacity)
{
    // Nothing is painted here: the value is stored and announced, and applying it is left to
    // whoever listens to the signal.
    m_rootOpacity = opacity;
    Q_EMIT rootOpacityChanged(opacity);
}

void FullPictureView::updateRootFade()
{
    const bool dismissing = m_state.isDismissing();
    // Full opacity needs both an appearance and no dismissal under way. The fade starts at the
    // present opacity, so a dismissal that arrives at 0.4 goes from 0.4 to 0.
    const double target = !dismissing && m_hasAppeared ? 1 : 0;
    if (target == m_rootOpacity) {
        m_rootFade->stop();
        return;
    }
    if (dismissing)
        m_rootFade->startOrJump(m_rootOpacity, target, fanViewFadeOutSeconds, easeInCurve());
    else
        m_rootFade->startOrJump(m_rootOpacity, target, fanViewFadeInSeconds, easeOutCurve());
}

void FullPictureView::resizeEvent(QResizeEvent *)
{
    layOutBody();
}

// ---- Lifecycle ----

void FullPictureView::appear()
{
    // A new token retires guarded work left from before this appearance, so it has to be set
    // before anything below is scheduled.
    m_viewLifetimeToken = QUuid::createUuid();
    m_hasAppeared = true;
    updateRootFade();

    // Raising the cards waits for a later turn, so that the cards built unrisen are in place first
    // and have a position to rise from.
    scheduleGuarded(0, [this] {
        m_cardsRisen = true;
        refreshFan();
    });

    if (m_state.bottomChromeHasEntered()) {
        // A later appearance for the same overview: the bar is simply there.
        m_barRise->stop();
        m_fanControlsRisen = true;
        setBarRise(1);
    } else {
        // If the overview starts dismissing within this delay, the bar stays down and the entrance
        // is not recorded as done, so a later appearance can still play it.
        scheduleGuarded(fanViewControlsDelaySeconds, [this] {
            if (m_state.isDismissing())
                return;
            riseControls(false);
            m_state.setBottomChromeHasEntered(true);
        });
    }

    installMonitors();
    scheduleFanWarm(visibleSelectedNoteID());

    if (screenReaderRunning && screenReaderRunning()) {
        // The index is checked again when the delay ends, because the filtered list may have
        // shrunk in the meantime.
        scheduleGuarded(fanViewAccessibilityFocusSeconds, [this] {
            const QList<NotePreview> &filtered = m_state.filteredNotes();
            if (m_selectedIndex < 0 || m_selectedIndex >= filtered.size())
                return;
            m_axFocusedNote = filtered.at(m_selectedIndex).id;
            m_cardStage->setAccessibilityFocus(m_axFocusedNote);
        });
    }
}

void FullPictureView::disappear()
{
    // Every delayed step scheduled so far finds itself stale.
    ++m_modeSwitchGeneration;
    m_viewLifetimeToken = QUuid::createUuid();
    m_state.setLayoutTransitionInProgress(false);
    // Cancelled here as well as in removeMonitors(), which touches this task only if a scroll
    // monitor was installed.
    m_hoverResetTask.cancel();
    m_hoverResetTask = {};
    dropPassingFanState();
    removeMonitors();
    removePopoverDismissMonitor();
    for (ScheduledWork *task : {&m_fanWarmTask, &m_fanJotFollowBottomTask, &m_fanJotFadeTask}) {
        task->cancel();
        *task = {};
    }
    // The task that was to end the fade has just been cancelled, so a jot caught in its fade is
    // closed at once. An open jot that is not fading is left alone.
    if (m_fanJotIsFadingOut) {
        m_state.closeFanQuickJot();
        m_state.fanQuickJotSubmitting = false;
        m_fanJotIsFadingOut = false;
    }
    m_state.setFanFullPreview(std::nullopt);
    m_fanCardScroll->reset();
    m_fanCardEngaged = false;
    m_fanVideoPlayback->stop();
    // The body's press and hover end with it.
    endBackgroundPress();
    // A control left in this set would make handleBackgroundTap() ignore every tap at the next
    // showing.
    m_fanPointerInteraction.hoveredControls.clear();
    m_hoverLastLocation.reset();
    releaseCursors();
    // Attachment audio has no player of its own in the fan yet. A file preview the fan opened
    // closes with it; one a note window opened since stays.
    if (const QStringList presented = std::exchange(m_presentedPreviewFiles, {});
        !presented.isEmpty() && SharedFilePreview::shownFiles() == presented)
        SharedFilePreview::close();
}

void FullPictureView::presentFilePreview(const QStringList &files, int startIndex)
{
    SharedFilePreview::present(files, startIndex);
    // Read back from the preview instead of keeping the argument, because disappear() closes the
    // preview only if its list still equals this one.
    m_presentedPreviewFiles = SharedFilePreview::shownFiles();
}

void FullPictureView::dropPassingFanState()
{
    // Shared by disappear() and layoutSwitchReset(). Clearing the popover's note also removes the
    // dismiss monitor, through the reaction to openAttachmentPopoverNoteIDChanged.
    m_fanScrollGesture.reset();
    holdWallBounce(0);
    m_state.setOpenAttachmentPopoverNoteID(std::nullopt);
    m_state.setHoveredChipURL(std::nullopt);
    m_state.setGridHoveredNoteID(std::nullopt);
}

// ---- Reactions ----

void FullPictureView::connectStateReactions()
{
    // While a chosen folder filter is being applied, the selection is left to the code applying
    // it, but the cards are still refreshed.
    const auto snapshotChanged = [this] {
        if (!m_applyingFolderFilter)
            visibleSnapshotDidChange();
        refreshFan();
    };
    connect(&m_state, &FullPictureState::allNotesChanged, this, snapshotChanged);
    connect(&m_state, &FullPictureState::foldersChanged, this, snapshotChanged);
    connect(&m_state, &FullPictureState::folderFilterChanged, this, snapshotChanged);
    connect(&m_state, &FullPictureState::searchTextChanged, this, snapshotChanged);

    // A second connection to the same signal. Qt calls slots in the order they were connected, so
    // the selection is reconciled with the new notes before folderFilterDidChange() restarts the
    // entrance.
    connect(&m_state, &FullPictureState::folderFilterChanged, this,
            [this] { folderFilterDidChange(); });
    connect(&m_state, &FullPictureState::searchTextChanged, this,
            [this] { m_state.setGridHoveredNoteID(std::nullopt); });
    connect(&m_state, &FullPictureState::focusRequestChanged, this,
            [this] { focusRequestDidChange(); });
    // Runs for both directions of the change: a dismissal stops the video and fades out, and one
    // taken back fades in again.
    connect(&m_state, &FullPictureState::isDismissingChanged, this, [this] {
        if (m_state.isDismissing())
            m_fanVideoPlayback->stop();
        updateRootFade();
        refreshFan();
    });
    for (void (FullPictureState::*changed)() :
         {&FullPictureState::fanFullPreviewChanged, &FullPictureState::fanQuickJotNoteIDChanged,
          &FullPictureState::fanQuickJotConfirmDateChanged})
        connect(&m_state, changed, this, [this] { refreshFan(); });
    // The press monitor exists only while a popover is open, so ordinary clicks do not pass
    // through it.
    connect(&m_state, &FullPictureState::openAttachmentPopoverNoteIDChanged, this, [this] {
        if (m_state.openAttachmentPopoverNoteID())
            installPopoverDismissMonitor();
        else
            removePopoverDismissMonitor();
    });
    connect(&m_state, &FullPictureState::pendingTourLayoutSwitchChanged, this, [this] {
        // The request is cleared before it is acted on; the change this causes comes back here and
        // ends at this check.
        if (!m_state.pendingTourLayoutSwitch())
            return;
        m_state.setPendingTourLayoutSwitch(std::nullopt);
        layoutSwitchReset();
    });
}

void FullPictureView::folderFilterDidChange()
{
    if (m_callbacks.onFolderFilterChange)
        m_callbacks.onFolderFilterChange(m_state.folderFilter());
    m_state.setGridHoveredNoteID(std::nullopt);
    // The cards make their entrance again for the new folder.
    m_cardsRisen = false;
    // Built once with the cards down and again a turn later with them up. Setting the flag back
    // within the same turn would leave no lowered state to rise from.
    refreshFan();
    scheduleGuarded(0, [this] {
        m_cardsRisen = true;
        refreshFan();
    });
}

void FullPictureView::layoutSwitchReset()
{
    // Retires pending entrances, including the delayed rise of cards and bar. That is why the
    // block below finishes whatever had not risen yet; otherwise it would stay down.
    ++m_modeSwitchGeneration;
    if (!m_state.searchText().isEmpty())
        m_state.setSearchText({});
    dropPassingFanState();
    if (!m_cardsRisen || !m_fanControlsRisen) {
        m_cardsRisen = true;
        riseControls(true);
        refreshFan();
    }
    m_state.setLayoutTransitionInProgress(false);
}

void FullPictureView::refreshFan()
{
    // One change can lead here several times: a new folder filter refreshes from the snapshot
    // reaction, from folderFilterDidChange(), and again a turn later.
    updateCards();
    updateEmptyState();
    updateControlBar();
}

// ---- Monitors ----

void FullPictureView::installMonitors()
{
    ApplicationEventMonitor &events = m_services.events;
    // A token that is already held means the monitor is running, so a second appear() without a
    // disappear() does not register it twice.
    if (!m_keyMonitor)
        m_keyMonitor = events.addKeyDown([this](const QKeyEvent &event, QObject *receiver) {
            return handleOverviewKeyDown(event, ApplicationEventMonitor::windowOf(receiver));
        });
    if (!m_scrollMonitor)
        m_scrollMonitor = events.add({QEvent::Wheel}, [this](QEvent &event, QObject *receiver) {
            // The event is converted before its window is looked at, because scrollEventFrom()
            // follows the momentum phase and has to see each wheel event once.
            return handleFanScroll(scrollEventFrom(static_cast<const QWheelEvent &>(event)),
                                   ApplicationEventMonitor::windowOf(receiver));
        });
    if (!m_pointerMonitor)
        m_pointerMonitor = events.add(
            {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease},
            [this](QEvent &event, QObject *receiver) {
                return observeFanPointer(static_cast<const QMouseEvent &>(event), receiver);
            });
}

void FullPictureView::removeMonitors()
{
    ApplicationEventMonitor &events = m_services.events;
    // The exchange empties the member before the removal, so calling this again removes nothing
    // twice.
    if (const std::optional<quint64> token = std::exchange(m_keyMonitor, std::nullopt))
        events.remove(*token);
    // The pending end of a hover suppression goes together with the scroll monitor.
    if (const std::optional<quint64> token = std::exchange(m_scrollMonitor, std::nullopt)) {
        events.remove(*token);
        m_hoverResetTask.cancel();
        m_hoverResetTask = {};
    }
    if (const std::optional<quint64> token = std::exchange(m_pointerMonitor, std::nullopt))
        events.remove(*token);
}

void FullPictureView::installPopoverDismissMonitor()
{
    if (m_popoverDismissMonitor)
        return;
    m_popoverDismissMonitor =
        m_services.events.add({QEvent::MouseButtonPress}, [this](QEvent &event, QObject *receiver) {
            return dismissesPopoverOnPress(static_cast<const QMouseEvent &>(event), receiver);
        });
}

void FullPictureView::removePopoverDismissMonitor()
{
    if (const std::optional<quint64> token = std::exchange(m_popoverDismissMonitor, std::nullopt))
        m_services.events.remove(*token);
}

bool FullPictureView::dismissesPopoverOnPress(const QMouseEvent &event, QObject *receiver)
{
    if (event.button() != Qt::LeftButton)
        return false;
    // The popover's own window, and every other, handle their clicks themselves.
    const QWidget *clicked = ApplicationEventMonitor::windowOf(receiver);
    // A press that belongs to no widget window has no owner to handle it, so it closes the popover
    // too.
    if (clicked && clicked != window())
        return false;
    m_state.setOpenAttachmentPopoverNoteID(std::nullopt);
    // The press is consumed: the click that closes the popover does not also act on a card or
    // count as a background tap.
    return true;
}

bool FullPictureView::isInOwnWindow(QObject *receiver) const
{
    // Qt delivers a mouse event to the native window first and then to the widget under the
    // pointer, so the receiver may be either; each is compared with its own kind of window.
    if (!receiver)
        return false;
    if (receiver->isWindowType())
        return receiver == window()->windowHandle();
    return ApplicationEventMonitor::windowOf(receiver) == window();
}

// ---- Pointer: background press, tap and hover ----

bool FullPictureView::observeFanPointer(const QMouseEvent &event, QObject *receiver)
{
    // Global positions are used throughout, since the receiver, and with it the local coordinates,
    // can differ between events of one press.
    const QPointF global = event.globalPosition();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (event.button() != Qt::LeftButton || !isVisible() || !isInOwnWindow(receiver))
            break;
        if (const QPointF local = mapFromGlobal(global); rect().contains(local.toPoint())) {
            // Starts from a clean state, which also covers a press seen twice, at the window and
            // at the widget. mousePressEvent() runs after the monitor and sets its mark on the
            // latest start.
            endBackgroundPress();
            m_fanPointerPressActive = true;
            m_pressOrigin = global;
            m_pressStartedOnSearchControl = m_fanSearchControlFrame.contains(local);
        }
        break;
    case QEvent::MouseMove:
        if (isVisible() && isInOwnWindow(receiver)) {
            if (const QPointF local = mapFromGlobal(global); rect().contains(local.toPoint()))
                handleFanHover(local);
        }
        // Unlike the hover above, a drag is not tied to the view's window, so it continues when
        // the pointer leaves it.
        if (m_pressOrigin && (event.buttons() & Qt::LeftButton))
            m_fanPanelDrag->change(*m_pressOrigin, global - *m_pressOrigin,
                                   m_pressStartedOnSearchControl);
        break;
    case QEvent::MouseButtonRelease:
        if (event.button() != Qt::LeftButton || !m_pressOrigin)
            break;
        {
            const QPointF travel = global - *m_pressOrigin;
            // Worked out before endBackgroundPress() clears the values it reads. Travel is the
            // straight distance, so 3 across and 4 down count as 5. The origin is cleared before
            // the tap is handled, so a second sighting of the same release does nothing.
            const bool isTap = m_pressReachedBackground && !m_fanPointerInteraction.hasMovedPanel &&
                               std::hypot(travel.x(), travel.y()) < FanPanelDrag::moveThreshold;
            endBackgroundPress();
            if (isTap)
                handleBackgroundTap();
        }
        break;
    default:
        break;
    }
    // The monitor only watches; cards and controls still receive each event.
    return false;
}

void FullPictureView::endBackgroundPress()
{
    m_fanPointerPressActive = false;
    m_pressOrigin.reset();
    m_pressStartedOnSearchControl = false;
    m_pressReachedBackground = false;
    // Ends a drag with its closed hand, and the press's ownership.
    m_fanPanelDrag->end();
}

void FullPictureView::mousePressEvent(QMouseEvent *event)
{
    // Reached the fan's background: no card or control took the press.
    if (event->button() == Qt::LeftButton) {
        // Counts only when the monitor has seen the press begin inside the view. Accepting the
        // event also keeps it from passing on to a parent widget.
        m_pressReachedBackground = m_fanPointerPressActive;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void FullPictureView::mouseMoveEvent(QMouseEvent *event)
{
    // The pointer monitor follows the press.
    event->accept();
}

void FullPictureView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void FullPictureView::handleBackgroundTap()
{
    // A tap with the pointer on a registered control does not dismiss the fan, even if the press
    // reached the background.
    if (!m_fanPointerInteraction.hoveredControls.isEmpty())
        return;
    performDismissFan();
}

void FullPictureView::performDismissFan()
{
    // The flush comes first and can refuse: if the draft could not be committed, the callback is
    // not called and the fan stays open with the text.
    if (flushPendingQuickJot() && m_callbacks.onViewDismiss)
        m_callbacks.onViewDismiss();
}

void FullPictureView::handleFanHover(std::optional<QPointF> location)
{
    if (!location) {
        m_hoverLastLocation.reset();
        return;
    }
    // The first position after entering has nothing to compare with and is only remembered, so
    // entering the view does not end a suppression by itself.
    const std::optional<QPointF> previous = std::exchange(m_hoverLastLocation, location);
    if (!previous || !m_fanHoverSuppressed)
        return;
    const QPointF moved = *location - *previous;
    // Measured between consecutive positions, not summed up. A move from (100, 100) to (101, 101)
    // is about 1.41 and is ignored; one to (102, 100) is 2 and ends the suppression early, which
    // makes the pending timer needless.
    if (std::hypot(moved.x(), moved.y()) <= fanViewHoverJitter)
        return;
    m_hoverResetTask.cancel();
    m_hoverResetTask = {};
    m_fanHoverSuppressed = false;
    refreshFan();
}

bool FullPictureView::eventFilter(QObject *watched, QEvent *event)
{
    // The view filters its own events. A LayoutRequest arrives when a child's size hint changes,
    // and laying out again gives the bar its new width. Neither event is consumed.
    if (watched == this) {
        if (event->type() == QEvent::Leave)
            handleFanHover(std::nullopt);
        else if (event->type() == QEvent::LayoutRequest)
            layOutBody();
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Cursors ----

void FullPictureView::releaseCursors()
{
    // The panel drag's closed hand went with the background press.
    m_fanControlsCursor.release();
}
