#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// The order in which a pile's members are tried as the note its action rail stands beside: the
// rail's present anchor first, so the rail stays with it while it can, then the front member,
// the last tucked member and every member in stack order; each note once.
QList<QUuid> actionRailAnchorCandidates(const std::optional<QUuid> &current,
                                        const std::optional<QUuid> &front,
                                        const std::optional<QUuid> &lastTucked,
                                        const QList<QUuid> &members);
