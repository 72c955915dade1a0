#pragma once

#include "sync/SyncEngine.h"

#include <memory>
#include <optional>

// One pull: the generation it belongs to, what it asked for, where its files land and what it
// has gathered so far.
struct SyncEngine::Pull
{
    quint64 generation = 0;
    FetchMode mode = FetchMode::incremental;
    QString stagingFolder;
    // The epoch of the change token the pull asked from, when it asked from one.
    std::optional<QString> sinceEpoch;
    std::shared_ptr<FetchChangesSnapshot> snapshot;
};
