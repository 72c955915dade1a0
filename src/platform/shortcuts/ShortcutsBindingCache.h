#pragma once

#include "platform/shortcuts/ShortcutsBridge.h"
#include "platform/time/Clock.h"

#include <QtCore/QHash>
#include <QtCore/QList>

// The bound shortcuts' names and folders as last read, so that many cards of one shortcut ask
// the service once: an answer younger than 300 seconds is given at once (one dated after now is
// stale); otherwise callers of one identifier share one fetch, whose answer is kept with the
// time it was asked for. An empty answer drops the identifier's entry. At most 64 are kept;
// the one asked for earliest goes first.
class ShortcutsBindingCache
{
public:
    static constexpr double keptSeconds = 300;
    static constexpr qsizetype mostEntries = 64;
    using Answer = std::optional<ShortcutBinding>;
    using Done = std::function<void(const Answer &)>;
    // Starts one read; its completion hands back the answer.
    using Fetch = std::function<void(const QString &shortcutID, Done completion)>;

    // The one cache of the program.
    static ShortcutsBindingCache &shared();

    void resolve(const QString &shortcutID, Clock::Instant now, const Fetch &fetch, Done done);
    qsizetype size() const { return m_entries.size(); }

private:
    void store(const QString &shortcutID, const Answer &answer, Clock::Instant askedAt);

    struct Entry
    {
        Answer answer;
        Clock::Instant storedAt;
    };
    QHash<QString, Entry> m_entries;
    QHash<QString, QList<Done>> m_waiting;
};
