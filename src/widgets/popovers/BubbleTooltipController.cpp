/*
 * Shows one tooltip panel beside a bubble's disc, keeps it placed, and takes it away when the
 * pointer or the owner goes. A show records the owner and disc, fits and places the panel, then
 * starts the wipe, the fade and a repeating watchdog. The owner doubles as the sign that a tooltip
 * is wanted: hiding clears it at once, while the panel may still be fading, and later calls are
 * matched against it. The panel is made on the first show and reused, so whatever runs earlier has
 * to allow for there being none.
 */
#include "widgets/popovers/BubbleTooltipController.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "widgets/popovers/BubbleTipPanel.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QCursor>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

constexpr double bubbleTipFadeInSeconds = 0.18;
constexpr double bubbleTipFadeOutSeconds = 0.12;
constexpr double bubbleTipWipeSeconds = 0.22;
constexpr double bubbleTipWipeRemovalSeconds = 0.26;
constexpr double bubbleTipShownAlpha = 0.01;

} // namespace

// The wipe and press tweens use the panel unchecked, so they may be started only once
// ensurePanel() has run.
BubbleTooltipController::BubbleTooltipController(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler),
      m_fade(new ScheduledTween(scheduler, [this](double alpha) { setPanelAlpha(alpha); }, this)),
      m_wipe(new ScheduledTween(
          scheduler, [this](double offset) { m_panel->setWipeOffset(offset); }, this)),
      m_press(new ScheduledTween(
          scheduler, [this](double scale) { m_panel->setPressScale(scale); }, this))
{}

BubbleTooltipController::~BubbleTooltipController()
{
    // The panel has no parent widget to delete it.
    delete m_panel;
}

BubbleTooltipController &BubbleTooltipController::shared()
{
    // Made on first use and never deleted, so no destructor of it runs during static destruction
    // at exit.
    static auto *controller = new BubbleTooltipController(Scheduler::main());
    return *controller;
}

QWidget *BubbleTooltipController::owner() const
{
    return m_owner;
}

BubbleTipPanel *BubbleTooltipController::panel() const
{
    return m_panel;
}

bool BubbleTooltipController::standsRightOfBubble(const Rect &disc, const Rect &visibleFrame)
{
    // A disc in the left half of the screen gets its tooltip on the right, where there is more
    // room. A disc exactly in the middle gets it on the left.
    return visibleFrame.midX() > disc.midX();
}

Rect BubbleTooltipController::placedFrame(const Rect &disc, Size size, const Rect &visibleFrame,
                                          bool rightOfBubble)
{
    // For a disc from 100 to 140 and a tooltip 80 wide, the left edge is 140 + gap on the right
    // side, or 20 - gap on the left.
    const double x = rightOfBubble ? disc.maxX() + gap : disc.minX() - size.width - gap;
    const double y = disc.midY() - size.height * 0.5;
    // The outer max wins, so a tooltip too large for the screen keeps its minimum edges inside and
    // runs over at the maximum ones.
    return {std::max(visibleFrame.minX() + screenMargin,
                     std::min(x, visibleFrame.maxX() - size.width - screenMargin)),
            std::max(visibleFrame.minY() + screenMargin,
                     std::min(y, visibleFrame.maxY() - size.height - screenMargin)),
            size.width, size.height};
}

void BubbleTooltipController::ensurePanel()
{
    if (m_panel)
        return;
    m_panel = new BubbleTipPanel;
    m_panel->onPointerLeft = [this] { hide(); };
    m_panel->onPressed = [this] { tipPressed(); };
}

// With no side given, picks one from the disc's place on the screen and remembers it; a given side
// is used without being stored. Without a screen the panel stays where it was. The panel must
// already have its final size, as the frame is worked out from it.
bool BubbleTooltipController::place(std::optional<bool> rightOfBubble)
{
    QScreen *screen = m_owner ? m_owner->screen() : nullptr;
    if (!screen)
        return false;
    // The disc is kept in the owner's coordinates, so a moved owner gives a fresh position here.
    const Rect disc = ScreenSpace::fromQt(
        QRectF(m_owner->mapToGlobal(m_presentedDisc.topLeft()), m_presentedDisc.size()));
    const Rect visible = ScreenSpace::visibleFrameOf(*screen);
    const bool right = rightOfBubble.value_or(standsRightOfBubble(disc, visible));
    const Rect frame =
        placedFrame(disc, Size::from(QSizeF(m_panel->size())), visible, right);
    m_panel->move(ScreenSpace::toQt(frame).topLeft().toPoint());
    if (!rightOfBubble)
        m_presentedOnLeftHalf = right;
    return true;
}

void BubbleTooltipController::show(const QString &text, QWidget *owner, const QRectF &disc,
                                   const QColor &background, const QColor &textColor)
{
    if (!owner || !owner->screen())
        return;
    m_owner = owner;
    m_presentedDisc = disc;
    ensurePanel();
    // Fits the panel to the text, which place() below relies on.
    m_panel->present(text, background, textColor);
    place();
    m_press->stop();
    m_panel->setPressScale(1);
    m_panel->setTakesMouseEvents(true);
    // Transparent before it is shown, so the panel does not flash at the opacity left from last
    // time. This also sets the value the fade starts from.
    setPanelAlpha(0);
    m_panel->show();
    m_panel->raise();
    if (AccessibilitySettings::reduceMotion())
        removeWipe();
    else
        startWipe(m_presentedOnLeftHalf);
    fadePanel(1, bubbleTipFadeInSeconds, false);
    scheduleWatchdog();
}

