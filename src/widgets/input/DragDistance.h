#pragma once

#include <QtCore/QPoint>

// Whether a press that moved from `from` to `to` has gone the platform's drag distance: from
// there on it is a drag, no longer a click.
namespace DragDistance {

bool reached(QPoint from, QPoint to);

} // namespace DragDistance
