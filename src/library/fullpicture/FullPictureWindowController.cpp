/*
 * Builds the overview's state, panel and view, and takes them through showing, updating and
 * dismissal. `show` makes the panel visible, lets the view appear and starts the dismissal
 * triggers and Dock polling; `hide` first commits an unfinished quick jot, then fades, and
 * `finishHide` puts the panel and view away before the owner is told. Notes and folders handed in
 * by the owner are reconciled with what `m_state` holds, and the view is built on that state.
 * `m_isHiding` marks the time between `hide` and `finishHide`, while the state's dismissing flag
 * stays set after it.
 */
#include "library/fullpicture/FullPictureWindowController.h"

#include "library/attachments/GridAudioPlaybackController.h"
#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "library/fullpicture/FullPicturePanel.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/quickjot/FanQuickJotFlush.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "library/fullpicture/view/FullPictureView.h"
#include "model/fan/FanPanelFrame.h"
#include "model/previews/fan/FanOrdering.h"
#include "model/reminders/ReminderDetector.h"
#include "model/values/RecordIDs.h"
#include "model/values/text/TextCharacters.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/DesktopCompositor.h"
#include "platform/desktop/DockProbe.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/desktop/WorkspaceMonitor.h"
#include "platform/input/GlobalPointer.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/input/ApplicationEventMonitor.h"

#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The first preview of each id.
QHash<QUuid, qsizetype> fullPictureFirstIndexByID(const QList<NotePreview> &notes)
{
    // Keeps the earliest position when an id repeats: for ids A, B, A the map holds A at 0 and B
    // at 1.
    QHash<QUuid, qsizetype> index;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        if (!index.contains(notes.at(i).id))
            index.insert(notes.at(i).id, i);
    }
    return index;
}

bool fullPictureSameFloaterIDs(const NotePreview &a, const NotePreview &b)
{
    // Length and order count as well as the ids; only when they agree may thumbnails already held
    // stand in for new ones.
    return std::ranges::equal(a.floaters, b.floaters, {}, &FloaterThumb::id, &FloaterThumb::id);
}

// Without a compositor a window's opacity shows nothing, and Reduce Motion asks for no fades:
// the panel then comes and goes at once.
bool fullPictureFadesPanel()
{
    return DesktopCompositor::isActive() && !AccessibilitySettings::reduceMotion();
}

} // namespace

FullPictureWindowController::Services
FullPictureWindowController::Services::system(FanVideoPlaybackController::PlayerFactory makePlayer)
{
    static const TextParserReminderDetection reminders;
    return {Scheduler::main(),
            VirtualDesktops::system(),
            GlobalPointer::system(),
            DockProbe::system(),
            GlobalPressMonitor::system(),
            WorkspaceMonitor::system(),
            ApplicationEventMonitor::shared(),
            reminders,
            std::move(makePlayer)};
}

