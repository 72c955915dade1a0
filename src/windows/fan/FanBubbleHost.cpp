#include "windows/fan/FanBubbleHost.h"

#include "model/fan/FanBubbleColor.h"
#include "model/fan/FanBubblePlacement.h"
#include "model/preferences/AppPreferences.h"
#include "platform/desktop/VirtualDesktops.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleFade.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/services/SpringServices.h"

FanBubbleHost::FanBubbleHost(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler)
{}

FanBubblePanel *FanBubbleHost::fanBubblePanel() const
{
    return m_fanBubblePanel;
}

bool FanBubbleHost::fanBubbleIsWanted()
{
    return m_store.preferences().alwaysShowFanBubble || m_fanBubbleHeldByCollapse ||
           m_windows.springServices().springIncludesFan();
}

void FanBubbleHost::updateFanBubble(bool force)
{
    SpringServices &spring = m_windows.springServices();
    spring.applySpringBubbleTheme();
    const AppPreferences &preferences = m_store.preferences();

    if (!fanBubbleIsWanted() && !force) {
        hideFanBubble();
        layoutFanBubble();
        return;
    }
    // A formed Spring takes the bubble in as its anchor; it shows the bubble itself.
    if (spring.isSpringFormed() && !spring.springIncludesFan() &&
        (preferences.alwaysShowFanBubble || m_fanBubbleHeldByCollapse)) {
        spring.dockFanInSpring();
        layoutFanBubble();
        return;
    }

    if (!m_fanBubblePanel)
        m_fanBubblePanel = makeFanBubblePanel();
    FanBubblePanel &panel = *m_fanBubblePanel;
    // Wired again on every update: the Spring changes what these do.
    const QPointer<FanBubbleHost> self(this);
    FanBubbleView::Callbacks &callbacks = panel.bubbleView().callbacks();
    callbacks.onOpenSettings = [self] {
        if (self)
            self->m_windows.openFanPreferences();
    };
    callbacks.clampDragOrigin = [self](Point proposed) {
        return self ? self->clampFanBubbleDrag(proposed) : proposed;
    };
    callbacks.onRemoveFromSpring = [self] {
        if (self)
            self->m_windows.springServices().handleFanBubbleRemoveFromSpring();
    };
    applyFanBubbleTheme(panel, fanBubbleColor());
    spring.refreshFanRevealPillColors();
    spring.refreshSpringBubbleControls();

    if (!spring.isSpringFormed() && !spring.isFanParkedForReveal()) {
        placeFanBubble(panel);
        // Nothing forced it while the Full Picture is up: it stays unseen until that goes.
        if (force || !m_windows.room<FullPicturePresence>().isFullPictureShown()) {
            panel.orderFront();
            fadeFanBubble(1);
        } else {
            // A fade-in still under way from a forced update would bring it back.
            FanBubbleFade::stop(panel);
            panel.setAlpha(0);
        }
        // Only a shown bubble makes room.
        spring.moveBubblesOffFanBubble();
        spring.syncFanRevealWithPreferences();
    }
    // Parked just now, the bubble waits unseen for its reveal: the fade-in must not bring it back.
    if (spring.isFanParkedForReveal())
        FanBubbleFade::stop(panel);
    layoutFanBubble();
}

FanBubblePanel *FanBubbleHost::makeFanBubblePanel()
{
    const QPointer<FanBubbleHost> self(this);
    auto *panel = new FanBubblePanel(
        [self] {
            if (self)
                self->fanBubbleTapped();
        },
        [self](Point origin) {
            if (self)
                self->fanBubbleMoved(origin);
        },
        m_scheduler, VirtualDesktops::system());
    FanBubbleView::Callbacks &callbacks = panel->bubbleView().callbacks();
    callbacks.onDragToBubbleUpdate = [self] {
        if (self)
            self->m_windows.springServices().updateFanBubbleDropHighlight();
    };
    callbacks.onDragToBubbleEnd = [self] {
        return self && self->m_windows.springServices().finishFanBubbleDrop();
    };
    callbacks.onContextMenu = [self](FanBubbleView &view) {
        if (self)
            self->m_windows.springServices().showFanBubbleMenu(view);
    };
    panel->setAlpha(0);
    return panel;
}

void FanBubbleHost::hideFanBubble()
{
    m_windows.springServices().resetFanReveal();
    if (FanBubblePanel *panel = m_fanBubblePanel) {
        // Its fade's completion must not reach the next panel while this one waits to go.
        FanBubbleFade::stop(*panel);
        panel->orderOut();
        m_windows.springServices().setDisplacedBubbleHome(panel, std::nullopt);
        // Later: this may run inside one of the panel's own callbacks (its menu).
        panel->deleteLater();
    }
    m_fanBubblePanel = nullptr;
    takeDownFanMirrors();
}

void FanBubbleHost::placeFanBubble(FanBubblePanel &panel)
{
    const AppPreferences &preferences = m_store.preferences();
    std::optional<Point> remembered;
    if (preferences.fanBubbleOriginX && preferences.fanBubbleOriginY)
        remembered = Point{*preferences.fanBubbleOriginX, *preferences.fanBubbleOriginY};
    const FanBubblePlacement placement =
        ::placeFanBubble(remembered, preferences.fanBubbleCorner, m_windows.screens());
    // A remembered origin no display shows waits for its display; otherwise none is kept, so an
    // old one cannot pull the bubble away from the corner chosen since.
    m_windows.springServices().setDisplacedBubbleHome(&panel, placement.displacedHome);
    panel.setOrigin(placement.origin);
    trackFanBubbleDisplayHome(panel);
}

void FanBubbleHost::trackFanBubbleDisplayHome(FanBubblePanel &panel)
{
    const QPointer<FanBubbleHost> self(this);
    panel.installDisplayHomeObserver(
        [self] {
            return !self ||
                   self->m_windows.room<DisplayRecovery>().shouldSuppressFramePersistence();
        },
        [self] { return self ? self->m_windows.screens().screens : QList<ScreenInfo>(); });
}

void FanBubbleHost::fadeFanBubble(double alpha, std::function<void()> completion)
{
    if (!m_fanBubblePanel) {
        if (completion)
            completion();
        return;
    }
    FanBubbleFade::start(*m_fanBubblePanel, m_scheduler, alpha, fanBubbleFadeSeconds,
                         std::move(completion));
}

void FanBubbleHost::discardFanBubblePanels()
{
    delete m_fanBubblePanel.data();
    qDeleteAll(m_fanMirrorPanels);
    m_fanMirrorPanels.clear();
}
