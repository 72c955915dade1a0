#pragma once

#include <QtCore/QPointF>

// Whether a press that moved from `from` to `to` has gone the platform's drag distance: from
// there on it is a drag, no longer a click.
namespace DragDistance {

// Points given in whole pixels convert as they are.
bool reached(QPointF from, QPointF to);

} // namespace DragDistance
