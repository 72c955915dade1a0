/*
 * Answers with PopoverService's own filler function; no content is made here.
 */
#include "ProgramContextPopover.h"

#include "popover/PopoverService.h"

ContextPopoverContentMaker programContextPopoverContent()
{
    return &PopoverService::fillContextPopover;
}
