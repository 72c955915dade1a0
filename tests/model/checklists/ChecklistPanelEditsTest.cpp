/*
 * Exercises the edits a checklist panel makes to a list of rows: inserting, promoting, deleting,
 * folding, stepping progress and cleaning typed text. An edit takes the current rows or a single
 * row and hands back a changed copy, or an empty optional when it is refused or would change
 * nothing. Hierarchy is carried only by order and indent, so a subtask belongs to the nearest
 * top-level row above it, and many cases check that an edit does not hand rows to the wrong
 * parent. Rows are addressed by id, not by position.
 */
#include "model/checklists/ChecklistPanelEdits.h"
#include "model/inline/InlineChecklist.h"

#include <gtest/gtest.h>

namespace Edits = ChecklistPanelEdits;

namespace {

InlineChecklistItem editRow(const QString &text, int indent = 0)
{
    InlineChecklistItem made = InlineChecklistItem::make(text);
    made.indent = indent;
    return made;
}

// Flattens rows to text so that order and level are compared at once. Any indent above 0 gives a
// single dash, so deeper levels would look the same.
QStringList editTexts(const QList<InlineChecklistItem> &items)
{
    QStringList texts;
    for (const InlineChecklistItem &item : items)
        texts.append((item.indent > 0 ? u"-"_qs : QString()) + item.text);
    return texts;
}

// The default step of 5 is what the percent cases below count with.
InlineChecklistItem progressRow(ChecklistProgressType type, int current, int total, int step = 5)
{
    InlineChecklistItem item = editRow(QStringLiteral("p"));
    item.progressEnabled = true;
    item.progressType = type;
    item.progressCurrent = current;
    item.progressTotal = total;
    item.percentStep = step;
    return item;
}

} // namespace

TEST(ChecklistPanelEditsTest, NewRowsGoAfterTheGroupAtTheLevelOfTheRowBeforeThem)
{
    const QList<InlineChecklistItem> items{editRow(u"a"_qs), editRow(u"a1"_qs, 1),
                                           editRow(u"a2"_qs, 1), editRow(u"b"_qs)};
    // The new row lands at index 3, past both subtasks. Placed directly after "a" at top level, it
    // would take a1 and a2 as its own.
    const auto afterParent = Edits::insertedAfter(items, items[0].id);
    ASSERT_TRUE(afterParent);
    EXPECT_EQ(editTexts(afterParent->items),
              (QStringList{u"a"_qs, u"-a1"_qs, u"-a2"_qs, u""_qs, u"b"_qs}));
    EXPECT_EQ(afterParent->items[3].id, afterParent->itemID);
    const auto afterSubtask = Edits::insertedAfter(items, items[2].id);
    EXPECT_EQ(editTexts(afterSubtask->items),
              (QStringList{u"a"_qs, u"-a1"_qs, u"-a2"_qs, u"-"_qs, u"b"_qs}));

    // Ends up in the same place as inserting after the last subtask: at the end of the group, one
    // level in.
    const auto subtask = Edits::withSubtask(items, items[0].id);
    EXPECT_EQ(editTexts(subtask->items),
              (QStringList{u"a"_qs, u"-a1"_qs, u"-a2"_qs, u"-"_qs, u"b"_qs}));
    EXPECT_FALSE(Edits::withSubtask(items, items[1].id)) << "no subtask under a subtask";
    EXPECT_FALSE(Edits::insertedAfter(items, QUuid::createUuid()));

    // 200 rows is the limit, and all three ways of adding a row refuse to go past it.
    QList<InlineChecklistItem> full;
    for (int i = 0; i < 200; ++i)
        full.append(editRow(QString::number(i)));
    EXPECT_FALSE(Edits::insertedAfter(full, full[0].id));
    EXPECT_FALSE(Edits::withSubtask(full, full[0].id));
    EXPECT_FALSE(Edits::appended(full));
}

TEST(ChecklistPanelEditsTest, AddingASubtaskUnderACollapsedItemExpandsIt)
{
    QList<InlineChecklistItem> items{editRow(u"a"_qs), editRow(u"a1"_qs, 1)};
    // If the item stayed collapsed, the row just added would be hidden among its folded subtasks.
    items[0].subtasksCollapsed = true;
    const auto added = Edits::withSubtask(items, items[0].id);
    EXPECT_FALSE(added->items[0].subtasksCollapsed);
    EXPECT_EQ(added->items.last().id, added->itemID);
}

