#pragma once

// What the C library keeps of memory already freed: a burst of short-lived allocations (the
// launch reads and parses the notes, builds and paints every window) leaves free pages among
// the ones still used, resident until reused. Main thread or any.
namespace FreedHeap {

// Gives the free pages back to the system; nothing where the C library cannot.
void returnToSystem();

} // namespace FreedHeap
