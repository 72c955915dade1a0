/*
 * Drives a checklist panel inside a hosting note and checks how its record, layout, frame and undo
 * history move together. A test loads a record through the fixture, changes it through the panel
 * or the hosting, and compares the result with what the note has stored. endHostingUndoStep()
 * closes the running undo step, so it has to come before the history is read and between changes
 * that should be undone separately. Deferred work runs when the fixture's scheduler is moved on by
 * hand, so relayouts and the animation are checked without real waiting.
 */
#include "FloatingChecklistFixture.h"
#include "objects/checklists/ChecklistTitleTextView.h"

#include <gtest/gtest.h>

namespace {

using ChecklistPanelStateTest = ChecklistPanelFixture;

} // namespace

TEST_F(ChecklistPanelStateTest, RowFontsFollowTheScaleWithinItsLimits)
{
    FloatingChecklist checklist = checklistOf({QStringLiteral("a")});
    // An item's font is 15 pt times the scale, and a subtask's is 0.92 of that: 15 × 2.5 = 37.5
    // and 37.5 × 0.92 = 34.5. Small scales stop at 9 pt, where plain multiplication would give 7.5
    // for 0.5 and 4.5 for 0.3. The subtask size follows the limited item size, 9 × 0.92 = 8.28.
    const struct
    {
        double scale;
        double item;
        double subtask;
    } cases[] = {{1, 15, 13.8}, {0.5, 9, 8.28}, {2.5, 37.5, 34.5}, {0.3, 9, 8.28}};
    FloatingChecklistView &panel = load(checklist);
    for (const auto &c : cases) {
        checklist.fontScale = c.scale;
        panel.takeRecord(checklist);
        EXPECT_DOUBLE_EQ(panel.rowFontPoints(0), c.item) << c.scale;
        EXPECT_DOUBLE_EQ(panel.rowFontPoints(1), c.subtask) << c.scale;
    }
}

TEST_F(ChecklistPanelStateTest, ApplyingSanitizesSkipsEqualRecordsAndUndoesThroughThePanel)
{
    FloatingChecklistView &panel = load(checklistOf({QStringLiteral("a")}));
    int reports = 0;
    const auto report = panel.onChange;
    // The panel's own callback is kept and called from the counting one. Replacing it outright
    // would cut the panel off from the note, and the comparisons with stored() below would fail.
    panel.onChange = [&](const FloatingChecklist &record) {
        ++reports;
        report(record);
    };
    const FloatingChecklist original = panel.record();

    panel.applyRecord(original, QStringLiteral("Edit Checklist Item"));
    endHostingUndoStep();
    EXPECT_FALSE(undo().canUndo()) << "an equal record is no change";
    EXPECT_EQ(reports, 0);

    FloatingChecklist many = original;
    many.items.clear();
    for (int i = 0; i < 250; ++i)
        many.items.append(InlineChecklistItem::make(QString::number(i)));
    // Two items now share an id, and the list is 50 items over the limit. Applying has to repair
    // both: it cuts 250 items to 200 and gives one of the twins another id, because rows are
    // looked up by id.
    many.items[1].id = many.items[0].id;
    panel.applyRecord(many, QStringLiteral("Add Checklist Item"));
    endHostingUndoStep();
    EXPECT_EQ(panel.record().items.size(), 200);
    EXPECT_NE(panel.record().items[0].id, panel.record().items[1].id);
    EXPECT_EQ(stored(original.id).items, panel.record().items) << "reported to the note";
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Add Checklist Item"));

    undo().undo();
    EXPECT_EQ(panel.record().items, original.items);
    EXPECT_EQ(stored(original.id).items, original.items);
    // The undo changes the panel's record as well, so it could be mistaken for a new edit. A step
    // registered here would also drop the redo that the next lines rely on.
    EXPECT_EQ(undo().stepCount(), 1) << "the undo registered nothing new";
    undo().redo();
    EXPECT_EQ(panel.record().items.size(), 200);
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Add Checklist Item"));
}

