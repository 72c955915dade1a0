/*
 * Runs a table of cases through the choice of the last used note: the current one if it is among
 * the candidates, else the stored one, else the one viewed latest.
 */
#include "model/note/LastUsedNoteResolver.h"

#include <gtest/gtest.h>

TEST(LastUsedNoteResolverTest, CurrentThenStoredThenLatestViewed)
{
    // Identifiers whose upper-case text sorts a < b < c.
    const QUuid a(QStringLiteral("0A000000-0000-4000-8000-000000000000"));
    const QUuid b(QStringLiteral("0b000000-0000-4000-8000-000000000000"));
    const QUuid c(QStringLiteral("C0000000-0000-4000-8000-000000000000"));
    // This id is in neither candidate list, so as current or stored note it must be passed over.
    const QUuid gone(QStringLiteral("F0000000-0000-4000-8000-000000000000"));
    const QList<LastUsedNoteResolver::Candidate> viewed{
        {c, Date(30)}, {a, Date(10)}, {b, Date(20)}};
    // b and c tie at 5 and c is listed first, so b can win only by its identifier's text, not by
    // its place in the list.
    const QList<LastUsedNoteResolver::Candidate> tied{{c, Date(5)}, {b, Date(5)}, {a, Date(1)}};
    const struct
    {
        std::optional<QUuid> current;
        std::optional<QUuid> stored;
        QList<LastUsedNoteResolver::Candidate> candidates;
        std::optional<QUuid> expected;
    } cases[] = {
        {a, b, viewed, a},
        {gone, b, viewed, b},
        {std::nullopt, gone, viewed, c},
        {std::nullopt, std::nullopt, viewed, c},
        {std::nullopt, std::nullopt, tied, b}, // "0B…" sorts before "C0…"
        {gone, gone, {}, std::nullopt},
    };
    for (const auto &test : cases)
        EXPECT_EQ(LastUsedNoteResolver::resolve(test.current, test.stored, test.candidates),
                  test.expected);
}
