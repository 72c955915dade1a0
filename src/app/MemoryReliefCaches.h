#pragma once

// Lists the process-wide caches of the subsystems built so far with the memory relief, in the
// order they are emptied. Once, at start.
namespace MemoryReliefCaches {
void install();
}
