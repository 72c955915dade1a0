#pragma once

class NotePopoverHostPending;
struct PopoverSnapshot;

// Writes the note's pending glue choice now and drops it: nothing is written when it equals
// what the stack or the record holds. The manager commits it on a later turn when the popover
// closes; a quit cannot wait for that turn, so the quit path calls this for every open popover
// before it closes them (forced) and flushes the store, or a toggle shown On would be lost.
void applyPendingGlueNow(NotePopoverHostPending &host, const PopoverSnapshot &snapshot);
