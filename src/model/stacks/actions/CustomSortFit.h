#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

// Whether a stack being sorted by hand can go on being sorted: it is a plain pile (neither
// collapsed nor compressed) of more than one member, each listed once, and its members are
// exactly those the sort began with.
bool customSortStillFits(const QList<QUuid> &members, const QSet<QUuid> &snapshot, bool collapsed,
                         bool compressed);