TEST_F(ChecklistPanelStateTest, StepsOfADeletedPanelReachItOnceTheDeletionIsUndone)
{
    FloatingChecklistView *panel = &load(checklistOf({QStringLiteral("a")}));
    // The id outlives the panel object. Deleting the checklist removes the panel and undoing makes
    // one again, so both this test and the earlier toggle step have to find the panel by id, not
    // through an old pointer.
    const QUuid id = panel->record().id;
    panel->toggleItem(panel->record().items[0].id);
    endHostingUndoStep();
    ASSERT_TRUE(hosting.deleteChecklist(id));
    endHostingUndoStep();
    EXPECT_EQ(hosting.panel(id), nullptr);

    undo().undo();
    panel = hosting.panel(id);
    ASSERT_NE(panel, nullptr) << "the deletion undone makes the panel again";
    EXPECT_TRUE(panel->record().items[0].isChecked);
    // This undoes the toggle, which was recorded against the panel that has since been deleted. It
    // has to act on the recreated one.
    undo().undo();
    EXPECT_FALSE(hosting.panel(id)->record().items[0].isChecked);
}

TEST_F(ChecklistPanelStateTest, DeletingAChecklistKeepsWhatItsRowWasTyping)
{
    FloatingChecklistView &panel = load(checklistOf({u"a"_qs}));
    const QUuid id = panel.record().id;
    const QUuid item = panel.record().items[0].id;
    panel.beginEditingItem(item, std::nullopt);
    // The text exists only in the row's editor at this point. The deletion has to commit it first
    // as a step of its own, so the history reads "a" to "almond", then deleted, and the two undos
    // walk back through exactly those states.
    panel.itemTextView(item)->setPlainText(u"almond"_qs);
    ASSERT_TRUE(hosting.deleteChecklist(id));
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Delete Checklist"_qs);
    undo().undo();
    ASSERT_NE(hosting.panel(id), nullptr);
    EXPECT_EQ(hosting.panel(id)->record().items[0].text, u"almond"_qs);
    EXPECT_EQ(undo().undoActionName(), u"Edit Checklist Item"_qs) << "the typing, a step before";
    undo().undo();
    EXPECT_EQ(hosting.panel(id)->record().items[0].text, u"a"_qs);
}

TEST_F(ChecklistPanelStateTest, TheFrameHoldsTheBodyTheBadgeColumnAndTheCaptionStrip)
{
    FloatingChecklist checklist = checklistOf({QStringLiteral("a")});
    checklist.width = 300;
    FloatingChecklistView &panel = load(checklist);
    EXPECT_EQ(panel.frame().width(), 300);
    // The height of the body alone, taken before any badge or caption exists, is the base for the
    // expected frames below.
    const double content = panel.layout().height;
    EXPECT_EQ(panel.frame().height(), content);

    checklist.footnoteID = QUuid::createUuid();
    panel.applyRecord(checklist, std::nullopt);
    EXPECT_EQ(panel.frame().width(), 330) << "one badge";
    EXPECT_EQ(panel.bodyWidth(), 300);
    // The badge column adds 30 to the frame but not to the body. The badge starts 8 right of the
    // body, 300 + 8 = 308, and ends 8 above the body's bottom: 26 - 18 = 8.
    EXPECT_EQ(*panel.footnoteBadgeRect(), Rect(308, content - 26, 18, 18));

    checklist = panel.record();
    checklist.caption = QStringLiteral("c");
    panel.applyRecord(checklist, std::nullopt);
    // The caption strip is a gap of 4 plus a line of 16, which makes 20. It spans the body's width
    // of 300, not the frame's 330.
    EXPECT_EQ(panel.frame().height(), content + 20);
    EXPECT_EQ(panel.captionRect(), Rect(0, content + 4, 300, 16));

    checklist = panel.record();
    // The manual height applies to the body, and the caption strip still comes on top: content +
    // 100 + 20.
    checklist.manualHeight = content + 100;
    panel.applyRecord(checklist, std::nullopt);
    EXPECT_EQ(panel.frame().height(), content + 120) << "a taller manual height wins";
}

