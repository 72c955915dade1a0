#pragma once

// What a stack's z-order pass did: nothing to order, ordered, put off for later, or failed.
enum class StackZOrderPass { skipped, ordered, deferred, failed };

// A pass put off tries again this much later.
inline constexpr double stackOrderingRetryDelay = 0.12;
