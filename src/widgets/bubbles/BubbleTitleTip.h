#pragma once

#include <functional>

class QColor;
class QRectF;
class QString;
class QWidget;

// A desktop bubble's title in the shared bubble tooltip (BubbleTooltipController), beside its
// disc. Only while the bubble's window shows: visible and more than half opaque.
namespace BubbleTitleTip {

bool windowShows(const QWidget &bubble);
// Takes the tooltip from whichever bubble held it; `disc` in the bubble's coordinates. A click
// on the tooltip runs `action`.
void show(QWidget &bubble, const QString &title, const QRectF &disc, const QColor &fill,
          const QColor &text, std::function<void()> action);

} // namespace BubbleTitleTip
