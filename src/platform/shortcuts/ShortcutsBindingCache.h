#pragma once

#include "platform/shortcuts/ShortcutsBridge.h"
#include "platform/time/Clock.h"

#include <QtCore/QHash>
#include <QtCore/QList>

// The bound shortcuts' names and folders as last read, so that many cards of one shortcut ask
// the service once: an answer younger than 300 seconds is given at once; otherwise callers of
// one identifier share one fetch, whose answer is kept with its time. An answer that could not
// be read is kept too, so a missing service is not asked again before its time.
class ShortcutsBindingCache
{
public:
    static constexpr double keptSeconds = 300;
    using Answer = std::optional<ShortcutBinding>;
    using Done = std::function<void(const Answer &)>;
    // Starts one read; its completion hands back the answer.
    using Fetch = std::function<void(const QString &shortcutID, Done completion)>;

    // The one cache of the program.
    static ShortcutsBindingCache &shared();

    void resolve(const QString &shortcutID, Clock::Instant now, const Fetch &fetch, Done done);

private:
    struct Entry
    {
        Answer answer;
        Clock::Instant storedAt;
    };
    QHash<QString, Entry> m_entries;
    QHash<QString, QList<Done>> m_waiting;
};
