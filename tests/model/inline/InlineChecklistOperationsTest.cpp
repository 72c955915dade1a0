/*
 * Exercises checklist rows and the list functions that work on them. Toggling a row or changing
 * its kind alters that row in place, while the list functions take a list and return positions in
 * it or a new list. Nesting is not stored as a tree: a row at indent 0 owns the indented rows that
 * follow it up to the next row at indent 0, so parents, groups and completion all depend on row
 * order.
 */
#include "model/inline/InlineChecklist.h"

#include <gtest/gtest.h>

namespace {

InlineChecklistItem row(const QString &text, int indent = 0, bool checked = false)
{
    InlineChecklistItem item = InlineChecklistItem::make(text);
    item.indent = indent;
    item.isChecked = checked;
    return item;
}

// The fields are written directly and nothing is clamped, so a test can start from a state such as
// 9 of 3. The row starts unchecked even when its count has reached the total.
InlineChecklistItem progressRow(ChecklistProgressType type, int current, int total, int step = 5)
{
    InlineChecklistItem item = row(QStringLiteral("p"));
    item.progressEnabled = true;
    item.progressType = type;
    item.progressCurrent = current;
    item.progressTotal = total;
    item.percentStep = step;
    return item;
}

QStringList texts(const QList<InlineChecklistItem> &items)
{
    QStringList out;
    for (const InlineChecklistItem &item : items)
        out.append(item.text);
    return out;
}

QList<bool> checks(const QList<InlineChecklistItem> &items)
{
    QList<bool> out;
    for (const InlineChecklistItem &item : items)
        out.append(item.isChecked);
    return out;
}

} // namespace

TEST(InlineChecklistRowTest, TogglingAPercentRowStepsToItsTotalAndBack)
{
    // With a step of 20 the count goes 50, 70, 90, and then 110 is cut to 100, which checks the
    // row. Toggling a checked row takes one step back, to 80, instead of returning to 0.
    InlineChecklistItem item = progressRow(ChecklistProgressType::percent, 50, 100, 20);
    QList<std::pair<int, bool>> seen;
    for (int i = 0; i < 4; ++i) {
        item.toggle();
        seen.append({item.progressCurrent, item.isChecked});
    }
    EXPECT_EQ(seen,
              (QList<std::pair<int, bool>>{{70, false}, {90, false}, {100, true}, {80, false}}));
}

TEST(InlineChecklistRowTest, TogglingFollowsTheKindOfRow)
{
    InlineChecklistItem plain = row(QStringLiteral("a"));
    plain.toggle();
    EXPECT_TRUE(plain.isChecked);
    plain.toggle();
    EXPECT_FALSE(plain.isChecked);

    // The total is no limit for this kind: toggling adds one each time up to the fixed maximum,
    // where the count stays.
    InlineChecklistItem worked = progressRow(ChecklistProgressType::workedOn, 3, 4);
    worked.toggle();
    EXPECT_EQ(worked.progressCurrent, 4);
    EXPECT_FALSE(worked.isChecked) << "worked-on rows never complete themselves";
    worked.progressCurrent = InlineChecklistItem::maximumWorkedOnCount;
    worked.toggle();
    EXPECT_EQ(worked.progressCurrent, InlineChecklistItem::maximumWorkedOnCount);
    // A negative count is raised to 0 before the step, hence 1 and not -6.
    worked.progressCurrent = -7;
    worked.toggle();
    EXPECT_EQ(worked.progressCurrent, 1);
    // On a checked row the toggle only removes the tick; nothing is subtracted, unlike the other
    // two kinds.
    worked.isChecked = true;
    worked.toggle();
    EXPECT_FALSE(worked.isChecked);
    EXPECT_EQ(worked.progressCurrent, 1) << "unchecking keeps a worked-on count";

    // 9 is cut to the goal of 3, and reaching the goal checks the row. The next toggle steps back
    // by one to 2.
    InlineChecklistItem goal = progressRow(ChecklistProgressType::goalCount, 9, 3);
    goal.toggle();
    EXPECT_EQ(goal.progressCurrent, 3) << "an overfull count is clamped before the step";
    EXPECT_TRUE(goal.isChecked);
    goal.toggle();
    EXPECT_EQ(goal.progressCurrent, 2);
    EXPECT_FALSE(goal.isChecked);

    InlineChecklistItem low = progressRow(ChecklistProgressType::percent, 100, 100, 20);
    low.progressTotal = 10; // as a caller may leave it; the step never goes below 0
    // The count is first cut to the total of 10, and 10 − 20 is then raised to 0. A step from the
    // stored 100 would have left 80.
    low.setChecked(false);
    EXPECT_EQ(low.progressCurrent, 0);
}

