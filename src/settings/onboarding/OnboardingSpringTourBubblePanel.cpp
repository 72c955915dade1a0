/*
 * Makes a see-through, click-through top-level window that holds one tour bubble and moves it
 * about the screen. The constructor fixes size and shape and creates the native window; afterwards
 * setOrigin and frame translate between the design's screen space and Qt's, and origin reads back
 * through frame.
 */
#include "settings/onboarding/OnboardingSpringTourBubblePanel.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtGui/QRegion>
#include <QtGui/QWindow>
#include <cmath>

OnboardingSpringTourBubblePanel::OnboardingSpringTourBubblePanel(
    OnboardingSpringTourBubbleView::Style style)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                           Qt::NoDropShadowWindowHint),
      m_view(new OnboardingSpringTourBubbleView(style, {}, this))
{
    setObjectName(QStringLiteral("onboarding-spring-tour-bubble-panel"));
    setWindowTitle(QStringLiteral("Mirvo tour bubble"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(OnboardingSpringTourBubbleView::side, OnboardingSpringTourBubbleView::side);
    // The window keeps to the circle and the badge.
    QRegion shape(QRect(0, 13, 55, 55), QRegion::Ellipse);
    // Just over a pixel wider than the painted badge on each side: 40 to 63 against 41.2 to 61.2.
    shape += QRegion(QRect(40, 4, 23, 23), QRegion::Ellipse);
    TranslucentWindow::apply(*this).setShape({shape, shape});
    // Forces the native window into being; until then windowHandle() is null and the all-desktops
    // step would be skipped.
    winId();
    if (QWindow *native = windowHandle())
        VirtualDesktops::system().setOnAllDesktops(*native, true);
}

Point OnboardingSpringTourBubblePanel::origin() const
{
    return frame().origin;
}

void OnboardingSpringTourBubblePanel::setOrigin(const Point &origin)
{
    const QPointF topLeft = ScreenSpace::toQt(Rect(origin, Size::from(QSizeF(size())))).topLeft();
    // Whole pixels, so origin() reads back the rounded place.
    const QPoint wanted(int(std::lround(topLeft.x())), int(std::lround(topLeft.y())));
    if (pos() != wanted)
        move(wanted);
}

Rect OnboardingSpringTourBubblePanel::frame() const
{
    return ScreenSpace::fromQt(QRectF(geometry()));
}