TEST(ChecklistPanelEditsTest, ReturnContinuesInAnEmptySiblingOnly)
{
    const QList<InlineChecklistItem> items{editRow(u"a"_qs), editRow(u""_qs), editRow(u"x"_qs),
                                           editRow(u""_qs, 1)};
    // The next row has to be both empty and at the same level. The last row has nothing after it
    // and so gives no id.
    EXPECT_EQ(Edits::emptySiblingAfter(items, items[0].id), items[1].id);
    EXPECT_EQ(Edits::emptySiblingAfter(items, items[2].id), std::nullopt)
        << "the empty row after it is a subtask";
    EXPECT_EQ(Edits::emptySiblingAfter(items, items[3].id), std::nullopt);
}

TEST(ChecklistPanelEditsTest, DeletingAndPromotingKeepTheRowsThatFollow)
{
    const QList<InlineChecklistItem> items{editRow(u"p"_qs), editRow(u"a"_qs, 1),
                                           editRow(u"b"_qs, 1), editRow(u"c"_qs, 1),
                                           editRow(u"q"_qs)};
    // The promoted row moves below c, the last of its former siblings. Left where it was, it would
    // become the parent of c.
    EXPECT_EQ(editTexts(*Edits::promoted(items, items[2].id)),
              (QStringList{u"p"_qs, u"-a"_qs, u"-c"_qs, u"b"_qs, u"q"_qs}));
    EXPECT_FALSE(Edits::promoted(items, items[0].id)) << "a top-level item has no parent";

    // Deleting a parent keeps its subtasks, which move up to top level instead of falling under
    // whatever row comes before.
    EXPECT_EQ(editTexts(*Edits::withoutItem(items, items[0].id)),
              (QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"q"_qs}));
    // Deleting the only row leaves one empty, unchecked row in its place. Its id is new, so the
    // old id no longer finds anything.
    const QList<InlineChecklistItem> last = *Edits::withoutItem({items[4]}, items[4].id);
    ASSERT_EQ(last.size(), 1);
    EXPECT_TRUE(last[0].text.isEmpty());
    EXPECT_FALSE(last[0].isChecked);
    EXPECT_NE(last[0].id, items[4].id);

    const auto folded = Edits::collapseToggled(items, items[0].id);
    EXPECT_TRUE(folded->at(0).subtasksCollapsed);
    EXPECT_FALSE(Edits::collapseToggled(items, items[4].id)) << "nothing to fold";
}

TEST(ChecklistPanelEditsTest, SteppingProgressStaysInRangeAndSettlesTheCheck)
{
    using enum ChecklistProgressType;
    const struct
    {
        InlineChecklistItem item;
        bool increase;
        // Empty means the step is refused and no changed row comes back.
        std::optional<int> current;
        bool checked;
    } cases[] = {
        {progressRow(percent, 3, 100), false, 0, false},
        {progressRow(percent, 98, 100), true, 100, true},
        {[] {
             InlineChecklistItem done = progressRow(percent, 100, 100);
             done.isChecked = true;
             return done;
         }(),
         false, 95, false},
        {progressRow(workedOn, 999999, 4), true, std::nullopt, false},
        {progressRow(workedOn, 3, 4), true, 4, false},
        {progressRow(goalCount, 7, 5), true, 5, true},
        {progressRow(goalCount, 0, 5), false, std::nullopt, false},
    };
    for (const auto &c : cases) {
        const auto stepped = Edits::steppedProgress(c.item, c.increase);
        // Compares refusal with refusal first, so the values below are read only when both sides
        // hold one.
        ASSERT_EQ(stepped.has_value(), c.current.has_value()) << c.item.progressCurrent;
        if (!stepped)
            continue;
        EXPECT_EQ(stepped->progressCurrent, *c.current) << c.item.progressCurrent;
        EXPECT_EQ(stepped->isChecked, c.checked) << c.item.progressCurrent;
    }
    EXPECT_FALSE(Edits::steppedProgress(editRow(u"plain"_qs), true));
}