FullPictureWindowController::FullPictureWindowController(Setup setup, Callbacks callbacks,
                                                         Services services)
    : m_callbacks(std::move(callbacks)), m_services(services),
      m_dismissOnClickOutside(setup.dismissOnClickOutside)
{
    FullPictureState::Setup stateSetup;
    stateSetup.allNotes = setup.previews;
    stateSetup.folders = setup.folders;
    stateSetup.folderFilter = setup.folderFilter;
    stateSetup.gridSize = setup.gridSize;
    stateSetup.springEnabled = setup.springEnabled;
    stateSetup.folderNoteOrders = setup.folderNoteOrders;
    stateSetup.sidebarOffset = setup.sidebarOffset;
    stateSetup.balancesFanAroundMostRecent = setup.balancesFanAroundMostRecent;
    // The state comes first, because the view below is built on a reference to it. The providers
    // copied from the callbacks are set before the view is built, so it can find them there from
    // the start.
    m_state =
        std::make_unique<FullPictureState>(m_services.scheduler.clock(), std::move(stateSetup));
    m_state->setFanFullPreview(setup.initialFullPreview);
    m_state->fanFullPreviewProvider = m_callbacks.fanFullPreviewProvider;
    m_state->fanChecklistToggle = m_callbacks.fanChecklistToggle;
    m_state->quickJotCommit = m_callbacks.quickJotCommit;

    m_panel = std::make_unique<FullPicturePanel>(m_services.desktops);
    m_fade = new ScheduledTween(
        m_services.scheduler,
        [this](double opacity) {
            m_fadeOpacity = opacity;
            applyPanelOpacity();
        },
        this);
    m_fade->setObjectName(QStringLiteral("full-picture-fade"));
    m_frameTween = new ScheduledTween(
        m_services.scheduler, [this](double progress) { stepPanelFrame(progress); }, this);

    m_view = new FullPictureView(
        *m_state, m_callbacks,
        FullPictureView::Services{
            m_services.scheduler, m_services.pointer, m_services.events, m_services.reminders,
            FullPictureCardServices{m_services.scheduler, m_services.pointer, m_callbacks.openLink,
                                    m_callbacks.cardActions},
            m_services.makePlayer},
        setup.initialIndex, m_panel.get());
    auto *panelLayout = new QVBoxLayout(m_panel.get());
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_view);
    connect(m_view, &FullPictureView::rootOpacityChanged, this, [this] { applyPanelOpacity(); });

    // These callbacks are handed to the panel and the state, so they check that the controller
    // still exists before using it.
    const QPointer<FullPictureWindowController> self(this);
    m_panel->dismissalCallback = [self] {
        if (self)
            self->hide(ownDismissSeconds, {});
    };
    m_panel->escapeIntercept = [self] {
        return self && self->interceptEscape();
    };
    m_state->hostPanel = m_panel.get();
    m_state->finishFanDrag = [self](QScreen *screen) {
        if (self)
            self->finishFanDrag(screen);
    };

    // Placed before `moved` and `resized` are connected, so the first placement is neither
    // reported to the host nor taken for a move.
    placePanel(rectOrWindowFrame(placementTarget(setup.screen, 0), m_panel->frame()));
    connect(m_panel.get(), &FullPicturePanel::moved, this, [this] {
        panelFrameChanged();
        trackPanelMove();
    });
    connect(m_panel.get(), &FullPicturePanel::resized, this, [this] { panelFrameChanged(); });
}

FullPictureWindowController::~FullPictureWindowController()
{
    // These timers and the triggers go first, so they cannot call into the controller while it is
    // taken apart. No completion and no `onDismiss` is run from here.
    m_pendingMovePersist.cancel();
    m_dockPollTimer.cancel();
    m_hideFallback.cancel();
    removeDismissalTriggers();
    // Let go of without a hide: the view still gives back what it holds (monitors, cursors).
    if (m_viewShowing)
        m_view->disappear();
}

bool FullPictureWindowController::interceptEscape()
{
    // The owner is asked first, then a quick jot confirmation is cleared, then the quick jot
    // itself is closed. One press undoes one of them, and false leaves Escape to the panel.
    if (m_callbacks.onFanEscape && m_callbacks.onFanEscape())
        return true;
    if (m_state->clearFanQuickJotConfirmation())
        return true;
    return m_state->closeFanQuickJot();
}

void FullPictureWindowController::show()
{
    // A card's audio does not play on under, or after, the overview.
    GridAudioPlaybackController::shared().stop();
    const bool fades = fullPictureFadesPanel();
    // Opacity is set before the window is shown, so a fading panel does not flash at full strength
    // for a moment.
    m_fadeOpacity = fades ? 0 : 1;
    applyPanelOpacity();
    m_panel->show();
    m_panel->raise();
    // The overview takes the keyboard: its keys and its quick jot are typed into it.
    m_panel->activateWindow();
    // `appear` runs once for each time the view goes on show, even if `show` is called again, and
    // is matched by one `disappear`.
    if (!std::exchange(m_viewShowing, true))
        m_view->appear();
    m_view->setFocus(Qt::ActiveWindowFocusReason);
    if (fades)
        m_fade->start(0, 1, showSeconds, QEasingCurve::OutCubic);
    m_lastShowAt = m_services.scheduler.clock().monotonicNow();
    // Must be lowered before `startDockPolling`, which refuses while hiding; that call also needs
    // the panel to be visible already.
    m_isHiding = false;
    installDismissalTriggers();
    startDockPolling();
}

