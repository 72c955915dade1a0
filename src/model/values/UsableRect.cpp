#include "model/values/UsableRect.h"

std::optional<Rect> usableRect(const Rect &rect)
{
    if (!isFinite(rect) || !(rect.size.width > 0))
        return std::nullopt;
    return rect;
}
