/*
 * Compares the screens themselves first, then the display numbers read from their names; a name
 * without a number matches none.
 */
#include "stacks/displays/SameDisplay.h"

#include "model/values/ScreenLayout.h"
#include "platform/desktop/DisplayNumber.h"

bool isSameDisplay(const ScreenInfo &a, const ScreenInfo &b)
{
    const std::optional<quint32> numberA = DisplayNumber::forName(a.name);
    return a == b || (numberA && numberA == DisplayNumber::forName(b.name));
}
