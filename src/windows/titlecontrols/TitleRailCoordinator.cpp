/*
 * Ties the rail to one note window: joins the hub, watches the window's events and signals, lays
 * the hover strip over the title and takes it all down again. An update is setParentWindow
 * followed by applyInputs, because applyInputs observes whichever window is stored by then. It
 * settles m_active first; from that it either sets up the observers and the strip or removes them
 * and hides the rail. installHoverStrip also runs from a retry timer and from the editor's
 * textViewBuilt signal, so it checks m_active and the window afresh each time.
 */
#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "windows/chrome/TitleHoverStripView.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteEditorSurface.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QScreen>
#include <QtWidgets/QAbstractScrollArea>

TitleRailCoordinator::TitleRailCoordinator(TitleRailHub &hub, const QUuid &noteID, QObject *parent)
    : QObject(parent), m_hub(hub), m_noteID(noteID)
{
    m_hub.adopt(this);
}

TitleRailCoordinator::~TitleRailCoordinator()
{
    // teardown reaches the hub and, through it, the environment by reference, so it must not run
    // once the hub has gone.
    if (!m_hubGone)
        teardown();
}

TitleRailEnvironment &TitleRailCoordinator::environment() const
{
    return m_hub.environment();
}

NoteWindowManager *TitleRailCoordinator::windowManager() const
{
    return m_parentWindow ? m_parentWindow->windowManager.data() : nullptr;
}

Rect TitleRailCoordinator::parentFrame() const
{
    return m_parentWindow ? m_parentWindow->frame() : Rect();
}

std::optional<Rect> TitleRailCoordinator::visibleFrameOfParent() const
{
    // The screen is chosen by the window's centre, so a note straddling two screens belongs to the
    // one holding its middle. A centre that lies on no screen falls back to the main screen, and
    // without a main screen there is no frame to clamp to.
    const ScreenLayout layout = environment().screens();
    const Rect frame = parentFrame();
    const Point centre{frame.midX(), frame.midY()};
    for (const ScreenInfo &screen : layout.screens)
        if (screen.frame.contains(centre))
            return screen.visibleFrame;
    if (const auto main = layout.mainScreen())
        return main->visibleFrame;
    return std::nullopt;
}

std::optional<Rect> TitleRailCoordinator::popoverFrame() const
{
    NoteWindowManager *manager = windowManager();
    if (!manager)
        return std::nullopt;
    // The context popover wins over the keyword popover. Its frame comes from Qt and is converted
    // to screen space here, while the keyword frame is returned just as the manager stores it.
    if (const auto popover = manager->contextPopovers.value(m_noteID))
        return ScreenSpace::fromQt(QRectF(popover->frameGeometry()));
    const auto keyword = manager->keywordPopoverFrames.constFind(m_noteID);
    if (keyword == manager->keywordPopoverFrames.cend())
        return std::nullopt;
    return *keyword;
}

NoteWindow *TitleRailCoordinator::parentWindow() const
{
    return m_parentWindow;
}

StackPeekActionsPanel *TitleRailCoordinator::panel() const
{
    return m_panel;
}

QWidget *TitleRailCoordinator::container() const
{
    return m_container;
}

bool TitleRailCoordinator::hasHoverStrip() const
{
    return m_hoverStrip;
}

void TitleRailCoordinator::setParentWindow(NoteWindow *window)
{
    m_parentWindow = window;
}

void TitleRailCoordinator::applyInputs(const TitleRailInputs &inputs)
{
    // Both comparisons need the previous inputs, so they come before m_inputs is overwritten.
    const bool titleChanged = inputs.titleShown != m_inputs.titleShown;
    const bool chipsSideChanged = inputs.chipsOnLeft != m_inputs.chipsOnLeft;
    m_inputs = inputs;
    setDragInProgress(inputs.draggingThisNote);

    bool activated = false;
    if (inputs.active) {
        m_active = activated = true;
    } else if (m_dragInProgress) {
        // During a drag of this note the rail stays active only if it is held open for the drag:
        // with inputs.active false and m_railHeldOpenForDrag true, the set-up branch below still
        // runs.
        m_active = activated = m_railHeldOpenForDrag;
    } else {
        m_active = false;
    }
    if (activated)
        m_hub.registerCoordinator(this);
    else
        deregister();

    // Chips are laid out again as soon as a panel exists, even a hidden one, but the rest frame
    // only while the rail is shown.
    if (chipsSideChanged) {
        if (m_panel)
            layoutChips();
        if (m_isShown)
            layoutRestFrame();
    }
    if (activated) {
        if (m_parentWindow)
            observeParentWindow();
        installHoverStrip();
        if (titleChanged && m_isShown)
            layoutRestFrame();
        if (canPresentRail())
            syncHoverWithPointer();
        updateVisibility();
    } else {
        // Pending intent, the strip and the hover flags go before the hide, so no earlier hover is
        // left standing when the rail goes down.
        cancelHoverIntent();
        delete m_hoverStrip;
        clearHoverFlags();
        m_travelCorridorOrigin.reset();
        // The hide is animated only when a drop preview suppresses the rail; any other
        // deactivation hides it at once.
        hideRail(inputs.suppressedForDropPreview);
        removeWindowObservers();
    }
    restyleChips();
    // A rail hidden for a popover keeps its alpha; resetting it here would bring the rail back
    // over the popover.
    if (!m_railHiddenForPopover && m_panel)
        setContainerAlpha(containerRestAlpha(), false);
}

void TitleRailCoordinator::deregister()
{
    m_hub.deregister(this);
    // An approach flag left set would outlast the registration. Visibility is worked out again
    // only if the flag was set.
    if (m_isHoveringApproach) {
        m_isHoveringApproach = false;
        updateVisibility();
    }
}