void BubbleTooltipController::startWipe(bool rightOfBubble)
{
    removeWipe();
    // The reveal starts at the bubble's side.
    const double width = m_panel->width();
    // The mask is one panel wide. For a panel 120 wide to the right of the bubble it starts at
    // -120, covering nothing, and at -30 shows 0 to 90, so the text appears from the left edge on.
    // On the other side it starts at 120 and uncovers from the right edge.
    const double hidden = rightOfBubble ? -width : width;
    m_panel->setWipeOffset(hidden);
    m_wipe->start(hidden, 0, bubbleTipWipeSeconds, QEasingCurve::OutCubic);
    // Comes a little after the wipe's 0.22 seconds, when the mask at offset 0 already shows
    // everything, so dropping it changes nothing on screen.
    m_wipeRemoval = m_scheduler.schedule(Clock::seconds(bubbleTipWipeRemovalSeconds), this,
                                         [this] { m_panel->setWipeOffset(std::nullopt); });
}

void BubbleTooltipController::removeWipe()
{
    m_wipe->stop();
    m_wipeRemoval.cancel();
    m_panel->setWipeOffset(std::nullopt);
}

void BubbleTooltipController::setPanelAlpha(double alpha)
{
    // Remembered so that the next fade starts from the opacity reached, even when it cuts another
    // one short.
    m_alpha = alpha;
    if (m_panel)
        m_panel->setWindowOpacity(alpha);
}

void BubbleTooltipController::fadePanel(double to, double seconds, bool easeIn,
                                        std::function<void()> finished)
{
    m_fade->start(m_alpha, to, seconds, easeIn ? QEasingCurve::InCubic : QEasingCurve::OutCubic,
                  std::move(finished));
}

void BubbleTooltipController::updateText(QWidget *owner, const QString &text)
{
    // A panel faded out for a drag counts as not shown here, since its alpha is at or below the
    // threshold.
    if (!owner || owner != m_owner || !m_panel || !m_panel->isVisible() ||
        m_alpha <= bubbleTipShownAlpha || !owner->screen() || text == m_panel->text())
        return;
    // A running wipe was set up for the old text's width.
    removeWipe();
    m_panel->setText(text);
    // The side is chosen afresh; dragging keeps to the side it was shown on.
    const bool presentedOnLeftHalf = m_presentedOnLeftHalf;
    place();
    m_presentedOnLeftHalf = presentedOnLeftHalf;
}

void BubbleTooltipController::reposition(QWidget *owner)
{
    // Passing the remembered side keeps the tooltip from jumping across the bubble when a drag
    // crosses the middle of the screen.
    if (owner && owner == m_owner && m_panel && m_panel->isVisible())
        place(m_presentedOnLeftHalf);
}

void BubbleTooltipController::hide()
{
    m_watchdog.cancel();
    m_dragRestoreTimer.cancel();
    m_isDragSuppressed = false;
    // Cleared before the fade, so that the fade's end can tell whether a new show has claimed the
    // panel.
    m_owner.clear();
    m_action = {};
    if (!m_panel)
        return;
    m_panel->setTakesMouseEvents(true);
    if (m_panel->isVisible() && m_alpha > bubbleTipShownAlpha) {
        fadePanel(0, bubbleTipFadeOutSeconds, true, [this] {
            // A show during the fade keeps the panel.
            if (!m_owner)
                m_panel->hide();
        });
    } else {
        // Already invisible, as after a drag's fade, so there is nothing to fade.
        m_fade->stop();
        m_panel->hide();
    }
}

// A null owner stands for whichever widget has the tooltip. If the pointer is on the tooltip it
// stays, and the panel's leave callback or the watchdog hides it later.
void BubbleTooltipController::hideUnlessHovered(QWidget *owner)
{
    if (owner && owner != m_owner)
        return;
    if (m_panel && m_panel->isVisible() && pointerOverTooltip())
        return;
    hide();
}

void BubbleTooltipController::scheduleWatchdog()
{
    m_watchdog.cancel();
    // Fires once; each tick that finds the tooltip still wanted schedules the next.
    m_watchdog = m_scheduler.schedule(Clock::seconds(watchdogInterval), this,
                                      [this] { watchdogTick(); });
}

void BubbleTooltipController::watchdogTick()
{
    // Catches what no event reports here, such as an owner that was deleted or hidden, or a
    // pointer that went from the disc without crossing the tooltip.
    if (!ownerWindowShows(bubbleTipShownAlpha) ||
        !((m_panel->isVisible() && pointerOverTooltip()) || pointerOverDisc())) {
        hide();
        return;
    }
    scheduleWatchdog();
}

bool BubbleTooltipController::ownerWindowShows(double minimumAlpha) const
{
    return m_owner && m_owner->isVisible() && m_owner->window()->windowOpacity() > minimumAlpha;
}

bool BubbleTooltipController::pointerOverTooltip() const
{
    // Needs an existing panel. The slop widens the panel's frame on each side, so a pointer just
    // outside it still counts.
    return QRectF(m_panel->geometry())
        .adjusted(-tooltipSlopX, -tooltipSlopY, tooltipSlopX, tooltipSlopY)
        .contains(QCursor::pos());
}

bool BubbleTooltipController::pointerOverDisc() const
{
    // Tested in the owner's coordinates against the disc's bounding rectangle, so the corners
    // outside the circle count as well.
    return m_owner && m_presentedDisc.adjusted(-discSlop, -discSlop, discSlop, discSlop)
                          .contains(m_owner->mapFromGlobal(QPointF(QCursor::pos())));
}
