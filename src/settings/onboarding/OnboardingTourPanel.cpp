/*
 * Provides the bare window in which the tour shows its content, and converts between the design's
 * screen space and Qt's whole-pixel geometry. The constructor sets up the native window early,
 * setContent takes ownership of one widget that is kept as large as the panel, and applyFrame
 * sizes and then places the window. screenFor stands apart and uses no panel state.
 */
#include "settings/onboarding/OnboardingTourPanel.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <cmath>

namespace {

// Rounding to whole pixels shifts a value by up to 0.5, so a smaller tolerance would repeat the
// change on each call. A width of 300.4 becomes 300, and the 0.4 left over counts as equal.
constexpr double frameTolerance = 0.5;

} // namespace

OnboardingTourPanel::OnboardingTourPanel(const QString &objectName)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::NoDropShadowWindowHint)
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Mirvo tour"));
    TranslucentWindow &translucency = TranslucentWindow::apply(*this);
    translucency.followOutlines();
    translucency.setGround(QColor::fromRgbF(0.092f, 0.116f, 0.128f));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Forces the native window into being; without it windowHandle would still be null before the
    // first show.
    winId();
    if (QWindow *native = windowHandle())
        VirtualDesktops::system().setOnAllDesktops(*native, true);
}

void OnboardingTourPanel::setContent(QWidget *content)
{
    // Setting the same widget again must stop here, or the delete below would destroy the widget
    // about to be used.
    if (m_content == content)
        return;
    delete m_content;
    m_content = content;
    if (m_content) {
        m_content->setParent(this);
        m_content->setGeometry(rect());
        // setParent hides a widget, so it has to be shown again explicitly.
        m_content->show();
    }
}

Rect OnboardingTourPanel::frame() const
{
    return ScreenSpace::fromQt(QRectF(geometry()));
}

void OnboardingTourPanel::applyFrame(const Size &size, const Point &origin)
{
    const Rect current = frame();
    if ((std::abs(current.width() - size.width) > frameTolerance ||
         std::abs(current.height() - size.height) > frameTolerance) &&
        isFinite(size) && size.width > 0 && size.height > 0)
        resize(int(std::lround(size.width)), int(std::lround(size.height)));
    // Read again after the resize, so that the origin is compared and converted with the size the
    // window really has, not the one asked for.
    const Rect sized = frame();
    if ((std::abs(sized.x() - origin.x) > frameTolerance ||
         std::abs(sized.y() - origin.y) > frameTolerance) &&
        isFinite(origin)) {
        const QRectF qt = ScreenSpace::toQt(Rect(origin, sized.size));
        move(qt.topLeft().toPoint());
        // The native window exists before the panel is shown, so it is given the new geometry here
        // and is in place when it appears.
        if (QWindow *native = windowHandle(); native && !isVisible())
            native->setGeometry(geometry());
    }
}

bool OnboardingTourPanel::isShownAndOpaque() const
{
    // A panel faded out but not yet hidden is still visible to Qt; the opacity check makes it
    // count as not shown.
    return isVisible() && windowOpacity() > 0.01;
}

QScreen *OnboardingTourPanel::screenFor(const Rect &rect)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (ScreenSpace::frameOf(*screen).intersects(rect))
            return screen;
    }
    if (QScreen *underPointer = QGuiApplication::screenAt(QCursor::pos()))
        return underPointer;
    return QGuiApplication::primaryScreen();
}

void OnboardingTourPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}
