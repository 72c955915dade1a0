/*
 * Shows the overview as a frameless window holding one list of notes, backed by a FullPictureState
 * whose filtered notes fill the list. New notes go into the state first, then refreshList rebuilds
 * the rows from it and writes the current row back as the state's centred note. Keys, clicks,
 * moves and the window's close come in through the event filter and the list's signals and go out
 * through the callbacks. Escape and close merely ask for a dismissal; the closing itself runs from
 * hide, which saves the quick jot and fades the window, to finishHide, which reports the end.
 */
#include "library/fullpicture/PlainFullPicturePanel.h"

#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "model/fan/FanPanelOrigin.h"
#include "model/previews/FullPictureCardRules.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr double plainPanelSideMargin = 32;
constexpr double plainPanelMinimumWidth = 744;
constexpr double plainPanelMaximumWidth = 1058.4;

ScreenInfo plainPanelScreenInfo(const QScreen &screen)
{
    return {ScreenSpace::frameOf(screen), ScreenSpace::visibleFrameOf(screen), screen.name()};
}

// A display the setup could not name (no screen under the pointer) is the primary one.
Rect plainPanelVisibleFrame(const ScreenInfo &screen)
{
    if (isFinite(screen.visibleFrame) && !screen.visibleFrame.isEmpty())
        return screen.visibleFrame;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        return ScreenSpace::visibleFrameOf(*primary);
    // Without any display, a fixed size still gives the placement a frame to work with.
    return {0, 0, 1280, 800};
}

// Centred along the bottom of the visible frame; at a remembered origin (relative to the
// visible frame, as the preferences keep it) when one is given, kept inside the frame.
Rect plainPanelFrame(const Rect &visible, const std::optional<Point> &storedOrigin)
{
    // A visible width of 1280 leaves 1216, cut to 1058.4; 760 leaves 696, raised to 744; 700 gives
    // 700, since the lower bound shrinks with the display so that the panel is not wider than it.
    const double width =
        std::clamp(visible.width() - 2 * plainPanelSideMargin,
                   std::min(visible.width(), plainPanelMinimumWidth), plainPanelMaximumWidth);
    const double height = std::min(PlainFullPicturePanel::panelHeight, visible.height());
    // minY is the bottom edge here. The gap gives way when the height leaves less room than it
    // needs, down to 0 when the panel fills the whole height.
    Point origin{visible.midX() - width / 2,
                 visible.minY() +
                     std::min(PlainFullPicturePanel::bottomGap, visible.height() - height)};
    // Without a remembered origin, or when it yields no place on this frame, the centred one
    // stands.
    if (const std::optional<Point> stored =
            storedOrigin ? FanPanelOrigin::onVisibleFrame(*storedOrigin, visible) : std::nullopt) {
        // On a frame from 0 to 1280, a panel 1058.4 wide starts at 221.6 at the furthest. The
        // inner std::max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        origin.x =
            std::clamp(stored->x, visible.minX(), std::max(visible.minX(), visible.maxX() - width));
        origin.y = std::clamp(stored->y, visible.minY(),
                              std::max(visible.minY(), visible.maxY() - height));
    }
    return {origin, {width, height}};
}

// Reads back the note ID that refreshList stored in the row.
QUuid plainPanelNoteID(const QListWidgetItem &item)
{
    return item.data(Qt::UserRole).toUuid();
}

} // namespace

