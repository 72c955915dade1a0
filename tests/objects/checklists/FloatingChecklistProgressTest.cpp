/*
 * Follows the progress of checklist items through the panel, the popovers that edit it and the
 * undo stack. A popover writes each change into the record at once, while the undo step is
 * registered only when it closes, so one visit can be undone as a whole. The tests also cover how
 * counts are converted and limited, and what has to be gone once a panel is removed with a
 * popover, animations and a resize still in progress.
 */
#include "FloatingChecklistFixture.h"
#include "objects/checklists/ChecklistPercentStepChooser.h"
#include "objects/checklists/ChecklistProgressEditor.h"
#include "objects/checklists/ChecklistProgressPopover.h"
#include "objects/checklists/PercentSlider.h"
#include "platform/input/CursorStack.h"

#include <gtest/gtest.h>

namespace {

using ChecklistPanelProgressTest = ChecklistPanelFixture;

// The tracking item is put in front, so it is item and row 0, and the plain "q" follows as 1. The
// tests rely on this order.
FloatingChecklist trackingChecklist(ChecklistProgressType type, int current, int total)
{
    FloatingChecklist checklist = checklistOf({u"q"_qs});
    checklist.items.prepend(trackingItem(u"p"_qs, type, current, total));
    return checklist;
}

// Gives null both when no progress popover is open and when the open one holds another kind of
// content, so a non-null result also proves that the right editor was opened.
template<class Content> Content *popoverContent(const FloatingChecklistView &panel)
{
    auto *popover = qobject_cast<ChecklistProgressPopover *>(panel.progressPopover());
    return popover ? qobject_cast<Content *>(popover->content()) : nullptr;
}

} // namespace

TEST_F(ChecklistPanelProgressTest, APopoverVisitIsOneEditProgressStep)
{
    FloatingChecklistView &panel = load(trackingChecklist(ChecklistProgressType::percent, 20, 100));
    const QUuid id = panel.record().items[0].id;
    // A click on the ring of an open percent item opens its chooser instead of checking it.
    click(panel, centre(*row(panel, 0).ringRect));
    auto *chooser = popoverContent<ChecklistPercentStepChooser>(panel);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->current(), 20);
    EXPECT_EQ(panel.progressEditorItemID(), id);

    // The slider, a percent at a time: up to 100, then back to 60.
    for (int step = 0; step < 80; ++step)
        chooser->slider().adjust(true);
    EXPECT_TRUE(panel.record().items[0].isChecked) << "stored as it changes";
    for (int step = 0; step < 40; ++step)
        chooser->slider().adjust(false);
    EXPECT_EQ(chooser->slider().value(), 60);
    EXPECT_EQ(stored(panel.record().id).items[0].progressCurrent, 60) << "and reported";
    // Closing the hosting step while the popover is open must find nothing to register, although
    // the store already holds the new value.
    endHostingUndoStep();
    EXPECT_FALSE(undo().canUndo()) << "nothing registered while it is open";

    panel.progressPopover()->close();
    endHostingUndoStep();
    EXPECT_FALSE(panel.progressEditorItemID());
    ASSERT_EQ(undo().stepCount(), 1);
    EXPECT_EQ(undo().undoActionName(), u"Edit Progress"_qs);
    // One undo goes from 60 straight back to 20, past the stop at 100, and the check mark set on
    // the way is gone too.
    undo().undo();
    EXPECT_EQ(panel.record().items[0].progressCurrent, 20);
    EXPECT_FALSE(panel.record().items[0].isChecked);

    panel.showPercentStepChooser(id);
    panel.progressPopover()->close();
    endHostingUndoStep();
    EXPECT_FALSE(undo().canUndo()) << "a popover that changed nothing leaves no step";
}

