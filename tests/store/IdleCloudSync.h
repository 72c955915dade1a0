#pragma once

#include "store/StoreLinks.h"

// Sync can run in this process but has not started: the store keeps its sync bookkeeping
// after each save and nothing is pushed. Counts the requests to stop.
class IdleCloudSync final : public CloudSyncLink
{
public:
    bool isAvailable() const override { return true; }
    bool isStarted() const override { return false; }
    bool hasPendingLocalChanges(Date) const override { return false; }
    void schedulePush(Date) override {}
    void schedulePreferencesPush() override {}
    void requestPushPass() override {}
    void stop() override { ++stops; }
    int stops = 0;
};