TEST(InlineChecklistRowTest, ChangingTheKindKeepsTheCompletedFraction)
{
    struct Case
    {
        ChecklistProgressType from;
        int current, total;
        ChecklistProgressType to;
        int wantCurrent, wantTotal;
        bool wantChecked;
    };
    using T = ChecklistProgressType;
    // The fraction done is carried over to the new total and made a whole number: 10 of 55 is
    // about 0.18, and 0.18 × 50 gives 9. The percent kind uses a total of 100 and worked-on uses
    // 4. A percent row turned into a goal also gets 4, not its old 100.
    const Case cases[] = {
        {T::goalCount, 3, 4, T::percent, 75, 100, false},
        {T::percent, 50, 100, T::goalCount, 2, 4, false},
        {T::percent, 100, 100, T::goalCount, 4, 4, true},
        {T::goalCount, 30, 60, T::goalCount, 30, 60, false}, // same kind: nothing changes
        {T::workedOn, 9, 4, T::goalCount, 4, 4, true},       // fraction clamped to 1
        {T::workedOn, 1, 2, T::goalCount, 1, 2, false},      // a total below 3 becomes 2
        {T::workedOn, 10, 55, T::goalCount, 9, 50, false},   // 50 or more becomes 50
        {T::goalCount, 1, 3, T::workedOn, 1, 4, false},
        {T::percent, 0, 0, T::workedOn, 0, 4, false}, // no total: nothing done
    };
    for (const Case &c : cases) {
        InlineChecklistItem item = progressRow(c.from, c.current, c.total);
        item.setProgressType(c.to);
        EXPECT_EQ(item.progressType, c.to);
        EXPECT_EQ(item.progressCurrent, c.wantCurrent) << c.current << "/" << c.total;
        EXPECT_EQ(item.progressTotal, c.wantTotal) << c.current << "/" << c.total;
        // The tick is worked out again from the new count: 9 of 4 worked-on becomes 4 of 4 as a
        // goal and is checked, though the row began unchecked.
        EXPECT_EQ(item.isChecked, c.wantChecked) << c.current << "/" << c.total;
    }
}

TEST(InlineChecklistRowTest, ShortLabels)
{
    EXPECT_EQ(progressRow(ChecklistProgressType::workedOn, 7, 4).progressShortLabel(), "7");
    EXPECT_EQ(progressRow(ChecklistProgressType::goalCount, 3, 5).progressShortLabel(), "3/5");
    EXPECT_EQ(progressRow(ChecklistProgressType::percent, 40, 100).progressShortLabel(), "40%");
    // The percentage is computed from count and total, so 1 of 3 reads 33% and not 1%.
    EXPECT_EQ(progressRow(ChecklistProgressType::percent, 1, 3).progressShortLabel(), "33%");
}

TEST(InlineChecklistListTest, GroupsAndSubtasks)
{
    InlineChecklistItem parent = row(QStringLiteral("P"));
    parent.subtasksCollapsed = true;
    // The rows are P with s1 and s2, then Q with s3. Only P is collapsed, so only its two subtasks
    // are hidden.
    const QList<InlineChecklistItem> items{parent, row(QStringLiteral("s1"), 1, true),
                                           row(QStringLiteral("s2"), 1), row(QStringLiteral("Q")),
                                           row(QStringLiteral("s3"), 1)};
    using Range = InlineChecklist::RowRange;
    EXPECT_EQ(texts(InlineChecklist::visibleItems(items)), (QStringList{"P", "Q", "s3"}));
    // Row ranges are half-open: {1, 3} covers rows 1 and 2. A subtask or an index outside the list
    // gives {0, 0}.
    EXPECT_EQ(InlineChecklist::subtaskRange(0, items), (Range{1, 3}));
    EXPECT_EQ(InlineChecklist::subtaskRange(1, items), (Range{0, 0})) << "a subtask";
    EXPECT_EQ(InlineChecklist::subtaskRange(-1, items), (Range{0, 0}));
    EXPECT_EQ(InlineChecklist::subtaskRange(9, items), (Range{0, 0}));
    const QList<InlineChecklistItem> flat{row(QStringLiteral("a")), row(QStringLiteral("b"))};
    // A top-level row without subtasks gives an empty range just behind itself, here at 2, and not
    // {0, 0}. Callers should test for emptiness rather than compare with {0, 0}.
    EXPECT_EQ(InlineChecklist::subtaskRange(1, flat), (Range{2, 2})) << "a last top-level row";

    EXPECT_EQ(InlineChecklist::parentIndex(2, items), 0);
    EXPECT_EQ(InlineChecklist::parentIndex(4, items), 3);
    EXPECT_EQ(InlineChecklist::parentIndex(3, items), std::nullopt);
    // An indented row at the very start has no row above to belong to.
    EXPECT_EQ(InlineChecklist::parentIndex(0, {row(QStringLiteral("x"), 1)}), std::nullopt);

    EXPECT_TRUE(InlineChecklist::hasSubtasks(0, items));
    EXPECT_FALSE(InlineChecklist::hasSubtasks(1, items));
    EXPECT_FALSE(InlineChecklist::hasSubtasks(0, flat));
    EXPECT_EQ(InlineChecklist::subtaskProgress(0, items), (InlineChecklist::SubtaskProgress{1, 2}));
    EXPECT_EQ(InlineChecklist::subtaskProgress(1, items), std::nullopt);

    EXPECT_EQ(InlineChecklist::groupEnd(0, items), 3);
    // A subtask forms a group of its own and ends at the next row. An index past the list gives
    // the list's size, 5.
    EXPECT_EQ(InlineChecklist::groupEnd(1, items), 2);
    EXPECT_EQ(InlineChecklist::groupEnd(0, flat), 1);
    EXPECT_EQ(InlineChecklist::groupEnd(17, items), 5);
}