TEST_F(ChecklistPanelProgressTest, TheGoalEditorOpensWithinItsLimits)
{
    const struct
    {
        int total;
        int shown;
    } cases[] = {{1, 2}, {80, 50}, {12, 12}};
    for (const auto &c : cases) {
        FloatingChecklistView &panel =
            load(trackingChecklist(ChecklistProgressType::goalCount, 0, c.total));
        panel.showProgressEditor(panel.record().items[0].id);
        auto *editor = popoverContent<ChecklistProgressEditor>(panel);
        ASSERT_NE(editor, nullptr) << c.total;
        EXPECT_EQ(editor->values().total, c.shown) << c.total;
        // Changing only the current count also stores the limited total, so an item that came with
        // 80 now has 50 in its record.
        editor->setCurrent(1);
        EXPECT_EQ(panel.record().items[0].progressTotal, c.shown) << "stored as shown";
        panel.progressPopover()->close();
    }
}

TEST_F(ChecklistPanelProgressTest, TypesConvertTheirCountsAndOpenTheirEditors)
{
    FloatingChecklistView &panel = load(trackingChecklist(ChecklistProgressType::goalCount, 3, 4));
    const QUuid id = panel.record().items[0].id;
    // Three of 4 becomes 75 of 100. Turning tracking off and on again returns to a goal count, and
    // the remembered total of 100 is cut to 50.
    panel.setProgressType(id, ChecklistProgressType::percent);
    EXPECT_EQ(panel.record().items[0].progressCurrent, 75);
    EXPECT_EQ(panel.record().items[0].progressTotal, 100);
    panel.disableProgressTracking(id);
    panel.enableProgressTracking(id);
    EXPECT_EQ(panel.record().items[0].progressType, ChecklistProgressType::goalCount);
    EXPECT_EQ(panel.record().items[0].progressTotal, 50) << "the old total within 2 ... 50";

    panel.completeProgressItem(id);
    EXPECT_TRUE(panel.record().items[0].isChecked);
    // The row is read afresh, as the changes of type may have altered its layout.
    click(panel, centre(row(panel, 0).boxRect));
    EXPECT_FALSE(panel.record().items[0].isChecked) << "a checked progress box unchecks";
}

TEST_F(ChecklistPanelProgressTest, RemovingAPanelInTheMiddleOfEverythingLeavesNothingBehind)
{
    // Held as a pointer, with a QPointer beside it that turns null on deletion, because the panel
    // does not outlive the test.
    FloatingChecklistView *panel =
        &load(trackingChecklist(ChecklistProgressType::percent, 20, 100));
    const QPointer<FloatingChecklistView> alive(panel);
    const QUuid id = panel->record().items[0].id;
    // Work already waiting before the popover, the hover and the press; the count must return to
    // this number in the end.
    const qsizetype otherWork = scheduler.pendingCount();
    panel->showPercentStepChooser(id);
    const QPointer<QWidget> popover = panel->progressPopover();
    // A real change, which an ordinary close would register as an undo step.
    popoverContent<ChecklistPercentStepChooser>(*panel)->setCurrent(60);
    hover(*panel, {row(*panel, 1).textRect.minX() + 2, row(*panel, 1).textRect.midY()});
    ASSERT_TRUE(panel->isTicking()) << "fills and reveals run";
    hosting.select(panel->record().id);
    // Starts a resize at the top-left corner and leaves it unreleased, so the panel is removed
    // with its cursor still pushed.
    press(*panel, {0, 0});
    ASSERT_EQ(CursorStack::pushCount(), 1) << "the resize pushed its cursor";
    endHostingUndoStep();
    const int steps = undo().stepCount();

    hosting.reload({});
    // Objects given to deleteLater are destroyed only when their deferred delete events are
    // handled, so these are delivered here before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    endHostingUndoStep();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(popover);
    EXPECT_EQ(undo().stepCount(), steps) << "the popover's close registered nothing";
    EXPECT_EQ(CursorStack::pushCount(), 0);
    EXPECT_EQ(scheduler.pendingCount(), otherWork) << "no frame or other work left waiting";
    // The release belonging to the press above arrives after the panel is gone and must be handled
    // without it.
    mouse(QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
}