TEST(ChecklistPanelEditsTest, PopoverValuesAndTrackingKeepTheirRanges)
{
    using enum ChecklistProgressType;
    // A goal's total is held between 2 and 50, while a percent total is 100 whatever is passed in.
    EXPECT_EQ(Edits::withProgressValues(progressRow(goalCount, 0, 4), 1, 1)->progressTotal, 2);
    EXPECT_EQ(Edits::withProgressValues(progressRow(goalCount, 0, 4), 1, 80)->progressTotal, 50);
    EXPECT_EQ(Edits::withProgressValues(progressRow(percent, 0, 100), 60, 7)->progressTotal, 100);
    const auto counted = Edits::withProgressValues(progressRow(workedOn, 0, 4), 999999, 4);
    EXPECT_EQ(counted->progressCurrent, 999999);
    EXPECT_FALSE(counted->isChecked) << "worked on never checks through the popover";
    EXPECT_TRUE(Edits::withProgressValues(progressRow(goalCount, 0, 4), 4, 4)->isChecked);
    // The same current and total as before count as no change, so nothing is returned.
    EXPECT_FALSE(Edits::withProgressValues(progressRow(goalCount, 2, 4), 2, 4));

    // A checked row starts tracking as complete: its total of 1 is raised to the minimum of 2, and
    // the current value is set to that same 2. An unchecked row starts at 0, with a total of 100
    // lowered to 50.
    InlineChecklistItem checked = editRow(u"x"_qs);
    checked.isChecked = true;
    checked.progressTotal = 1;
    const auto tracking = Edits::trackingProgress(checked);
    EXPECT_EQ(tracking->progressType, goalCount);
    EXPECT_EQ(tracking->progressTotal, 2);
    EXPECT_EQ(tracking->progressCurrent, 2);
    InlineChecklistItem open = editRow(u"y"_qs);
    open.progressTotal = 100;
    EXPECT_EQ(Edits::trackingProgress(open)->progressTotal, 50);
    EXPECT_EQ(Edits::trackingProgress(open)->progressCurrent, 0);
    EXPECT_FALSE(Edits::trackingProgress(*tracking)) << "tracking already";

    // Turning tracking off resets only the current value; type and total survive.
    const auto plain = Edits::notTrackingProgress(progressRow(percent, 40, 100));
    EXPECT_FALSE(plain->progressEnabled);
    EXPECT_EQ(plain->progressCurrent, 0);
    EXPECT_EQ(plain->progressType, percent);
    EXPECT_EQ(plain->progressTotal, 100);

    // A step of 15 is not accepted and falls back to 5, while 20 is kept.
    EXPECT_EQ(Edits::percentStep(15), 5);
    EXPECT_EQ(Edits::percentStep(20), 20);
    EXPECT_EQ(Edits::shownPercent(progressRow(goalCount, 1, 8)), 13)
        << "12.5 rounds away from zero";
}

TEST(ChecklistPanelEditsTest, TypedTitlesCaptionsAndLabelsAreStoredOnOneLine)
{
    EXPECT_EQ(Edits::storedTitle(u"a\nb"_qs), u"a b"_qs);
    // Each line break becomes its own space, so two breaks leave two spaces; they are not merged.
    EXPECT_EQ(Edits::storedTitle(u"a\n\nb"_qs), u"a  b"_qs);
    EXPECT_EQ(Edits::storedTitle(u"  x "_qs), u"  x "_qs) << "never trimmed";
    EXPECT_EQ(Edits::storedTitle(QString(300, u'x')).size(), 200);
    // Captions are trimmed, unlike titles, and one with only white space is stored as none at all.
    EXPECT_EQ(Edits::storedCaption(u"  \n "_qs), std::nullopt);
    EXPECT_EQ(Edits::storedCaption(u" one\ntwo "_qs), u"one two"_qs);
    EXPECT_EQ(Edits::storedItemText(QString(600, u'x')).size(), 500);
    // A blank item text falls back to the checklist's title. Long text is cut to 60 characters,
    // far below the 500 kept for the item itself.
    EXPECT_EQ(Edits::itemReminderLabel(u"   "_qs, u"Title"_qs), u"Title"_qs);
    EXPECT_EQ(Edits::itemReminderLabel(QString(100, u'x'), std::nullopt)->size(), 60);
}
