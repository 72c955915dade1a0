/*
 * Keeps one panel and reuses it for whichever chip asked last. A request fills the panel, measures
 * it, converts the chip's frame to the design's screen space, places the panel there and converts
 * back to Qt's coordinates to move it. The panel then appears at opacity 0 and a tween raises it,
 * with m_alpha and the window's opacity set together on each step.
 */
#include "widgets/popovers/ChipTooltipController.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "widgets/popovers/ChipTooltipPanel.h"
#include "widgets/ScheduledTween.h"

#include <QtWidgets/QWidget>

ChipTooltipController::ChipTooltipController(Scheduler &scheduler, QObject *parent)
    : QObject(parent),
      m_scheduler(scheduler),
      m_fade(new ScheduledTween(scheduler, [this](double alpha) { setAlpha(alpha); }, this))
{
}

ChipTooltipController::~ChipTooltipController()
{
    // The panel is a window without a parent, so no QObject parent deletes it; before the first
    // show this deletes null, which does nothing.
    delete m_panel;
}

ChipTooltipController &ChipTooltipController::shared()
{
    static ChipTooltipController controller(Scheduler::main());
    return controller;
}

void ChipTooltipController::showBelow(const QString &text, QWidget *chip)
{
    show(text, chip, std::nullopt);
}

void ChipTooltipController::showBeside(const QString &text, QWidget *chip, bool railOnLeft)
{
    show(text, chip, railOnLeft);
}

Rect ChipTooltipController::placedBelow(const Rect &chip, Size panel)
{
    // Y grows upwards here, so "below" subtracts: a chip with midX 250 and minY 500 puts a 60 by
    // 24 panel at x 220, y 471.
    return {chip.midX() - panel.width / 2, chip.minY() - panel.height - belowGap, panel.width,
            panel.height};
}

Rect ChipTooltipController::placedBeside(const Rect &chip, Size panel, bool railOnLeft)
{
    const double x = railOnLeft ? chip.minX() - panel.width - besideGap : chip.maxX() + besideGap;
    return {x, chip.midY() - panel.height / 2, panel.width, panel.height};
}

void ChipTooltipController::show(const QString &text, QWidget *chip,
                                 std::optional<bool> railOnLeft)
{
    if (!chip || !chip->isVisible())
        return;
    if (!m_panel)
        m_panel = new ChipTooltipPanel;
    m_panel->setText(text);
    const Rect chipFrame = ScreenSpace::fromQt(
        QRectF(chip->mapToGlobal(QPointF(0, 0)), QSizeF(chip->size())));
    const Size size{double(m_panel->width()), double(m_panel->height())};
    const Rect frame = railOnLeft ? placedBeside(chipFrame, size, *railOnLeft)
                                  : placedBelow(chipFrame, size);
    m_panel->move(ScreenSpace::toQt(frame).topLeft().toPoint());
    // An earlier fade would keep writing its own opacity. Zero is set before show() so that the
    // panel doesn't flash at its previous opacity.
    m_fade->stop();
    setAlpha(0);
    m_panel->show();
    m_fade->start(0, 1, fadeInSeconds, QEasingCurve::Linear);
}

void ChipTooltipController::hide()
{
    m_fade->stop();
    if (m_panel)
        m_panel->hide();
    m_alpha = 0;
}

ChipTooltipPanel *ChipTooltipController::panel() const
{
    return m_panel;
}

bool ChipTooltipController::isShown() const
{
    return m_panel && m_panel->isVisible();
}

void ChipTooltipController::setAlpha(double alpha)
{
    m_alpha = alpha;
    if (m_panel)
        m_panel->setWindowOpacity(alpha);
}
