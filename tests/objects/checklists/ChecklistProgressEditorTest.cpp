/*
 * Drives the progress editor and its header with simulated clicks and keys, then checks what they
 * report and show. The fixture turns the editor's callbacks into strings in one list, so a test
 * can check values and order together. Each editor starts from a progress type, a current count, a
 * total and a completion flag. No event loop turn is awaited, so a report has to arrive during the
 * click itself.
 */
#include "objects/checklists/ChecklistControlHeader.h"
#include "objects/checklists/ChecklistEditorButton.h"
#include "objects/checklists/ChecklistProgressEditor.h"
#include "objects/checklists/ChecklistProgressGauges.h"
#include "objects/checklists/PercentSlider.h"
#include "platform/input/CursorStack.h"
#include "widgets/CursorOnHover.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {

// An editor shown with everything it reports written down.
struct EditorFixture
{
    // Stays declared before editor: the callbacks write to it, and members are destroyed in
    // reverse order, so the list outlives the editor.
    QStringList reports;
    ChecklistProgressEditor editor;

    explicit EditorFixture(const ChecklistProgressValues &values)
        : editor(values, {[this](int current, int total) {
                              reports << QStringLiteral("change %1/%2").arg(current).arg(total);
                          },
                          [this] { reports << u"complete"_qs; },
                          [this] {
                              reports << u"close"_qs;
                          }})
    {
        editor.show();
    }
};

Qt::CursorShape hoverShape(QWidget &widget)
{
    // The widget must have a CursorOnHover child, as the result of findChild is dereferenced
    // directly.
    return widget.findChild<CursorOnHover *>()->shape();
}

} // namespace

TEST(ChecklistProgressEditorTest, WorkedOnCountsFromZeroAndNeverBelow)
{
    EditorFixture fixture({ChecklistProgressType::workedOn, 0, 4, false});
    ChecklistProgressEditor &editor = fixture.editor;
    EXPECT_FALSE(editor.decreaseButton()->isAvailable());
    EXPECT_EQ(hoverShape(*editor.decreaseButton()), Qt::ArrowCursor);
    EXPECT_EQ(editor.ring()->fraction(), 0);
    EXPECT_EQ(editor.caption()->text(), u"Worked on 0 times"_qs);

    // The button is unavailable at 0, so the click is ignored instead of reporting the same count
    // again.
    QTest::mouseClick(editor.decreaseButton(), Qt::LeftButton);
    EXPECT_TRUE(fixture.reports.isEmpty());
    QTest::mouseClick(editor.increaseButton(), Qt::LeftButton);
    EXPECT_EQ(fixture.reports, QStringList{u"change 1/4"_qs});
    // The caption is singular at exactly 1, while 0 above takes the plural.
    EXPECT_EQ(editor.caption()->text(), u"Worked on 1 time"_qs);
    EXPECT_TRUE(editor.decreaseButton()->isAvailable());
    EXPECT_EQ(hoverShape(*editor.decreaseButton()), Qt::PointingHandCursor);
}

TEST(ChecklistProgressEditorTest, WorkedOnStopsAtItsHighestCount)
{
    // The first click goes from 999998 to 999999. The second finds the button unavailable, which
    // is why a single report is expected after two clicks.
    EditorFixture fixture({ChecklistProgressType::workedOn, 999998, 4, false});
    QTest::mouseClick(fixture.editor.increaseButton(), Qt::LeftButton);
    QTest::mouseClick(fixture.editor.increaseButton(), Qt::LeftButton);
    EXPECT_EQ(fixture.reports, QStringList{u"change 999999/4"_qs});
    EXPECT_FALSE(fixture.editor.increaseButton()->isAvailable());
}

TEST(ChecklistProgressEditorTest, MarkCompleteReportsThenClosesOnce)
{
    EditorFixture fixture({ChecklistProgressType::workedOn, 2, 4, false});
    ChecklistEditorButton &button = *fixture.editor.markCompleteButton();
    EXPECT_EQ(button.look().text, u"Mark Complete"_qs);
    QTest::mouseClick(&button, Qt::LeftButton);
    // The order counts: completion is reported before the close, so a host that drops the editor
    // on close has already heard of it.
    EXPECT_EQ(fixture.reports, (QStringList{u"complete"_qs, u"close"_qs}));
    EXPECT_EQ(fixture.editor.ring()->fraction(), 1);
    EXPECT_EQ(button.look().text, u"Completed"_qs);
    EXPECT_FALSE(button.isAvailable());
    // The button is now unavailable, so another click must add neither a second completion nor a
    // second close.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(fixture.reports.size(), 2);

    // The count is 0 of 4, yet the ring is full: the completion flag wins over the fraction.
    EditorFixture done({ChecklistProgressType::workedOn, 0, 4, true});
    EXPECT_EQ(done.editor.ring()->fraction(), 1) << "a complete item opens full";
    EXPECT_FALSE(done.editor.markCompleteButton()->isAvailable());
}