// The order matters: the state is built and given its callbacks before the list is filled from it,
// and the native window is created before it is placed. The window stays hidden until show.
PlainFullPicturePanel::PlainFullPicturePanel(Setup setup, Callbacks callbacks, Scheduler &scheduler,
                                             VirtualDesktops &desktops)
    : m_callbacks(std::move(callbacks)), m_scheduler(scheduler),
      m_window(std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint |
                                                      Qt::WindowStaysOnTopHint)),
      m_list(new QListWidget(m_window.get())),
      m_fade(new ScheduledTween(
          scheduler, [this](double opacity) { m_window->setWindowOpacity(opacity); }, this)),
      m_screen(setup.screen)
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
    m_state = std::make_unique<FullPictureState>(scheduler.clock(), std::move(stateSetup));
    m_state->hostPanel = m_window.get();
    m_state->setFanFullPreview(setup.initialFullPreview);
    installStateCallbacks();

    m_window->setObjectName(QStringLiteral("full-picture-panel"));
    // What the window list and the desktop's tools call it.
    m_window->setWindowTitle(QStringLiteral("Mirvo Full Picture"));
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_list);
    m_list->setObjectName(QStringLiteral("full-picture-list"));
    m_list->installEventFilter(this);
    // Both are watched because keys go to the list while it has the focus, whereas moves and the
    // close arrive at the window.
    m_window->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem *item) { choose(item); });
    // Keeps the state's centred note in step with the user's selection; hide reports that note as
    // the committed focus.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem *current) {
        m_state->centeredFanNoteID =
            current ? std::optional(plainPanelNoteID(*current)) : std::nullopt;
    });

    const QList<NotePreview> &filtered = m_state->filteredNotes();
    // The empty list is tested first, as there is no valid range to clamp to. With three notes an
    // index of 7 becomes 2 and -1 becomes 0.
    const std::optional<QUuid> initial =
        filtered.isEmpty()
            ? std::nullopt
            : std::optional(
                  filtered.at(std::clamp<qsizetype>(setup.initialIndex, 0, filtered.size() - 1))
                      .id);
    refreshList(initial);

    // The native window exists before it first shows, so it carries the hint from the start.
    m_window->winId();
    if (QWindow *native = m_window->windowHandle())
        desktops.setOnAllDesktops(*native, true);
    placeOnScreen();
}

PlainFullPicturePanel::~PlainFullPicturePanel() = default;

void PlainFullPicturePanel::installStateCallbacks()
{
    // savePendingQuickJot and refreshFanFullPreview call these through the state, so they have no
    // effect until set here.
    m_state->fanFullPreviewProvider = m_callbacks.fanFullPreviewProvider;
    m_state->fanChecklistToggle = m_callbacks.fanChecklistToggle;
    m_state->quickJotCommit = m_callbacks.quickJotCommit;
}

void PlainFullPicturePanel::placeOnScreen()
{
    const std::optional<Point> stored =
        m_callbacks.fanOriginFor ? m_callbacks.fanOriginFor(m_screen) : std::nullopt;
    const QRect geometry =
        ScreenSpace::toQt(plainPanelFrame(plainPanelVisibleFrame(m_screen), stored)).toRect();
    // Recorded before the window moves, so that reportUserMove does not take the resulting move
    // event for a drag by the user.
    m_placedTopLeft = geometry.topLeft();
    m_window->setGeometry(geometry);
    // Left to the show, the frame would reach the window system only with the map.
    if (QWindow *native = m_window->windowHandle(); native && !m_window->isVisible())
        native->setGeometry(geometry);
}

void PlainFullPicturePanel::show()
{
    // Made transparent before it is shown, so the panel does not flash at full opacity ahead of
    // the fade.
    m_window->setWindowOpacity(0);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // With the focus on the list, the arrow keys and Return work at once.
    m_list->setFocus();
    m_fade->start(0, 1, showSeconds, QEasingCurve::OutCubic);
}

void PlainFullPicturePanel::hide(double seconds, std::function<void()> completion)
{
    // A second call during the fade only adds its completion; the fade under way keeps its own
    // duration.
    if (m_hiding) {
        if (completion)
            m_hideCompletions.push_back(std::move(completion));
        return;
    }
    // A draft that cannot be saved calls off the hide before anything is marked as hiding: the
    // panel stays up, and this call's completion is neither kept nor run.
    if (!savePendingQuickJot())
        return;
    m_hiding = true;
    if (completion)
        m_hideCompletions.push_back(std::move(completion));
    // Set before the callbacks below, so that one asking isDismissing already gets true.
    m_state->setIsDismissing(true);
    if (m_state->centeredFanNoteID && m_callbacks.onFanFocusCommitted)
        m_callbacks.onFanFocusCommitted(*m_state->centeredFanNoteID);
    if (m_callbacks.onDismissWillBegin)
        m_callbacks.onDismissWillBegin();
    // Starting from the current opacity avoids a jump when the hide interrupts the fade in. A NaN
    // or infinite duration counts as 0.
    m_fade->start(m_window->windowOpacity(), 0, std::isfinite(seconds) ? seconds : 0,
                  QEasingCurve::InOutQuad, [this] { finishHide(); });
}

