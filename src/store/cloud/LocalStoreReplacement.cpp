/*
 * Sets the pending mark, drops the completed one, and syncs the defaults only if the mark reads
 * back as set.
 */
#include "store/cloud/LocalStoreReplacement.h"

#include "platform/defaults/UserDefaults.h"

namespace LocalStoreReplacement {

bool markPending(UserDefaults &defaults)
{
    defaults.setValue(pendingKey, true);
    defaults.remove(resetCompletedKey);
    const bool stuck = defaults.value<bool>(pendingKey, false);
    if (stuck)
        defaults.sync();
    return stuck;
}

} // namespace LocalStoreReplacement
