#include "widgets/fan/FanBubblePanel.h"

#include "model/fan/FanBubblePlacement.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/Scheduler.h"
#include "widgets/fan/FanBubbleView.h"

// Skeleton: the panel comes next.
FanBubblePanel::FanBubblePanel(std::function<void()> onTap, std::function<void(Point)> onMoved)
    : FanBubblePanel(std::move(onTap), std::move(onMoved), Scheduler::main(),
                     VirtualDesktops::system())
{}

FanBubblePanel::FanBubblePanel(std::function<void()> onTap, std::function<void(Point)> onMoved,
                               Scheduler &scheduler, VirtualDesktops &desktops)
    : DesktopFloatPanel(desktops),
      m_view(new FanBubbleView(std::move(onTap), std::move(onMoved), scheduler, this))
{
    setWindowTitle(QStringLiteral("Mirvo fan bubble"));
    const int side = int(FanBubbleGeometry::panelSide);
    resize(side, side);
}

FanBubblePanel::~FanBubblePanel() = default;

void FanBubblePanel::setOrigin(Point origin)
{
    m_origin = origin;
    const double side = FanBubbleGeometry::panelSide;
    move(ScreenSpace::toQt(Rect(origin, {side, side})).topLeft().toPoint());
}
Rect FanBubblePanel::frame() const
{
    return Rect(m_origin, {FanBubbleGeometry::panelSide, FanBubbleGeometry::panelSide});
}
void FanBubblePanel::setAlpha(double alpha) { setWindowOpacity(alpha); }
void FanBubblePanel::orderFront()
{
    show();
    raise();
}
void FanBubblePanel::orderOut() { hide(); }
void FanBubblePanel::setIgnoresMouseEvents(bool ignores) { m_ignoresMouseEvents = ignores; }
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
    m_homeSuppressed = std::move(suppressed);
    m_homeScreens = std::move(screens);
}
void FanBubblePanel::moveEvent(QMoveEvent *event) { DesktopFloatPanel::moveEvent(event); }
void FanBubblePanel::showEvent(QShowEvent *event) { DesktopFloatPanel::showEvent(event); }
void FanBubblePanel::updateInputRegion() {}
