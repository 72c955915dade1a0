/*
 * Registers the query's event type on the first call and returns that same number ever after.
 */
#include "objects/hosting/input/FloatingCursorQuery.h"

QEvent::Type FloatingCursorQuery::type()
{
    static const auto registered = QEvent::Type(QEvent::registerEventType());
    return registered;
}
