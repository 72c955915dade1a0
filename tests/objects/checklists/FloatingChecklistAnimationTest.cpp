/*
 * Tests the panel's completion wave, ring morph, progress fill and footer press on a scheduler
 * that is moved by hand. A call or click starts an animation, advanceSeconds moves time on, and
 * the panel is asked what it shows at that moment. Steps add up within a test, so changing an
 * early one shifts those after it. Once nothing is running, isTicking must be false, or an idle
 * panel would keep its frame clock going.
 */
#include "FloatingChecklistFixture.h"
#include "model/checklists/ChecklistPanelMotion.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

using ChecklistPanelAnimationTest = ChecklistPanelFixture;

FloatingChecklist rowsOf(int count)
{
    FloatingChecklist checklist = checklistOf({});
    for (int i = 0; i < count; ++i)
        checklist.items.append(InlineChecklistItem::make(QString::number(i)));
    return checklist;
}

} // namespace

TEST_F(ChecklistPanelAnimationTest, TheWaveRunsDownTheRowsAndEndsAtRest)
{
    const struct
    {
        // The delay between rows is 0.08 s until the last row would start later than 1.68 s. Ten
        // rows take 9 x 0.08 = 0.72 s; thirty would take 2.32 s, so 1.68 is divided by the 29 gaps
        // instead.
        int rows;
        double stagger;
    } cases[] = {{1, 0}, {10, 0.08}, {30, 1.68 / 29}};
    for (const auto &c : cases) {
        FloatingChecklist checklist = rowsOf(c.rows);
        // The other rows start checked, so toggling the first one completes the list and sets off
        // the wave.
        for (int i = 1; i < c.rows; ++i)
            checklist.items[i].isChecked = true;
        FloatingChecklistView &panel = load(checklist);
        panel.toggleItem(checklist.items[0].id);
        ASSERT_TRUE(panel.completionAnimation()) << c.rows;
        EXPECT_DOUBLE_EQ(panel.completionAnimation()->rowStagger, c.stagger) << c.rows;
    }
    FloatingChecklistView &panel = *hosting.panel(slot.records().first().id);
    const QUuid first = panel.completionAnimation()->rowOrder.first();
    // The first row has no delay, so 0.21 s is also the time within its own pulse, where it is at
    // 1.14.
    scheduler.advanceSeconds(0.21);
    EXPECT_NEAR(panel.completionWaveScale(first), 1.14, 1e-9);
    // Brings the total to 2.05 s, when the first row is back at rest. The next step makes it 2.15
    // s, past the end of the wave.
    scheduler.advanceSeconds(2.05 - 0.21);
    EXPECT_EQ(panel.completionWaveScale(first), 1);
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(panel.completionAnimation()) << "gone after 2.1 s";
    EXPECT_FALSE(panel.isTicking());
}

TEST_F(ChecklistPanelAnimationTest, ReduceMotionSkipsWavesMorphsFlashesAndFills)
{
    AccessibilitySettings::setReduceMotion(true);
    FloatingChecklist checklist = rowsOf(1);
    checklist.items[0] = trackingItem(u"t"_qs, ChecklistProgressType::goalCount, 1, 2);
    const InlineChecklistItem tracked = checklist.items[0];
    FloatingChecklistView &panel = load(checklist);
    // Going from 1 to 2 of 2 checks the item and, as it is the sole row, the list too, so a morph,
    // a fill and a wave would all have cause to start.
    panel.adjustProgress(tracked.id, true);
    EXPECT_TRUE(panel.record().items[0].isChecked);
    EXPECT_FALSE(panel.completionAnimation());
    EXPECT_FALSE(panel.hasRingMorph(tracked.id));
    EXPECT_EQ(panel.shownProgressFraction(tracked.id), 1) << "the new fraction at once";
    EXPECT_FALSE(panel.isTicking());

    click(panel, centre(panel.layout().footerRect));
    EXPECT_EQ(panel.footerPressOpacity(), 1);
    scheduler.advanceSeconds(0.08);
    EXPECT_EQ(panel.footerPressOpacity(), 0) << "the press shows for 0.08 s";
}

TEST_F(ChecklistPanelAnimationTest, AFillEasesFromWhatTheRingShowedAndLeavesTheItemsOwnFraction)
{
    // The second row stays unchecked, so the list is not completed and no wave keeps the clock
    // running.
    FloatingChecklist checklist = rowsOf(2);
    checklist.items[0] = trackingItem(u"t"_qs, ChecklistProgressType::goalCount, 2, 4);
    const InlineChecklistItem tracked = checklist.items[0];
    FloatingChecklistView &panel = load(checklist);
    const QUuid id = tracked.id;

    // The count goes to 3 of 4, so the fill heads from 0.5 to 0.75. The second step aims at 4 of 4
    // and starts from wherever the first has got to.
    panel.adjustProgress(id, true);
    EXPECT_EQ(panel.shownProgressFraction(id), 0.5) << "the ring starts where it stood";
    scheduler.advanceSeconds(0.1);
    const double early = panel.shownProgressFraction(id);
    EXPECT_GT(early, 0.5);
    EXPECT_LT(early, 0.75);
    panel.adjustProgress(id, true);
    EXPECT_EQ(panel.shownProgressFraction(id), early) << "a new fill never jumps";
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(panel.shownProgressFraction(id), 1);
    EXPECT_TRUE(panel.record().items[0].isChecked);
    EXPECT_FALSE(panel.isTicking());

    // Closes the undo step, so that a single undo takes back both adjustments, to 2 of 4.
    endHostingUndoStep();
    undo().undo();
    EXPECT_EQ(panel.shownProgressFraction(id), 0.5)
        << "an undo shows the restored count, not the last fill";
}

TEST_F(ChecklistPanelAnimationTest, CheckingAProgressItemMorphsItsRingIntoTheBox)
{
    FloatingChecklist checklist = rowsOf(2);
    checklist.items[0] = trackingItem(u"t"_qs, ChecklistProgressType::goalCount, 1, 2);
    const InlineChecklistItem tracked = checklist.items[0];
    FloatingChecklistView &panel = load(checklist);
    panel.adjustProgress(tracked.id, true);
    EXPECT_TRUE(panel.hasRingMorph(tracked.id));
    // The morph, the fill and a stepper flash all draw; the frame clock drives them.
    QImage canvas(panel.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    // Runs the drawing code in mid-animation; the picture itself is not compared.
    panel.render(&canvas);
    // One frame more than the morph lasts, so a tick falls after its end and can clear it.
    scheduler.advanceSeconds(ChecklistPanelMotion::morphSeconds +
                             ChecklistPanelMotion::frameSeconds);
    EXPECT_FALSE(panel.hasRingMorph(tracked.id));
    EXPECT_FALSE(panel.isTicking());
}
