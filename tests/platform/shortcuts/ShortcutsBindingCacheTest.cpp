/*
 * Checks how long ShortcutsBindingCache keeps a binding, what makes it drop one, and how it shares
 * a lookup that is still open. The time is handed to resolve() as a value, so minutes pass without
 * waiting. CountingBindingLookup stands in for the real lookup: an unchanged count after a call
 * means the answer came from memory.
 */
#include "platform/shortcuts/ShortcutsBindingCache.h"

#include <gtest/gtest.h>

namespace {

using BindingAnswer = ShortcutsBindingCache::Answer;

Clock::Instant bindingTime(double seconds)
{
    return Clock::Instant(Clock::seconds(seconds));
}

// Answers every lookup at once with a binding named after the identifier, or with nothing for
// the identifiers listed as unknown; counts the lookups.
struct CountingBindingLookup
{
    int lookups = 0;
    QStringList unknown;

    // The function refers back to this object, so the lookup has to outlive its use.
    ShortcutsBindingCache::Fetch fetch()
    {
        return [this](const QString &id, ShortcutsBindingCache::Done done) {
            ++lookups;
            done(unknown.contains(id) ? BindingAnswer() : BindingAnswer(ShortcutBinding{id, std::nullopt}));
        };
    }
};

// Returns the answer directly, which works only because this lookup answers before resolve()
// returns. With a delayed one the result would still be empty and the callback would hold a dead
// reference.
BindingAnswer resolvedBinding(ShortcutsBindingCache &cache, const QString &id, double now,
                CountingBindingLookup &lookup)
{
    BindingAnswer answer;
    cache.resolve(id, bindingTime(now), lookup.fetch(), [&answer](const BindingAnswer &a) { answer = a; });
    return answer;
}

} // namespace

TEST(ShortcutsBindingCache, keepsAnswersFiveMinutesAndNeverOneDatedAhead)
{
    ShortcutsBindingCache cache;
    CountingBindingLookup lookup;
    EXPECT_EQ(resolvedBinding(cache, "a", 1000, lookup)->name, QStringLiteral("a"));
    // 299 seconds old, so still answered from memory.
    resolvedBinding(cache, "a", 1299, lookup);
    EXPECT_EQ(lookup.lookups, 1);
    // Exactly 300 seconds old, which already counts as stale. The new answer is stored under 1300.
    resolvedBinding(cache, "a", 1300, lookup);
    EXPECT_EQ(lookup.lookups, 2);
    resolvedBinding(cache, "a", 1200, lookup); // the stored time lies ahead: stale
    EXPECT_EQ(lookup.lookups, 3);
}

TEST(ShortcutsBindingCache, anEmptyAnswerDropsTheEntry)
{
    ShortcutsBindingCache cache;
    CountingBindingLookup lookup;
    resolvedBinding(cache, "gone", 1000, lookup);
    EXPECT_EQ(cache.size(), 1);
    lookup.unknown = {"gone"};
    // After 400 seconds the entry is stale, so the cache asks again and this time gets nothing.
    EXPECT_FALSE(resolvedBinding(cache, "gone", 1400, lookup));
    EXPECT_EQ(cache.size(), 0);
    resolvedBinding(cache, "gone", 1401, lookup); // asked again, not answered from memory
    EXPECT_EQ(lookup.lookups, 3);
}

TEST(ShortcutsBindingCache, holdsSixtyFourAndDropsTheEarliestAsked)
{
    ShortcutsBindingCache cache;
    CountingBindingLookup lookup;
    // Identifiers 0 to 64 are asked at 1000 to 1064; the 65th pushes out the first.
    for (int i = 0; i < 65; ++i)
        resolvedBinding(cache, QString::number(i), 1000 + i, lookup);
    EXPECT_EQ(cache.size(), 64);
    resolvedBinding(cache, "1", 1100, lookup);
    EXPECT_EQ(lookup.lookups, 65); // kept
    // At 100 seconds old this entry would still be fresh, so a new lookup can only mean that it
    // was dropped for space.
    resolvedBinding(cache, "0", 1100, lookup);
    EXPECT_EQ(lookup.lookups, 66); // the earliest went
}

TEST(ShortcutsBindingCache, callersOfOneLookupShareIt)
{
    ShortcutsBindingCache cache;
    int lookups = 0;
    // Keeps the callback so that the lookup stays open until the test answers it.
    ShortcutsBindingCache::Done pending;
    const auto fetch = [&](const QString &, ShortcutsBindingCache::Done done) {
        ++lookups;
        pending = std::move(done);
    };
    QList<BindingAnswer> answers;
    cache.resolve("x", bindingTime(10), fetch, [&](const BindingAnswer &a) { answers.append(a); });
    cache.resolve("x", bindingTime(11), fetch, [&](const BindingAnswer &a) { answers.append(a); });
    EXPECT_EQ(lookups, 1);
    // One answer has to reach both callers, the second of whom joined while the lookup was open.
    pending(ShortcutBinding{"X", QStringLiteral("Work")});
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.at(1)->folder, QStringLiteral("Work"));
}