TEST_F(ChecklistPanelStateTest, TypingKeepsDraftsUntilTheCommitAndCutsThemAt500)
{
    FloatingChecklistView &panel = load(checklistOf({QStringLiteral("a"), QStringLiteral("b")}));
    const QUuid first = panel.record().items[0].id;
    const QUuid second = panel.record().items[1].id;
    panel.beginEditingItem(first, std::nullopt);
    ChecklistRowTextView *row = panel.itemTextView(first);
    ASSERT_TRUE(row->isCurrentlyEditing());

    panel.updateItemDraft(first, QString(600, u'x'));
    EXPECT_EQ(panel.itemTextDrafts().value(first).size(), 500);
    EXPECT_EQ(panel.record().items[0].text, QStringLiteral("a")) << "typing leaves the record";
    // The count is taken after the first draft, so layouts made while loading or starting the edit
    // don't disturb the comparison.
    const int computed = panel.layoutComputations();
    panel.updateItemDraft(first, QString(600, u'y'));
    panel.updateItemDraft(first, QString(601, u'y'));
    EXPECT_EQ(panel.layoutComputations(), computed) << "the keystrokes only queue a relayout";
    scheduler.runDue();
    const int relaidOut = panel.layoutComputations();
    EXPECT_GT(relaidOut, computed);
    scheduler.runDue();
    EXPECT_EQ(panel.layoutComputations(), relaidOut) << "one relayout for the turn";
    // The record still says "a", which fits on one line. A text taller than 160 can only come from
    // the 500 characters of the draft.
    EXPECT_GT(panel.layout().rows[0].textRect.height(), 16 * 10) << "the layout reads the draft";

    row->setPlainText(QStringLiteral("alpha"));
    // Starting on another row commits the row being left: its text moves from the draft into the
    // record, and the draft is dropped.
    panel.beginEditingItem(second, std::nullopt);
    EXPECT_FALSE(row->isCurrentlyEditing());
    EXPECT_TRUE(panel.itemTextView(second)->isCurrentlyEditing());
    EXPECT_EQ(panel.record().items[0].text, QStringLiteral("alpha"));
    EXPECT_TRUE(panel.itemTextDrafts().isEmpty());
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), QStringLiteral("Edit Checklist Item"));

    panel.itemTextView(second)->setPlainText(QStringLiteral("beta"));
    EXPECT_TRUE(panel.hasUncommittedEdits());
    // Unlike moving to another row, a flush stores the text without ending the edit, so the user
    // can go on typing after a save.
    panel.flushEditingText();
    EXPECT_EQ(panel.record().items[1].text, QStringLiteral("beta"));
    EXPECT_TRUE(panel.isEditingItemText(second)) << "a flush leaves the editing on";
    EXPECT_FALSE(panel.hasUncommittedEdits());
}

TEST_F(ChecklistPanelStateTest, TheWaveStartsWhenTheLastItemIsCheckedAndStopsOnAnyChangeBack)
{
    FloatingChecklistView &panel = load(checklistOf({QStringLiteral("a"), QStringLiteral("b")}));
    const QUuid a = panel.record().items[0].id;
    const QUuid b = panel.record().items[1].id;
    panel.toggleItem(a);
    EXPECT_FALSE(panel.completionAnimation());
    panel.toggleItem(b);
    ASSERT_TRUE(panel.completionAnimation());
    EXPECT_DOUBLE_EQ(panel.completionAnimation()->rowStagger, 0.08);
    panel.toggleItem(b);
    EXPECT_FALSE(panel.completionAnimation()) << "unchecking stops it";

    panel.toggleItem(b);
    ASSERT_TRUE(panel.completionAnimation());
    // The items stay checked here and just the setting changes, so the wave has to stop for the
    // setting alone and not because the list became incomplete.
    FloatingChecklist off = panel.record();
    off.completionWaveEnabled = false;
    panel.applyRecord(off, QStringLiteral("Change Checklist Settings"));
    EXPECT_FALSE(panel.completionAnimation()) << "switching it off stops a running wave";
    // Time moves on after the stop to show that no leftover tick keeps the panel busy.
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(panel.isTicking());
}

TEST_F(ChecklistPanelStateTest, ReloadsLeaveAPanelInTheMiddleOfAGestureAlone)
{
    FloatingChecklistView &panel = load(checklistOf({QStringLiteral("a")}));
    // A press followed by a move of 30 to the right begins a drag, and the panel counts as
    // mid-gesture until the button is released.
    press(panel, {150, 2});
    mouse(QEvent::MouseMove, inViewport(panel, {180, 2}), Qt::LeftButton);
    ASSERT_TRUE(panel.isDragging());
    // The reloaded record has the same id but another text, so it would replace the panel's record
    // if no drag were running.
    FloatingChecklist elsewhere = stored(panel.record().id);
    elsewhere.items[0].text = QStringLiteral("from the note");
    hosting.reload({elsewhere});
    EXPECT_EQ(panel.record().items[0].text, QStringLiteral("a"));
    // The release ends the drag, so the test doesn't finish with a gesture still open.
    mouse(QEvent::MouseButtonRelease, inViewport(panel, {150, 2}), Qt::NoButton);
}