TEST(InlineChecklistListTest, TogglingSettlesParentsAndSubtasks)
{
    InlineChecklistItem goal = progressRow(ChecklistProgressType::goalCount, 1, 4);
    goal.indent = 1;
    goal.text = QStringLiteral("s3");
    // The goal row, at 1 of 4, is the only subtask still open, so a single row decides whether P
    // is complete.
    const QList<InlineChecklistItem> items{row(QStringLiteral("P")),
                                           row(QStringLiteral("s1"), 1, true),
                                           row(QStringLiteral("s2"), 1, true), goal};

    // Checking a parent checks its subtasks too. The input list is left as it was, so later steps
    // can start again from it or from an earlier result.
    const auto parentOn = InlineChecklist::toggledItems(items[0].id, items, false);
    ASSERT_TRUE(parentOn);
    EXPECT_EQ(checks(*parentOn), (QList<bool>{true, true, true, true}));
    EXPECT_EQ(parentOn->at(3).progressCurrent, 4) << "a goal subtask is filled";
    // Unchecking the parent also goes through the subtasks, but the goal row only steps back from
    // 4 to 3; its earlier count of 1 is not restored.
    const auto parentOff = InlineChecklist::toggledItems(items[0].id, *parentOn, false);
    EXPECT_EQ(checks(*parentOff), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(parentOff->at(3).progressCurrent, 3) << "one step below its goal";

    // At 3 of 4 a single toggle reaches the goal.
    QList<InlineChecklistItem> lastOpen = items;
    lastOpen[3].progressCurrent = 3;
    const auto completed = InlineChecklist::toggledItems(items[3].id, lastOpen, false);
    EXPECT_EQ(checks(*completed), (QList<bool>{true, true, true, true}))
        << "the last open subtask checks its parent";
    // Reopening one subtask reopens the parent but leaves the other subtasks checked, unlike
    // unchecking the parent itself.
    const auto reopened = InlineChecklist::toggledItems(items[1].id, *completed, false);
    EXPECT_EQ(checks(*reopened), (QList<bool>{false, false, true, true}));

    // An unknown identifier gives no list at all, so callers can tell it from a successful toggle.
    EXPECT_EQ(InlineChecklist::toggledItems(QUuid::createUuid(), items, false), std::nullopt);
}

TEST(InlineChecklistListTest, CompletedRowsMoveToTheBottomByGroup)
{
    const QList<InlineChecklistItem> items{row(QStringLiteral("A"), 0, true),
                                           row(QStringLiteral("B")),
                                           row(QStringLiteral("   "), 0, true)};
    // The row of blanks is checked but does not count as completed, so it stays in front of A.
    EXPECT_EQ(texts(InlineChecklist::completedMovedToBottom(items)),
              (QStringList{"B", "   ", "A"}));

    // Sorting happens on two levels. Inside P the finished p1 sinks below p2, and whole groups
    // then move with their subtasks, so p1 never leaves P although it is done.
    const QList<InlineChecklistItem> nested{
        row(QStringLiteral("P")),          row(QStringLiteral("p1"), 1, true),
        row(QStringLiteral("p2"), 1),      row(QStringLiteral("Done"), 0, true),
        row(QStringLiteral("Q")),          row(QStringLiteral("q1"), 1, true),
        row(QStringLiteral("q2"), 1, true)};
    EXPECT_EQ(texts(InlineChecklist::completedMovedToBottom(nested)),
              (QStringList{"P", "p2", "p1", "Done", "Q", "q1", "q2"}))
        << "Q is done through its subtasks and moves with them after Done";

    // Toggling with the move asked for: B done goes below the rest.
    const auto toggled = InlineChecklist::toggledItems(items[1].id, items, true);
    // A and B are both completed now and keep their order, while the checked blank row again stays
    // in front.
    EXPECT_EQ(texts(*toggled), (QStringList{"   ", "A", "B"}));
}