void FullPictureWindowController::hide(double seconds, std::function<void()> completion)
{
    // Finished already: a second dismissal would be reported to an owner that has moved on.
    if (m_state->isDismissing() && !m_isHiding)
        return;
    // A quick jot that cannot be committed keeps the overview open, and the completion given is
    // then neither kept nor run.
    if (!commitPendingFanQuickJot())
        return;
    // Queued before the check below, so a second `hide` during the fade adds its completion to the
    // one finish, though its `seconds` are not used.
    if (completion)
        m_pendingHideCompletions.push_back(std::move(completion));
    if (m_isHiding)
        return;
    m_isHiding = true;
    GridAudioPlaybackController::shared().stop();
    if (m_state->centeredFanNoteID && m_callbacks.onFanFocusCommitted)
        m_callbacks.onFanFocusCommitted(*m_state->centeredFanNoteID);
    // A move still waiting out its delay is reported now, since `persistMoveCandidate` reports
    // nothing once `m_isHiding` is set.
    m_pendingMovePersist.cancel();
    if (const std::optional<MoveCandidate> candidate = std::exchange(m_pendingMoveCandidate, {});
        candidate && m_callbacks.onFanMoved)
        m_callbacks.onFanMoved(candidate->origin, candidate->screen);
    m_lastShowAt.reset();
    m_layoutFinish.cancel();
    m_state->setLayoutTransitionInProgress(false);
    removeDismissalTriggers();
    m_state->setIsDismissing(true);
    if (m_callbacks.onDismissWillBegin)
        m_callbacks.onDismissWillBegin();

    // Negative, infinite or NaN lengths become 0: -1 is raised to 0, and NaN fails the finite
    // check before `max` sees it.
    const double fadeSeconds =
        fullPictureFadesPanel() && std::isfinite(seconds) ? std::max(seconds, 0.0) : 0;
    // The finish runs on a later turn, whichever of the fade and the fallback comes first.
    const QPointer<FullPictureWindowController> self(this);
    auto finishLater = [self] {
        if (self)
            self->m_services.scheduler.post(self, [self] {
                if (self)
                    self->finishHide();
            });
    };
    // Starts from the present opacity, so a hide that interrupts the opening fade at 0.4 goes on
    // from 0.4 without a jump.
    m_fade->start(m_fadeOpacity, 0, fadeSeconds, QEasingCurve::InCubic, finishLater);
    // Covers a fade whose end is not reported. If both arrive, the `m_isHiding` check in
    // `finishHide` lets only the first do the work.
    m_hideFallback = m_services.scheduler.schedule(
        Clock::seconds(fadeSeconds + hideFallbackSeconds), this, [this] { finishHide(); });
}

void FullPictureWindowController::finishHide()
{
    if (!m_isHiding)
        return;
    m_isHiding = false;
    m_hideFallback.cancel();
    m_fade->stop();
    endPanelFrameMove();
    stopDockPolling();
    m_isReturningKeyboardFocus = true;
    m_panel->hide();
    m_isReturningKeyboardFocus = false;
    if (std::exchange(m_viewShowing, false))
        m_view->disappear();
    // Attachment chips play no audio in place yet, so there is none to stop here.
    FullPictureThumbnailCache::shared().removeAll();
    // The owner may let go of this controller in `onDismiss`: nothing of it is touched after.
    const std::vector<std::function<void()>> completions =
        std::exchange(m_pendingHideCompletions, {});
    // Copied to the stack like the completions, because a function object must not be destroyed
    // with its owner while it is being called. `onDismiss` runs first, then the completions in the
    // order they were queued.
    const std::function<void()> onDismiss = m_callbacks.onDismiss;
    if (onDismiss)
        onDismiss();
    for (const std::function<void()> &completion : completions)
        completion();
}

bool FullPictureWindowController::commitPendingFanQuickJot()
{
    return flushFanQuickJot(*m_state);
}

