/*
 * Checks the percent slider and the chooser that combines it with a set of step buttons. The
 * slider turns a pointer position into a whole percentage and reports it through a callback, and
 * its owner is expected to hand the value back through setValue(). Dragging reports changes only,
 * whereas adjusting and picking a step report every time.
 */
#include "objects/checklists/ChecklistEditorButton.h"
#include "objects/checklists/ChecklistPercentStepChooser.h"
#include "objects/checklists/PercentSlider.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A slider whose owner stores each reported value and shows it again.
struct OwnedSlider
{
    QList<int> reports;
    PercentSlider slider{Qt::green, 4, 18};

    explicit OwnedSlider(int width)
    {
        slider.resize(width, PercentSlider::height);
        // Showing the value again matters because a drag is compared with the value shown.
        // setValue() itself reports nothing, so this doesn't call itself in a loop. The callback
        // holds this object's address, so an OwnedSlider has to stay where it was made.
        slider.onChange = [this](int value) {
            reports.append(value);
            slider.setValue(value);
        };
    }
};

} // namespace

TEST(PercentSliderTest, AClickPutsTheKnobsCentreUnderThePointer)
{
    OwnedSlider owned(118); // 100 points of travel
    // The knob is 18 wide, so its centre travels from 9 to 109. A click at 59 gives (59 - 9) / 100
    // = 50 %.
    QTest::mouseClick(&owned.slider, Qt::LeftButton, {}, QPoint(59, 11));
    EXPECT_EQ(owned.reports, QList<int>{50});
    EXPECT_EQ(owned.slider.knobCentreX(), 59);

    // 50.4 rounds to 50, which is already shown. The two drags after it lie beyond the ends and
    // are held to 0 and 100.
    owned.slider.handleDrag(59.4);
    EXPECT_EQ(owned.reports.size(), 1) << "the shown value is not reported again";
    owned.slider.handleDrag(-40);
    owned.slider.handleDrag(500);
    EXPECT_EQ(owned.reports, (QList<int>{50, 0, 100}));
}

TEST(PercentSliderTest, TheEndsDrawFromHalfAKnobToTheLastCentre)
{
    OwnedSlider owned(118);
    owned.slider.setValue(-20);
    EXPECT_EQ(owned.slider.knobCentreX(), 9);
    owned.slider.setValue(140);
    EXPECT_EQ(owned.slider.knobCentreX(), 109);

    // Here the knob leaves no travel: 10 - 18 = -8. Dividing by that would turn a pointer far to
    // the right into a negative share, yet the slider has to reach 100.
    OwnedSlider narrow(10);
    narrow.slider.handleDrag(40);
    EXPECT_EQ(narrow.reports, QList<int>{100}) << "a slider narrower than its knob still works";
}

TEST(PercentSliderTest, AdjustingStaysWithinTheEndsAndAlwaysReports)
{
    OwnedSlider owned(118);
    owned.slider.setValue(100);
    // At 100 there is nowhere to go, but the value is still reported. The three calls therefore
    // give 100, 0 and 1, and the setValue() calls between them add nothing.
    owned.slider.adjust(true);
    owned.slider.setValue(0);
    owned.slider.adjust(false);
    owned.slider.adjust(true);
    EXPECT_EQ(owned.reports, (QList<int>{100, 0, 1}));
    EXPECT_EQ(owned.slider.accessibleDescription(), u"1%"_qs);
}

TEST(ChecklistPercentStepChooserTest, PickingAlwaysReportsWhileTheSliderReportsOnlyChanges)
{
    QList<int> picks;
    QList<int> values;
    int closes = 0;
    ChecklistPercentStepChooser chooser(10, 40, Qt::green,
                                        {[&](int step) { picks.append(step); },
                                         [&](int value) { values.append(value); },
                                         [&] {
                                             ++closes;
                                         }});
    chooser.show();
    EXPECT_TRUE(chooser.stepButton(10).isChecked());

    // Step 10 is already checked, and picking it reports it all the same. Picking 20 moves the
    // check mark but leaves the slider at 40.
    QTest::mouseClick(&chooser.stepButton(10), Qt::LeftButton);
    QTest::mouseClick(&chooser.stepButton(20), Qt::LeftButton);
    EXPECT_EQ(picks, (QList<int>{10, 20}));
    EXPECT_TRUE(chooser.stepButton(20).isChecked());
    EXPECT_FALSE(chooser.stepButton(10).isChecked());

    // Dragging the knob to where it already is yields the same 40, so nothing is reported until
    // the adjustment makes it 41.
    chooser.slider().handleDrag(chooser.slider().knobCentreX());
    EXPECT_TRUE(values.isEmpty());
    chooser.slider().adjust(true);
    EXPECT_EQ(values, QList<int>{41});
    EXPECT_EQ(chooser.current(), 41);
    EXPECT_EQ(chooser.slider().value(), 41);

    QTest::keyClick(&chooser, Qt::Key_Escape);
    EXPECT_EQ(closes, 1);
}