// May run twice, once by call and again from the destructor: the second pass finds the connection
// lists empty and m_panel null, as QPointer clears itself on deletion.
void TitleRailCoordinator::teardown()
{
    m_hub.deregister(this);
    m_hub.clearActiveOwner(this);
    resetChipTransforms();
    cancelHoverIntent();
    m_hideWork.cancel();
    m_collapseRevealWork.cancel();
    m_systemGeometryWork.cancel();
    m_attachmentRetryWork.cancel();
    m_hoverStripRetry.cancel();
    m_attachmentRetryAttempts = 0;
    delete m_hoverStrip;
    removeWindowObservers();
    // removeWindowObservers leaves the menu connections alone, so they are dropped separately.
    for (const auto &connection : std::as_const(m_menuConnections))
        disconnect(connection);
    m_menuConnections.clear();
    if (m_panel) {
        // Detaching and ordering out both need a live panel, so the delete comes last.
        environment().detachPanel(*m_panel);
        environment().orderOutPanel(*m_panel);
        clearDragFade();
        delete m_panel;
    }
}

void TitleRailCoordinator::observeParentWindow()
{
    // Repeated updates for the same window stop here; without this each applyInputs would rebuild
    // the filter and the connections.
    if (m_observedWindow == m_parentWindow && !m_windowConnections.isEmpty())
        return;
    removeWindowObservers();
    installMenuTrackingObservers();
    m_observedWindow = m_parentWindow;
    if (!m_parentWindow)
        return;
    NoteWindow *window = m_parentWindow;
    // Moves and resizes reach the rail through the window's own events; the alpha through its
    // opacity change.
    class WindowWatch : public QObject
    {
    public:
        WindowWatch(TitleRailCoordinator &rail, QObject *parent) : QObject(parent), m_rail(rail) {}

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            switch (event->type()) {
            case QEvent::Move:
                m_rail.parentWindowDidMove();
                break;
            case QEvent::Resize:
                m_rail.parentWindowDidResize();
                break;
            case QEvent::WindowStateChange:
            case QEvent::Hide:
                m_rail.followParentAlpha(0);
                break;
            default:
                break;
            }
            // Returning false lets the window handle the event itself; the filter only listens.
            return false;
        }

    private:
        TitleRailCoordinator &m_rail;
    };
    auto *watch = new WindowWatch(*this, this);
    window->installEventFilter(watch);
    m_windowConnections << connect(window, &NoteWindow::screenDidChange, this, [this] {
        scheduleSystemGeometryRefresh(geometryRefreshSeconds);
    }) << connect(window, &NoteWindow::alphaValueChanged, this, [this](double alpha) {
        followParentAlpha(alpha);
    });
    // The text view may come after the window, when it is first seen, and again after a lock.
    if (auto *surface = window->findChild<NoteEditorSurface *>())
        m_windowConnections << connect(surface, &NoteEditorSurface::textViewBuilt, this,
                                       [this] { installHoverStrip(); });
    // removeWindowObservers finds the filter by this name among the direct children, so both
    // strings must match.
    watch->setObjectName(QStringLiteral("title-rail-window-watch"));
}

void TitleRailCoordinator::removeWindowObservers()
{
    for (const auto &connection : std::as_const(m_windowConnections))
        disconnect(connection);
    m_windowConnections.clear();
    // Deleting the filter object also takes it off the window, so no separate removeEventFilter is
    // needed.
    if (auto *watch = findChild<QObject *>(QStringLiteral("title-rail-window-watch"),
                                           Qt::FindDirectChildrenOnly))
        delete watch;
    m_observedWindow = nullptr;
}

void TitleRailCoordinator::installHoverStrip()
{
    if (!m_active || !m_parentWindow)
        return;
    // The title band lies over the text view, whose viewport receives the pointer there. A text
    // view that waits for the window to be seen is not built for the strip: it comes with it.
    auto *surface = m_parentWindow->findChild<NoteEditorSurface *>();
    if (surface && surface->isEditorWaiting())
        return;
    const auto *textView = qobject_cast<QAbstractScrollArea *>(m_parentWindow->textView());
    QWidget *viewport = textView ? textView->viewport() : nullptr;
    // A strip is bound to the viewport it was made for. When the text view has been replaced, the
    // old strip is deleted, which nulls m_hoverStrip and makes the code below build a new one.
    if (m_hoverStrip && m_hoverStrip->watchedWidget() != viewport)
        delete m_hoverStrip;
    if (!viewport || m_parentWindow->height() <= 2) {
        // No viewport yet, or a window at most 2 high: try again after hoverStripRetrySeconds.
        // Cancelling first keeps a single retry pending however often this is called.
        m_hoverStripRetry.cancel();
        m_hoverStripRetry = m_hub.scheduler().schedule(Clock::seconds(hoverStripRetrySeconds), this,
                                                       [this] { installHoverStrip(); });
        return;
    }
    const bool created = !m_hoverStrip;
    if (created) {
        m_hoverStrip = new TitleHoverStripView(viewport, this);
        m_hoverStrip->onHoverChange = [this](bool entered) {
            titleHoverChanged(entered);
        };
    }
    // The strip's rect is in viewport coordinates. If the viewport starts 40 below the window's
    // top, the window's corner maps to y = -40, and a strip 56 high reaches down to y = 16 in the
    // viewport.
    const QPointF windowTopLeft = viewport->mapFrom(m_parentWindow.data(), QPoint(0, 0));
    m_hoverStrip->setRect(QRectF(
        windowTopLeft, QSizeF(m_parentWindow->width(),
                              std::min<double>(m_parentWindow->height(), hoverStripHeight))));
    // A pointer already resting on the title may cause no enter event for a new strip, so the
    // hover state is read once by hand.
    if (created)
        syncHoverWithPointer();
}