// Returns whether the hide may go on: a blank draft is dropped and a saved one closed, both giving
// true, while a failed save keeps the draft and gives false.
bool PlainFullPicturePanel::savePendingQuickJot()
{
    const QString draft = m_state->fanQuickJotDraft().text();
    // Trimming serves this test alone; the commit below receives the draft with its spaces.
    if (draft.trimmed().isEmpty()) {
        m_state->closeFanQuickJot();
        return true;
    }
    const std::optional<QUuid> noteID = m_state->fanQuickJotNoteID();
    // A missing note ID or a missing commit callback counts as a failed save, so the text is not
    // lost without notice.
    const bool saved = noteID && m_state->quickJotCommit &&
                       m_state->quickJotCommit(*noteID, draft, true, std::nullopt, std::nullopt);
    if (!saved) {
        // A counter rather than a flag, so that a second failure in a row is a change too.
        m_state->setFanQuickJotErrorPulse(m_state->fanQuickJotErrorPulse() + 1);
        return false;
    }
    m_state->closeFanQuickJot();
    return true;
}

void PlainFullPicturePanel::finishHide()
{
    m_window->hide();
    m_hiding = false;
    FullPictureThumbnailCache::shared().removeAll();
    // The manager lets go of this overview in `onDismiss`; it is deleted only on a later turn.
    const std::vector<std::function<void()>> completions = std::exchange(m_hideCompletions, {});
    if (m_callbacks.onDismiss)
        m_callbacks.onDismiss();
    // These run after onDismiss and from the local list, so a completion that calls hide again
    // cannot alter the vector being walked.
    for (const std::function<void()> &completion : completions)
        completion();
}

bool PlainFullPicturePanel::isDismissing() const
{
    return m_state->isDismissing();
}

bool PlainFullPicturePanel::layoutTransitionInProgress() const
{
    return m_state->layoutTransitionInProgress();
}

void PlainFullPicturePanel::applyLayoutModeChange()
{
    m_state->setLayoutTransitionInProgress(true);
    // A second change within the transition cancels the first timer, which would otherwise clear
    // the flag too early.
    m_layoutTransitionEnd.cancel();
    m_layoutTransitionEnd =
        m_scheduler.schedule(Clock::seconds(layoutTransitionSeconds), this,
                             [this] { m_state->setLayoutTransitionInProgress(false); });
}

// The unnamed last argument asks for animation, which this list does without. With no focus note,
// the current row is kept.
void PlainFullPicturePanel::setNotes(const QList<NotePreview> &previews,
                                     const std::optional<QUuid> &focusNoteID, bool)
{
    m_state->setAllNotes(previews);
    if (focusNoteID)
        m_state->setFocusRequest(focusNoteID);
    refreshList(focusNoteID);
}

void PlainFullPicturePanel::updateNotePreview(const NotePreview &preview)
{
    // The change is made in a copy that is then handed back whole, so it passes through the
    // state's setter. A preview whose note is not in the list is ignored.
    QList<NotePreview> notes = m_state->allNotes();
    const auto found = std::ranges::find(notes, preview.id, &NotePreview::id);
    if (found == notes.end())
        return;
    *found = preview;
    m_state->setAllNotes(notes);
    refreshList(std::nullopt);
}

void PlainFullPicturePanel::refreshFanFullPreview(const QUuid &noteID)
{
    const std::optional<FanFullPreview> &shown = m_state->fanFullPreview();
    // Acts just when this note's preview is the one showing; otherwise the refresh would replace
    // another note's preview.
    if (shown && shown->noteID == noteID && m_state->fanFullPreviewProvider)
        m_state->setFanFullPreview(m_state->fanFullPreviewProvider(noteID));
}

QList<QUuid> PlainFullPicturePanel::filteredNoteIDs()
{
    // Called for its effect, with the result dropped: the filtered notes are worked out before the
    // ID cache is read.
    m_state->filteredNotes();
    return m_state->filteredNoteIDsCache();
}

FolderFilter PlainFullPicturePanel::folderFilter() const
{
    return m_state->folderFilter();
}

void PlainFullPicturePanel::setFolderNoteOrder(const QString &key, const QList<QUuid> &noteIDs)
{
    // Replaces the order under this one key and leaves those of the other keys as they are.
    FolderNoteOrders::Orders orders = m_state->folderNoteOrders();
    orders.insert(key, noteIDs);
    m_state->setFolderNoteOrders(orders);
}

void PlainFullPicturePanel::flashNewNoteControl()
{
    // Counting up makes each request a new value, so repeated flashes can be told apart.
    m_state->setNewNoteFlashToken(m_state->newNoteFlashToken() + 1);
}

