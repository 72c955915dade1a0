/*
 * Gives shape kinds their display names and orders them by those names instead of by enum order.
 */
#include "model/objects/FloatingShape.h"

#include "model/values/DisplayNameOrder.h"

namespace FloatingShapeKinds {

QString displayName(FloatingShapeKind kind)
{
    return Enums::label(kind);
}

bool sortsBeforeByName(FloatingShapeKind a, FloatingShapeKind b)
{
    return displayNameCollator().compare(displayName(a), displayName(b)) < 0;
}

QList<FloatingShapeKind> figuresByName()
{
    QList<FloatingShapeKind> kinds = Enums::allCases<FloatingShapeKind>();
    kinds.removeAll(FloatingShapeKind::emoji);
    // Sorted anew on each call, because the order depends on the labels' current language.
    sortByDisplayName(kinds, displayName);
    return kinds;
}

} // namespace FloatingShapeKinds
