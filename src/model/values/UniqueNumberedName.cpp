/*
 * Finds a free name by counting up from 1; `taken` is finite, so the search ends.
 */
#include "model/values/UniqueNumberedName.h"

QString uniqueNumberedName(const QString &base, const QSet<QString> &taken)
{
    if (!taken.contains(base))
        return base;
    for (qint64 n = 1;; ++n) {
        QString numbered = base + u' ' + QString::number(n);
        if (!taken.contains(numbered))
            return numbered;
    }
}
