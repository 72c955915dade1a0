#pragma once

#include "platform/process/TerminationGuard.h"
#include "store/notearchive/ArchiveAssembly.h"

#include <functional>

// An archive whose files are being made on the archive queue. The queue writes `results`
// before it posts the assembly back; the main thread reads them only after that post, or
// after draining the queue. It holds off the end of the process until it is assembled.
struct PendingArchiveRun
{
    ArchiveRunRequest request;
    std::function<void(bool)> completion;
    TerminationGuard::Token keepsProcess;
    QList<bool> results;
    bool assembled = false;
};
