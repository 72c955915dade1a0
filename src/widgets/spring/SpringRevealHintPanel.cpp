/*
 * Places, fades and clips the window that holds one reveal pill. placePill turns a reveal zone
 * into a placement and hands its parts to the view, resizing the window only when its frame no
 * longer matches. The view reports every change of its capsule back through shapeChanged, and
 * updateMask then recuts the window around it; resizing and showing recut it too. Frames are kept
 * in the design's screen space and converted to Qt's at the edges of this class.
 */
#include "widgets/spring/SpringRevealHintPanel.h"

#include "model/bubbles/SpringPillGeometry.h"
#include "model/bubbles/StackBarTheme.h"
#include "model/values/Rgb.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/DisplayNumber.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/Scheduler.h"
#include "widgets/spring/SpringRevealHintView.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtGui/QScreen>
#include <algorithm>

namespace {

// Read afresh for each placement, so a screen added, removed or rearranged since the last one is
// taken into account.
QList<Rect> screenFrames()
{
    QList<Rect> frames;
    for (const QScreen *screen : QGuiApplication::screens())
        frames.append(ScreenSpace::frameOf(*screen));
    return frames;
}

} // namespace

SpringRevealHintPanel::SpringRevealHintPanel()
    : SpringRevealHintPanel(Scheduler::main(), VirtualDesktops::system())
{}

SpringRevealHintPanel::SpringRevealHintPanel(Scheduler &scheduler, VirtualDesktops &desktops)
    : DesktopFloatPanel(desktops, Qt::WindowTransparentForInput),
      m_hintView(new SpringRevealHintView(scheduler, this))
{
    setObjectName(QStringLiteral("spring-reveal-hint-panel"));
    setWindowTitle(QStringLiteral("Mirvo reveal pill"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Needs the view, which the initialiser list has already created, because setFrame sizes it as
    // well.
    setFrame(Rect(0, 0, SpringPillGeometry::panelShortSide, SpringPillGeometry::panelLongSide));
    // A length change emits this at each step of its easing, so the mask grows or shrinks together
    // with the pill.
    connect(m_hintView, &SpringRevealHintView::shapeChanged, this,
            &SpringRevealHintPanel::updateMask);
}

Rect SpringRevealHintPanel::frame() const
{
    return ScreenSpace::fromQt(QRectF(geometry()));
}

void SpringRevealHintPanel::setFrame(const Rect &frame)
{
    // Rounds to whole pixels, so frame() can read back slightly different numbers from those
    // passed in.
    setGeometry(ScreenSpace::toQt(frame).toRect());
    // A hidden window hears of its new size only when shown; the view follows now.
    m_hintView->setGeometry(rect());
}

void SpringRevealHintPanel::setAlpha(double alpha)
{
    setWindowOpacity(std::clamp(alpha, 0.0, 1.0));
    // Only the way out is handled here: raising the alpha again does not bring the window back,
    // which takes orderFront.
    if (alpha <= fadedOutAlpha)
        orderOut();
}

void SpringRevealHintPanel::orderFront()
{
    const bool wasVisible = isVisible();
    show();
    // Qt marks what a show reveals on a later turn, after the first expose has painted the pill
    // already: marked now, that expose paints it once.
    if (!wasVisible && isVisible())
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateLater);
    raise();
}

void SpringRevealHintPanel::orderOut()
{
    hide();
}

void SpringRevealHintPanel::placePill(const Rect &zone)
{
    if (!isFinite(zone))
        return;
    SpringRevealHintView &view = *m_hintView;
    // The length on screen goes in, which may be partway through an easing, or empty before the
    // first placement.
    const auto placement =
        SpringPillGeometry::place(zone, view.drawnLengthFactor(), screenFrames());
    view.setHorizontal(placement.horizontal);
    view.setScale(placement.scale);
    // A hidden panel takes its new length at once, so it never appears in the middle of an easing
    // nobody saw begin.
    view.setLengthFactor(placement.lengthFactor,
                         isVisible() && !AccessibilitySettings::reduceMotion());
    if (!SpringPillGeometry::frameMatches(frame(), placement.frame))
        setFrame(placement.frame);
    // The centre is measured from the bottom-left corner of the panel, so it belongs to the frame
    // set just above.
    view.setPillCenter(placement.pillCenter);
}

void SpringRevealHintPanel::applyAccent(const Rgb &color, bool exact, bool dark)
{
    m_hintView->setAccent(exact ? color : StackBarTheme{dark}.accentColor(color));
}

double SpringRevealHintPanel::screenPillScale(const QScreen &screen)
{
    const Rect frame = ScreenSpace::frameOf(screen);
    const QSizeF physical = screen.physicalSize();
    // Qt gives the physical size in millimetres; it is used only when the screen's name yields a
    // display number.
    const std::optional<double> millimetres =
        DisplayNumber::forName(screen.name())
            ? std::optional(std::max(physical.width(), physical.height()))
            : std::nullopt;
    // The longer side is taken of both sizes, so they still correspond when a display stands
    // upright.
    return SpringPillGeometry::screenPillScale(std::max(frame.width(), frame.height()),
                                               millimetres);
}

void SpringRevealHintPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_hintView->setGeometry(rect());
    // The mask is flipped using the window's height, so a new height moves it even when the
    // capsule stays the same.
    updateMask();
}

void SpringRevealHintPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateMask();
}

// Without a compositor clear pixels show black: the panel keeps to the capsule and its strokes,
// with room for the tour pulse; the glow is lost there.
void SpringRevealHintPanel::updateMask()
{
    const SpringRevealHintView &view = *m_hintView;
    const Rect pill = view.capsule();
    // Half the black stroke lies outside the outline, and a pulse about the centre adds half of
    // its growth at each end. A 40-point pill with a peak scale of 1.1 would need 2 points for the
    // pulse. The longer side sets the margin all round.
    const double grow =
        SpringPillGeometry::strokeWidths(view.scale()).black / 2 +
        (SpringPillGeometry::tourPulsePeakScale - 1) * std::max(pill.width(), pill.height()) / 2;
    const QRectF shape(pill.minX() - grow, height() - pill.maxY() - grow, pill.width() + 2 * grow,
                       pill.height() + 2 * grow);
    // Half the shorter side rounds the ends fully, whichever way the pill lies.
    const double radius = std::min(shape.width(), shape.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);
    keepToShape(QRegion(path.toFillPolygon().toPolygon()));
}