TEST(ChecklistProgressEditorTest, AGoalLoweredBelowTheCountReportsBothInOneChange)
{
    EditorFixture fixture({ChecklistProgressType::goalCount, 3, 3, false});
    ChecklistProgressEditor &editor = fixture.editor;
    // For a goal the buttons change the total, not the count. Lowering 3 to 2 would leave a count
    // of 3 above the goal, so the count drops to 2 too and both arrive in one report.
    QTest::mouseClick(editor.decreaseButton(), Qt::LeftButton);
    EXPECT_EQ(fixture.reports, QStringList{u"change 2/2"_qs});
    // A goal of 2 is the lowest the button reaches, so the next click adds no report.
    EXPECT_FALSE(editor.decreaseButton()->isAvailable());
    QTest::mouseClick(editor.decreaseButton(), Qt::LeftButton);
    EXPECT_EQ(fixture.reports.size(), 1);
    EXPECT_EQ(editor.bar()->fraction(), 1);
    EXPECT_EQ(editor.caption()->text(), u"2 of 2 times"_qs);

    // 50 is the highest goal, so increasing ends here. The count stays at 2, which puts the bar at
    // 2 / 50 = 0.04.
    editor.setTotal(50);
    EXPECT_FALSE(editor.increaseButton()->isAvailable());
    EXPECT_EQ(editor.bar()->fraction(), 2.0 / 50);
}

TEST(ChecklistProgressEditorTest, PercentPresetsAndSliderReportOnlyNewValues)
{
    EditorFixture fixture({ChecklistProgressType::percent, 25, 100, false});
    ChecklistProgressEditor &editor = fixture.editor;
    EXPECT_TRUE(editor.presetButton(25)->isChecked());
    // This preset is already the shown value, so clicking it reports nothing and leaves it
    // checked.
    QTest::mouseClick(editor.presetButton(25), Qt::LeftButton);
    EXPECT_TRUE(fixture.reports.isEmpty());

    QTest::mouseClick(editor.presetButton(75), Qt::LeftButton);
    EXPECT_EQ(fixture.reports, QStringList{u"change 75/100"_qs});
    EXPECT_TRUE(editor.presetButton(75)->isChecked());
    EXPECT_FALSE(editor.presetButton(25)->isChecked());
    EXPECT_EQ(editor.slider()->value(), 75);

    // Dragging to the knob's own centre maps back to 75. A mismatch between the position-to-value
    // and value-to-position sums would show up here as a second report.
    editor.slider()->handleDrag(editor.slider()->knobCentreX());
    EXPECT_EQ(fixture.reports.size(), 1) << "the shown value again";

    // With a total of 0 there is no fraction to work out, and the slider has to settle at 0.
    EditorFixture empty({ChecklistProgressType::percent, 0, 0, false});
    EXPECT_EQ(empty.editor.slider()->value(), 0);
}

TEST(ChecklistProgressEditorTest, EscapeAndTheCloseButtonCloseWithoutAChange)
{
    EditorFixture fixture({ChecklistProgressType::goalCount, 1, 4, false});
    // The fixture's close callback just logs, so the editor is still there afterwards and its
    // close button can be tried too. Hence two close reports and no change.
    QTest::keyClick(&fixture.editor, Qt::Key_Escape);
    auto *header = fixture.editor.findChild<ChecklistControlHeader *>();
    ASSERT_TRUE(header);
    QTest::mouseClick(&header->closeButton(), Qt::LeftButton);
    EXPECT_EQ(fixture.reports, (QStringList{u"close"_qs, u"close"_qs}));
}

TEST(ChecklistControlHeaderTest, ALongTitleShrinksToItsFloorThenEndsInAnEllipsis)
{
    ChecklistControlHeader header(u"Goal"_qs, ChecklistGlyph::goalCount, Qt::magenta, {});
    header.resize(280, header.sizeHint().height());
    // A title that fits keeps the full 14 points and its whole text.
    EXPECT_EQ(header.fittedTitle(), (std::pair{14.0, u"Goal"_qs}));

    // Eight repeats of 11 characters make 88, too wide for the header even at the smallest size.
    ChecklistControlHeader wordy(QString(u"Long title "_qs).repeated(8), ChecklistGlyph::percent,
                                 Qt::magenta, {});
    wordy.resize(280, wordy.sizeHint().height());
    const auto [points, text] = wordy.fittedTitle();
    // The floor is 0.78 of the full size, 10.92 points. Shrinking comes first, and the text is cut
    // once that is not enough.
    EXPECT_EQ(points, 14 * 0.78);
    EXPECT_TRUE(text.endsWith(QChar(0x2026)));
    EXPECT_EQ(wordy.closeButton().size(), QSize(28, 28));
}
