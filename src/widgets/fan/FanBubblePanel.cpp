#include "widgets/fan/FanBubblePanel.h"

#include "model/fan/FanBubblePlacement.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/desktop/windows/WindowInputRegion.h"
#include "platform/time/Scheduler.h"
#include "widgets/fan/FanBubbleView.h"

#include <QtGui/QRegion>
#include <QtGui/QScreen>
#include <QtGui/QWindow>

FanBubblePanel::FanBubblePanel(std::function<void()> onTap, std::function<void(Point)> onMoved)
    : FanBubblePanel(std::move(onTap), std::move(onMoved), Scheduler::main(),
                     VirtualDesktops::system())
{}

FanBubblePanel::FanBubblePanel(std::function<void()> onTap, std::function<void(Point)> onMoved,
                               Scheduler &scheduler, VirtualDesktops &desktops)
    : DesktopBubblePanel(desktops, FanBubbleGeometry::panelSide),
      m_view(new FanBubbleView(std::move(onTap), std::move(onMoved), scheduler, this))
{
    setObjectName(QStringLiteral("fan-bubble-panel"));
    // What the window list and the desktop's tools call it.
    setWindowTitle(QStringLiteral("Mirvo fan bubble"));
    holdView(*m_view);
    connect(m_view, &FanBubbleView::inputRegionChanged, this, &FanBubblePanel::updateInputRegion);
    // The input shape belongs to the native window and is in its screen's pixels.
    if (QWindow *native = windowHandle())
        connect(native, &QWindow::screenChanged, this, &FanBubblePanel::updateInputRegion);
    updateInputRegion();
}

FanBubblePanel::~FanBubblePanel() = default;

void FanBubblePanel::originChanged()
{
    // A hidden window hears of its move only once it shows, perhaps while displays change.
    if (!isVisible())
        recordHomeAfterMove();
}

void FanBubblePanel::fadedOutChanged()
{
    if (!m_ignoresMouseEvents)
        updateInputRegion();
}

// A bubble faded out of sight (held unseen while the Full Picture is up) must not catch the
// clicks meant for what shows through it.
bool FanBubblePanel::takesClicks() const
{
    return !m_ignoresMouseEvents && alpha() > fadedOutAlpha;
}

void FanBubblePanel::setIgnoresMouseEvents(bool ignores)
{
    if (assignIfChanged(m_ignoresMouseEvents, ignores))
        updateInputRegion();
}

void FanBubblePanel::recordDisplayHome(const QList<ScreenInfo> &screens)
{
    m_home.record(frame(), screens);
}

bool FanBubblePanel::displayHomeScreenIsMissing(const QList<ScreenInfo> &screens) const
{
    return m_home.screenIsMissing(screens);
}

std::optional<Point>
FanBubblePanel::translatedDisplayHomeOrigin(const QHash<QString, Rect> &framesByNumber)
{
    return m_home.translatedOrigin(framesByNumber);
}

void FanBubblePanel::installDisplayHomeObserver(std::function<bool()> suppressed,
                                                std::function<QList<ScreenInfo>()> screens)
{
    if (m_homeScreens || !screens)
        return;
    m_homeSuppressed = std::move(suppressed);
    m_homeScreens = std::move(screens);
    recordDisplayHome(m_homeScreens());
}

void FanBubblePanel::moveEvent(QMoveEvent *event)
{
    DesktopFloatPanel::moveEvent(event);
    recordHomeAfterMove();
}

// Moves the system makes while displays change would overwrite the home they are about to be
// put back to.
void FanBubblePanel::recordHomeAfterMove()
{
    if (m_homeScreens && !(m_homeSuppressed && m_homeSuppressed()))
        recordDisplayHome(m_homeScreens());
}

void FanBubblePanel::showEvent(QShowEvent *event)
{
    DesktopFloatPanel::showEvent(event);
    updateInputRegion();
}

// Only the disc, the badge and the shown buttons take clicks and are kept without a
// compositor; a panel that ignores the mouse takes none. Where the window system has no input
// shapes the whole square takes clicks, so the view itself then lets them pass.
void FanBubblePanel::updateInputRegion()
{
    const QRegion shape = m_view->inputRegion();
    keepToShape(shape);
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents, !takesClicks());
    if (QWindow *native = windowHandle())
        WindowInputRegion::set(*native, takesClicks() ? shape : QRegion());
}
