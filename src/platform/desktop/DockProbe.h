#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// Where the desktop's docks and panels stand, for windows that keep clear of one the user
// reveals. On X11 it reads the window manager's client list for shown windows of the dock type;
// elsewhere it cannot tell.
class DockProbe
{
public:
    virtual ~DockProbe() = default;
    // The frames of the shown dock windows in the design's screen space; none when unknown.
    virtual std::optional<QList<Rect>> dockFrames() const = 0;

    static DockProbe &system();
};
