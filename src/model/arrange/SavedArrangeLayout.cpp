/*
 * Cleans up a typed layout name so that it is never empty.
 */
#include "model/arrange/SavedArrangeLayout.h"

QString SavedArrangeLayout::nameFromTyped(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("Layout") : trimmed;
}