std::optional<FullPictureOverview::QuickJotDraft>
FullPictureWindowController::pendingFanQuickJot() const
{
    const std::optional<QUuid> noteID = m_state->fanQuickJotNoteID();
    const QString &text = m_state->fanQuickJotDraft().text();
    if (!noteID || TextCharacters::isBlank(text))
        return std::nullopt;
    return QuickJotDraft{*noteID, text};
}

// Merges incoming previews with those held: thumbnails already held are kept where the floater ids
// agree, the ids are put in the order `FanOrdering::reconcileOrder` gives from the old list and
// the new, and each id is then looked up again. If an id comes twice, its first preview is used.
QList<NotePreview> FullPictureWindowController::preparedNotes(const QList<NotePreview> &incoming)
{
    const QList<NotePreview> &current = m_state->allNotes();
    const QHash<QUuid, qsizetype> currentIndex = fullPictureFirstIndexByID(current);
    QList<NotePreview> reused = incoming;
    for (NotePreview &preview : reused) {
        const auto found = currentIndex.constFind(preview.id);
        if (found != currentIndex.cend() && fullPictureSameFloaterIDs(current.at(*found), preview))
            preview.floaters = current.at(*found).floaters;
    }
    const QHash<QUuid, qsizetype> reusedIndex = fullPictureFirstIndexByID(reused);
    const QList<QUuid> incomingIDs = recordIDs(reused);
    // The recency order is brought up to date here as a side effect, separately from the order of
    // the returned list.
    if (m_state->balancesFanAroundMostRecent)
        m_state->fanRecencyOrderIDs =
            FanOrdering::reconcileOrder(m_state->fanRecencyOrderIDs, incomingIDs);
    QList<NotePreview> prepared;
    for (const QUuid &id : FanOrdering::reconcileOrder(recordIDs(current), incomingIDs)) {
        if (const auto found = reusedIndex.constFind(id); found != reusedIndex.cend())
            prepared.append(reused.at(*found));
    }
    return prepared;
}

void FullPictureWindowController::setNotes(const QList<NotePreview> &previews,
                                           const std::optional<QUuid> &focusNoteID, bool)
{
    // Cards are not animated to their places until the fan shows them.
    m_state->setAllNotes(preparedNotes(previews));
    // Set after the notes, so a note that has just arrived can be the one asked for. Without an
    // id, an earlier request is left alone.
    if (focusNoteID)
        m_state->setFocusRequest(focusNoteID);
}

void FullPictureWindowController::updateNotePreview(const NotePreview &preview)
{
    // Works on a copy and replaces the preview in place, so its position holds. An id not held is
    // ignored, not added.
    QList<NotePreview> notes = m_state->allNotes();
    const auto found = std::ranges::find(notes, preview.id, &NotePreview::id);
    if (found == notes.end())
        return;
    NotePreview replacement = preview;
    if (fullPictureSameFloaterIDs(*found, preview))
        replacement.floaters = found->floaters;
    *found = std::move(replacement);
    m_state->setAllNotes(notes);
}

void FullPictureWindowController::refreshFanFullPreview(const QUuid &noteID)
{
    // Only the preview on display is fetched again. With no provider it is cleared.
    const std::optional<FanFullPreview> &shown = m_state->fanFullPreview();
    if (!shown || shown->noteID != noteID)
        return;
    m_state->setFanFullPreview(
        m_state->fanFullPreviewProvider ? m_state->fanFullPreviewProvider(noteID) : std::nullopt);
}

void FullPictureWindowController::setFolders(const QList<NoteFolder> &folders)
{
    QList<NoteFolder> sorted = NoteFolder::sanitizedFolders(folders, true);
    NoteFolder::sortForDisplay(sorted);
    // Both setters are skipped when nothing changed. The filter is checked against the new folder
    // ids, since a folder it names may be gone.
    if (sorted != m_state->folders())
        m_state->setFolders(sorted);
    const FolderFilter validated = m_state->folderFilter().validated(recordIDSet(sorted));
    if (validated != m_state->folderFilter())
        m_state->setFolderFilter(validated);
}

QList<QUuid> FullPictureWindowController::filteredNoteIDs()
{
    // Called for its effect: the ids returned next come from the cache, which this brings up to
    // date.
    m_state->filteredNotes();
    return m_state->filteredNoteIDsCache();
}

