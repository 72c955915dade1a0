#pragma once

class UserDefaults;

// The mark that tells cloud sync the local store was replaced (a first launch, a recovery
// from a copy or backup, a reset), so its next pass treats local records accordingly.
namespace LocalStoreReplacement {

inline constexpr auto pendingKey = "mirvo.cloudLocalStoreReplacementPending";
inline constexpr auto resetCompletedKey = "mirvo.cloudLocalStoreReplacementResetCompleted";

// Sets the mark and forgets an earlier completed reset; true when the mark reads back set.
bool markPending(UserDefaults &defaults);

} // namespace LocalStoreReplacement
