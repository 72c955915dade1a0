#pragma once

#include "objects/hosting/FloatingObjectHost.h"

// The common rule for when a view keeps its own frame over the one its record gives: while the
// user moves or resizes it, and while a linking text box carries it.
inline auto holdsFrameWhileMoved(const FloatingObjectHost &host)
{
    return [&host](const auto &view, const auto &record) {
        return view.isDragging() || view.isResizing() ||
               host.linkedDragInFlightIDs().contains(record.id);
    };
}
