#include "widgets/fan/cards/FanCardSlot.h"

void FanCardSlot::updateQuickJotOverlay()
{
}