void PlainFullPicturePanel::flashSpawnedNote(const QUuid &noteID)
{
    m_state->setSpawnedNoteID(noteID);
}

void PlainFullPicturePanel::makePanelKeyIfIdle()
{
    // A late call must not bring forward a panel that is hidden, on its way out or changing its
    // layout.
    if (!m_window->isVisible() || m_hiding || isDismissing() || layoutTransitionInProgress())
        return;
    m_window->raise();
    m_window->activateWindow();
}

Rect PlainFullPicturePanel::panelFrame() const
{
    // The same rectangle as panelGeometry, converted from Qt's coordinates to those of
    // ScreenSpace.
    return ScreenSpace::fromQt(QRectF(m_window->geometry()));
}

std::optional<ScreenInfo> PlainFullPicturePanel::panelScreen() const
{
    // A panel lying across two displays belongs to the one under its centre. With the centre off
    // every display, the window's own screen is used, and after that the display given at setup.
    const QScreen *screen = QGuiApplication::screenAt(m_window->geometry().center());
    if (!screen)
        screen = m_window->screen();
    return screen ? plainPanelScreenInfo(*screen) : m_screen;
}

QRect PlainFullPicturePanel::panelGeometry() const
{
    return m_window->geometry();
}

QWidget *PlainFullPicturePanel::panelWindow() const
{
    return m_window.get();
}

// Rebuilds the rows and selects the requested note, else the one that was current. When that note
// has been filtered out or removed, the first row is selected.
void PlainFullPicturePanel::refreshList(const std::optional<QUuid> &focusNoteID)
{
    const QListWidgetItem *current = m_list->currentItem();
    // The ID is taken now because clearing the list deletes the current item.
    const std::optional<QUuid> keep =
        focusNoteID ? focusNoteID
                    : (current ? std::optional(plainPanelNoteID(*current)) : std::nullopt);
    // Clearing and reselecting would otherwise signal passing selections, and the handler would
    // write them into the state.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const NotePreview &note : m_state->filteredNotes()) {
        auto *item = new QListWidgetItem(FullPictureCardRules::displayTitle(note.title), m_list);
        item->setData(Qt::UserRole, note.id);
        // When there is no note to keep, the empty optional equals no ID and no row is selected
        // here.
        if (note.id == keep)
            m_list->setCurrentItem(item);
    }
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
    const QListWidgetItem *shown = m_list->currentItem();
    // Set by hand because the blocked signal did not do it; an empty list leaves no centred note.
    m_state->centeredFanNoteID = shown ? std::optional(plainPanelNoteID(*shown)) : std::nullopt;
}

// Shared by clicks and the Return key. The item is null when Return is pressed in an empty list,
// and nothing is chosen.
void PlainFullPicturePanel::choose(const QListWidgetItem *item)
{
    if (item && m_callbacks.onSelect)
        m_callbacks.onSelect(plainPanelNoteID(*item));
}

void PlainFullPicturePanel::reportUserMove()
{
    const QPoint topLeft = m_window->pos();
    // A position equal to the recorded one comes from the panel's own placement or has already
    // been reported.
    if (topLeft == m_placedTopLeft || !m_window->isVisible() || m_hiding)
        return;
    // The new place becomes the one to compare with, so a further event at the same position is
    // not reported again.
    m_placedTopLeft = topLeft;
    const std::optional<ScreenInfo> screen = panelScreen();
    if (screen && m_callbacks.onFanMoved)
        m_callbacks.onFanMoved(panelFrame().origin, *screen);
}

bool PlainFullPicturePanel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Taken from the list and the window alike; returning true keeps the key from reaching the
        // widget.
        if (key == Qt::Key_Escape) {
            if (m_callbacks.onViewDismiss)
                m_callbacks.onViewDismiss();
            return true;
        }
        // Return and Enter choose the current row just as a click does, but only in the list.
        if (watched == m_list && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            choose(m_list->currentItem());
            return true;
        }
        break;
    }
    case QEvent::Move:
        if (watched == m_window.get())
            reportUserMove();
        // Not taken: the widget still has to handle its own move.
        break;
    case QEvent::Close:
        // The window manager's close is the view's dismissal, with its fade.
        if (watched == m_window.get()) {
            // Qt hides a window whose close event stays accepted, even if a filter took it, so the
            // event must be ignored for the fade to be seen.
            event->ignore();
            if (m_callbacks.onViewDismiss)
                m_callbacks.onViewDismiss();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
