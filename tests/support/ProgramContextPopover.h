#pragma once

#include "windows/services/PanelContentMakers.h"

// The program's own content for a note's context popover, for harnesses whose managers show
// it; defined apart so a change to the popover's service rebuilds only that definition.
ContextPopoverContentMaker programContextPopoverContent();
