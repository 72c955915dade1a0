#pragma once

// What the C library keeps of memory already freed: a burst of short-lived allocations (the
// launch reads and parses the notes, builds and paints every window) leaves free pages among
// the ones still used, resident until reused. Main thread or any.
namespace FreedHeap {

// Blocks up to a full-screen picture come from the heap and are kept there once freed, so a
// run of them (a window's pixels reallocated at each size while it grows) reuses the memory
// just freed instead of mapping and faulting in fresh pages each time. The C library moves to
// this on its own, but only once it has freed a block of the size. Once, at the start of main.
void keepPictureSizedBlocks();

// Every thread allocates from the one heap, so what a worker frees goes back with the rest at
// returnToSystem: the C library would give each worker a heap of its own, and it never hands
// back the free end of such a heap below the trim threshold set above (the keyword index's
// first build left half a megabyte resident that way). Once, at the start of main, before any
// thread starts.
void shareOneHeapAmongThreads();

// Gives the free pages back to the system; nothing where the C library cannot.
void returnToSystem();

} // namespace FreedHeap
