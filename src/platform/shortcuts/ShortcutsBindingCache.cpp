#include "platform/shortcuts/ShortcutsBindingCache.h"

ShortcutsBindingCache &ShortcutsBindingCache::shared()
{
    static ShortcutsBindingCache cache;
    return cache;
}

void ShortcutsBindingCache::resolve(const QString &shortcutID, Clock::Instant now,
                                    const Fetch &fetch, Done done)
{
    if (const auto found = m_entries.constFind(shortcutID);
        found != m_entries.cend() && now - found->storedAt < Clock::seconds(keptSeconds)) {
        done(found->answer);
        return;
    }
    auto waiting = m_waiting.find(shortcutID);
    if (waiting != m_waiting.end()) {
        waiting->append(std::move(done));
        return;
    }
    m_waiting.insert(shortcutID, {std::move(done)});
    fetch(shortcutID, [this, shortcutID, now](const Answer &answer) {
        m_entries.insert(shortcutID, {answer, now});
        const QList<Done> callers = m_waiting.take(shortcutID);
        for (const Done &caller : callers)
            caller(answer);
    });
}
