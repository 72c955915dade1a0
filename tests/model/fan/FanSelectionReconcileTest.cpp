/*
 * Checks what happens to the selected note when the list or the search changes. Snapshot::of pairs
 * the listed ids with a normalized query, reactionTo compares two snapshots to tell a new search
 * from a mere change of the list, and target finds the index to select when the list has changed.
 */
#include "model/fan/FanSelectionReconcile.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using FanSelectionReconcile::Reaction;
using FanSelectionReconcile::Snapshot;

namespace {

// The letter's code becomes the first field of the id, so the same letter gives an equal id in
// every list and the tables can be written as strings.
QUuid reconcileTestID(char name)
{
    return QUuid(uint(name), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

QList<QUuid> reconcileTestIDs(const char *names)
{
    QList<QUuid> ids;
    for (const char *name = names; *name; ++name)
        ids.append(reconcileTestID(*name));
    return ids;
}

} // namespace

TEST(FanSelectionReconcileTest, OnlyARealChangeOfTheQueryCountsAsANewSearch)
{
    // Case, accents, hyphens and extra spaces are all levelled out, so typing a trailing space
    // doesn't count as a new search.
    EXPECT_EQ(Snapshot::of({}, u"  Café-Menu   2024 "_s).normalizedQuery, u"cafe menu 2024"_s);
    const Snapshot cafe = Snapshot::of(reconcileTestIDs("AB"), u"cafe"_s);
    // The last spelling uses a combining accent after a plain e, which must match the single
    // accented letter.
    for (const QString &same : {u"Cafe "_s, u"CAFÉ"_s, u" ca\u0301fe"_s})
        EXPECT_EQ(Snapshot::of(reconcileTestIDs("AB"), same), cafe) << same.toStdString();
    // The order of the ids is part of the snapshot.
    EXPECT_NE(Snapshot::of(reconcileTestIDs("BA"), u"cafe"_s), cafe);
    EXPECT_NE(Snapshot::of(reconcileTestIDs("AB"), u"cafes"_s), cafe);
}

TEST(FanSelectionReconcileTest, ANewSearchCentresItsFirstResultOrNothing)
{
    const std::optional<QUuid> a = reconcileTestID('A');
    const struct
    {
        Snapshot old;
        Snapshot now;
        std::optional<QUuid> selected;
        Reaction reaction;
    } cases[] = {
        {Snapshot::of(reconcileTestIDs("ABC"), u""_s), Snapshot::of({}, u"zz"_s), a,
         Reaction::ClearSelection},
        {Snapshot::of(reconcileTestIDs("ABC"), u""_s), Snapshot::of(reconcileTestIDs("AC"), u"a"_s),
         a, Reaction::KeepSelectedAsFirst},
        {Snapshot::of(reconcileTestIDs("ABC"), u""_s), Snapshot::of(reconcileTestIDs("CA"), u"a"_s),
         a, Reaction::SelectFirst},
        {Snapshot::of(reconcileTestIDs("ABC"), u""_s), Snapshot::of(reconcileTestIDs("CA"), u"a"_s),
         std::nullopt, Reaction::SelectFirst},
        // The same query with other notes, and a cleared query, only reconcile.
        {Snapshot::of(reconcileTestIDs("ABC"), u"a"_s),
         Snapshot::of(reconcileTestIDs("CA"), u"A "_s), a, Reaction::Reconcile},
        {Snapshot::of(reconcileTestIDs("C"), u"a"_s), Snapshot::of(reconcileTestIDs("ABC"), u""_s),
         a, Reaction::Reconcile},
        {Snapshot::of(reconcileTestIDs("C"), u"a"_s), Snapshot::of({}, u"a"_s), a,
         Reaction::Reconcile},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.now.normalizedQuery.toStdString());
        EXPECT_EQ(FanSelectionReconcile::reactionTo(entry.old, entry.now, entry.selected),
                  entry.reaction);
    }
}

TEST(FanSelectionReconcileTest, TheSelectionStaysOnItsNoteOrTakesItsPlace)
{
    const struct
    {
        const char *old;
        const char *now;
        std::optional<char> selected;
        qsizetype selectedIndex;
        bool preferFirst;
        std::optional<qsizetype> target;
    } cases[] = {
        // The centred note moved: it stays centred.
        {"ABCD", "DABC", 'C', 2, false, 3},
        {"ABCD", "DABC", 'C', 2, true, 3},
        // D deleted while centred: C, now last, takes its place.
        {"ABCD", "ABC", 'D', 3, false, 2},
        // B deleted: C moves into its place.
        {"ABCD", "ACD", 'B', 1, false, 1},
        {"ABCD", "ACD", 'B', 1, true, 0},
        // Never listed before: the selected index, clamped.
        {"ABCD", "AB", 'X', 3, false, 1},
        {"", "AB", std::nullopt, -2, false, 0},
        {"ABCD", "", 'A', 0, false, std::nullopt},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.old << " -> " << entry.now);
        const std::optional<QUuid> selected =
            entry.selected ? std::optional(reconcileTestID(*entry.selected)) : std::nullopt;
        EXPECT_EQ(FanSelectionReconcile::target(reconcileTestIDs(entry.old),
                                                reconcileTestIDs(entry.now), selected,
                                                entry.selectedIndex, entry.preferFirst),
                  entry.target);
    }
}