FolderFilter FullPictureWindowController::folderFilter() const
{
    return m_state->folderFilter();
}

void FullPictureWindowController::setFolderNoteOrder(const QString &key,
                                                     const QList<QUuid> &noteIDs)
{
    FolderNoteOrders::Orders orders = m_state->folderNoteOrders();
    orders.insert(key, noteIDs);
    m_state->setFolderNoteOrders(orders);
}

void FullPictureWindowController::flashNewNoteControl()
{
    // Counting up makes each request a different value, so two in a row, 4 to 5 to 6, are both
    // changes.
    m_state->setNewNoteFlashToken(m_state->newNoteFlashToken() + 1);
}

void FullPictureWindowController::flashSpawnedNote(const QUuid &noteID)
{
    m_state->setSpawnedNoteID(noteID);
    // A second flash cancels the first one's timer, so it gets its full time. The id check keeps a
    // reset from clearing some other note set meanwhile.
    m_spawnFlashReset.cancel();
    m_spawnFlashReset =
        m_services.scheduler.schedule(Clock::seconds(spawnFlashSeconds), this, [this, noteID] {
            if (m_state->spawnedNoteID() == noteID)
                m_state->setSpawnedNoteID(std::nullopt);
        });
}

bool FullPictureWindowController::isDismissing() const
{
    return m_state->isDismissing();
}

bool FullPictureWindowController::layoutTransitionInProgress() const
{
    return m_state->layoutTransitionInProgress();
}

void FullPictureWindowController::applyLayoutModeChange()
{
    m_state->setLayoutTransitionInProgress(true);
    m_state->setLayoutMode(FullPictureLayoutMode::Fan);
    m_layoutFinish.cancel();
    m_layoutFinish = m_services.scheduler.schedule(Clock::seconds(layoutFinishSeconds), this,
                                                   [this] { finishLayoutModeChange(); });
}

void FullPictureWindowController::setSpringEnabled(bool enabled)
{
    m_state->setSpringEnabled(enabled);
}

void FullPictureWindowController::finishLayoutModeChange()
{
    if (m_isHiding || isDismissing())
        return;
    const std::optional<ScreenInfo> screen = panelOrPrimaryScreen();
    if (!screen)
        return;
    const Rect target = placementTarget(*screen, m_dockReveal.inset());
    if (!panelStandsAt(target))
        setPanelFrame(target);
    m_state->setLayoutTransitionInProgress(false);
    startDockPolling();
}

void FullPictureWindowController::makePanelKeyIfIdle()
{
    if (!m_panel->isVisible() || m_isHiding || isDismissing() || layoutTransitionInProgress())
        return;
    m_panel->raise();
    m_panel->activateWindow();
}

void FullPictureWindowController::requestTourFanLayout()
{
    m_state->setPendingTourLayoutSwitch(FullPictureLayoutMode::Fan);
}

Rect FullPictureWindowController::panelFrame() const
{
    return m_panel->frame();
}

QRect FullPictureWindowController::panelGeometry() const
{
    // In Qt's own window coordinates, unlike `panelFrame`, whose Rect needs `ScreenSpace::toQt`
    // before the two can be compared.
    return m_panel->geometry();
}

QWidget *FullPictureWindowController::panelWindow() const
{
    return m_panel.get();
}

void FullPictureWindowController::applyPanelOpacity()
{
    // The fade and the view's own opacity multiply, so a change of either recomputes both: a fade
    // at 0.5 over a view at 0.8 gives 0.4.
    m_panel->setWindowOpacity(m_fadeOpacity * m_view->rootOpacity());
}

void FullPictureWindowController::panelFrameChanged()
{
    // Runs for the steps of an animated move too, so the host can follow it along the way.
    if (onHostFrameChange)
        onHostFrameChange(m_panel->frame());
}

// Installed on the application while the overview is shown: every press reaches a window
// before its widgets, so each one is seen once, and none is taken.
bool FullPictureWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // A QWindow is asked for, not a widget, which is why `handleLocalClick` compares with the
    // panel's `windowHandle`.
    if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton)
            handleLocalClick(watched, press->globalPosition());
    }
    return QObject::eventFilter(watched, event);
}
