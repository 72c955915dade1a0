#pragma once

#include "model/library/LibraryClickModifiers.h"
#include "platform/time/Clock.h"

#include <QtCore/QUuid>
#include <optional>

// The last plain click on a Recently Deleted entry, which tells a double click from two
// clicks: a second plain click on the same entry within the double-click interval, out of
// select mode. Any other click forgets it.
class RecentlyDeletedTapMemory
{
public:
    enum class Tap { plain, doubleClick, modified };

    // Records a click on `id` at `now` and says what it was.
    Tap tap(const QUuid &id, Clock::Instant now, LibraryClickModifiers modifiers, bool selectMode,
            Clock::Duration doubleClickInterval);
    void clear();

private:
    std::optional<QUuid> m_lastID;
    std::optional<Clock::Instant> m_lastTime;
};
