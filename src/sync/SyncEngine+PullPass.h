#pragma once

#include "sync/SyncEngine.h"

// One pull: the generation it belongs to, what it asked for and where its files land.
struct SyncEngine::Pull
{
    quint64 generation = 0;
    FetchMode mode = FetchMode::incremental;
    QString stagingFolder;
};
