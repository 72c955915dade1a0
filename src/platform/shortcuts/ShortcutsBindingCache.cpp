/*
 * Answers from a fresh entry, joins a fetch already under way, or starts one, in that order.
 * m_waiting holds the callers of each running fetch, and m_entries the answers kept afterwards. An
 * identifier present in m_waiting therefore means that a fetch has not answered yet.
 */
#include "platform/shortcuts/ShortcutsBindingCache.h"

ShortcutsBindingCache &ShortcutsBindingCache::shared()
{
    static ShortcutsBindingCache cache;
    return cache;
}

void ShortcutsBindingCache::resolve(const QString &shortcutID, Clock::Instant now,
                                    const Fetch &fetch, Done done)
{
    // An answer asked for at second 100 serves until just before 400; at 400 the age is 300 and it
    // is read anew.
    if (const auto found = m_entries.constFind(shortcutID);
        found != m_entries.cend() && now >= found->storedAt &&
        now - found->storedAt < Clock::seconds(keptSeconds)) {
        done(found->answer);
        return;
    }
    auto waiting = m_waiting.find(shortcutID);
    if (waiting != m_waiting.end()) {
        waiting->append(std::move(done));
        return;
    }
    // Listed before the fetch starts, so that an answer given within the call still finds its
    // caller.
    m_waiting.insert(shortcutID, {std::move(done)});
    fetch(shortcutID, [this, shortcutID, now](const Answer &answer) {
        store(shortcutID, answer, now);
        // Taken out first, so that a caller asking again does not join the list being answered.
        const QList<Done> callers = m_waiting.take(shortcutID);
        for (const Done &caller : callers)
            caller(answer);
    });
}

void ShortcutsBindingCache::store(const QString &shortcutID, const Answer &answer,
                                  Clock::Instant askedAt)
{
    if (!answer) {
        m_entries.remove(shortcutID);
        return;
    }
    m_entries.insert(shortcutID, {answer, askedAt});
    if (m_entries.size() <= mostEntries)
        return;
    // Only a new identifier can get here, as the 65th entry; replacing one leaves the size
    // unchanged.
    auto earliest = m_entries.begin();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->storedAt < earliest->storedAt)
            earliest = it;
    }
    m_entries.erase(earliest);
}
