#pragma once

#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"

#include <functional>
#include <optional>

class FanBubblePanel;
class QObject;
class StackWindowServices;

// The Spring's anchor and its mirrors on the other displays: fan bubble panels switched into
// the anchor look, titled for what they are so that the window list tells them apart, and gone
// with their owner at the latest; and the display such a panel stands on. Where they stand
// and what their clicks do is the Spring's. Main thread.
namespace SpringAnchorPanels {

enum class Role { anchor, mirror };

FanBubblePanel *make(StackWindowServices &windows, QObject &owner, Role role,
                     std::function<void()> onTap, std::function<void(Point)> onMoved);

// The connected display a panel's frame overlaps most; none when it overlaps none.
std::optional<ScreenInfo> screenOf(StackWindowServices &windows, const Rect &frame);

} // namespace SpringAnchorPanels
