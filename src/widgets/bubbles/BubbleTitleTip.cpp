/*
 * Shows a bubble's title in the shared tooltip, first hiding what it held, even when the bubble's
 * own window turns out not to show.
 */
#include "widgets/bubbles/BubbleTitleTip.h"

#include "widgets/popovers/BubbleTooltipController.h"

#include <QtWidgets/QWidget>

namespace {

// Neither the tooltip nor a late hover belongs to a bubble faded below this.
constexpr double shownWindowAlpha = 0.5;

} // namespace

bool BubbleTitleTip::windowShows(const QWidget &bubble)
{
    const QWidget *window = bubble.window();
    // window() returns the widget itself when it has no parent window, so a bubble outside a panel
    // does not count as shown.
    return window != &bubble && window->isVisible() && window->windowOpacity() > shownWindowAlpha;
}

void BubbleTitleTip::show(QWidget &bubble, const QString &title, const QRectF &disc,
                          const QColor &fill, const QColor &text, std::function<void()> action)
{
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    tooltip.hide();
    if (!windowShows(bubble))
        return;
    tooltip.setAction(std::move(action));
    tooltip.show(title, &bubble, disc, fill, text);
}
