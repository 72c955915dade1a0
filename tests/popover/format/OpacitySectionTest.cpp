/*
 * Drives the opacity sliders through clicks, jumps, drags, hiding and destruction, and reads the
 * outcome from the list of calls the fake host records. A press suspends the animated images and a
 * move fills the live preview; the end of the drag commits one value, clears the preview and lifts
 * the suspension. The preview and the suspension counts are shared by the whole process, so a test
 * that left a drag open would disturb the ones after it.
 */
#include "SliderPresses.h"
#include "actions/FakePopoverHost.h"
#include "model/appearance/NoteLivePreviewState.h"
#include "objects/media/images/GIFAnimator.h"
#include "objects/media/images/SliderGIFPauses.h"
#include "popover/format/DoubleSlider.h"
#include "popover/format/OpacitySection.h"
#include "popover/format/OpacitySliderRow.h"
#include "widgets/layout/CollapsibleRow.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyleOptionSlider>
#include <gtest/gtest.h>

namespace {

NoteRecord noteWith(double opacity, double textOpacity, bool linked)
{
    NoteRecord record;
    record.id = QUuid::createUuid();
    record.opacity = opacity;
    record.textOpacity = textOpacity;
    record.isTextOpacityLinked = linked;
    return record;
}

QPoint handleCentre(DoubleSlider &slider)
{
    // The style decides where the knob is drawn, so the test asks it for the handle's rectangle
    // instead of computing one. The option must carry the slider's range and current position, or
    // the rectangle would belong to another value.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    return slider.style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
        .center();
}

struct OpacityFixture
{
    // The section is built from the host and from the id of the record just moved into it. The
    // host is therefore declared first: members are constructed in that order and destroyed in
    // reverse, so the section's host outlives it.
    explicit OpacityFixture(NoteRecord record) : host(std::move(record)), section(host, host.record.id)
    {
        section.resize(360, 120);
        section.refresh(host.snapshot());
        section.show();
    }

    FakePopoverHost host;
    OpacitySection section;
};

} // namespace

TEST(OpacitySectionTest, PercentagesAndLabelsFollowTheRecord)
{
    OpacityFixture f(noteWith(0.5, 0.125, false));
    EXPECT_EQ(f.section.noteRow()->percentLabel()->text(), QStringLiteral("50%"));
    // 0.125 is exact in binary, so the percentage is exactly 12.5. Rounding halves to even would
    // give 12.
    EXPECT_EQ(f.section.textRow()->percentLabel()->text(), QStringLiteral("13%"))
        << "halves away from zero";
    EXPECT_TRUE(f.section.textRowHolder()->isExpanded());
    EXPECT_EQ(f.section.noteRow()->slider()->accessibleName(), QStringLiteral("Note opacity"));

    // The record is changed behind the section's back; the row collapses and the name changes once
    // a new snapshot is passed to refresh.
    f.host.record.isTextOpacityLinked = true;
    f.section.refresh(f.host.snapshot());
    EXPECT_FALSE(f.section.textRowHolder()->isExpanded()) << "linked: no text row";
    EXPECT_EQ(f.section.noteRow()->slider()->accessibleName(),
              QStringLiteral("Note and text opacity"));
}

TEST(OpacitySectionTest, AClickWithoutMovementCommitsTheStoredValue)
{
    OpacityFixture f(noteWith(0.8, 0.8, true));
    DoubleSlider &slider = *f.section.noteRow()->slider();
    // The point is taken before the press, and press and release share it, so the knob has no
    // reason to move and the stored 0.8 must come back unrounded.
    const QPoint knob = handleCentre(slider);
    QTest::mousePress(&slider, Qt::LeftButton, {}, knob);
    EXPECT_EQ(sliderGIFSuspensions(), 1) << "images hold still from the press";
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, knob);
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("note opacity 0.8")});
    EXPECT_EQ(sliderGIFSuspensions(), 0);
}

TEST(OpacitySectionTest, APressThatJumpsTheKnobCommitsWhereItLanded)
{
    OpacityFixture f(noteWith(0.8, 0.8, false));
    DoubleSlider &slider = *f.section.noteRow()->slider();
    const Qt::MouseButton jump = jumpingButton(slider);
    if (jump == Qt::NoButton)
        GTEST_SKIP() << "no press jumps the knob in this style";
    // An eighth of the width is near the low end of a range from 0.5 to 1, at roughly 0.56, so a
    // jump from 0.8 lands well under 0.7.
    const QPoint spot(slider.width() / 8, slider.height() / 2);
    QTest::mousePress(&slider, jump, {}, spot);
    // Read between press and release: the commit is compared with what the press alone produced,
    // wherever this style puts the knob.
    const double landed = slider.doubleValue();
    ASSERT_LT(landed, 0.7);
    QTest::mouseRelease(&slider, jump, {}, spot);
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("note opacity %1").arg(landed)})
        << "once, and not back to the stored value";
    EXPECT_EQ(sliderGIFSuspensions(), 0);
}

TEST(OpacitySectionTest, ADragPreviewsBothLinkedValuesAndCommitsOnceAtTheEnd)
{
    OpacityFixture f(noteWith(0.8, 0.8, true));
    DoubleSlider &slider = *f.section.noteRow()->slider();
    // setSliderDown emits the slider's pressed and released signals, so a drag can be played
    // without mouse events. Positions map evenly onto 0.5 to 1: half of the maximum is 0.5 + 0.5 *
    // 0.5 = 0.75, and a fifth is 0.5 + 0.5 * 0.2 = 0.6.
    slider.setSliderDown(true);
    slider.setSliderPosition(slider.maximum() / 2); // 0.75
    slider.setSliderPosition(slider.maximum() / 5); // 0.6
    NoteLivePreviewState &preview = NoteLivePreviewState::shared();
    EXPECT_EQ(preview.noteID(), f.host.record.id);
    // The fallback 0 lies outside the slider's range, so an absent preview value fails the
    // comparison instead of passing by chance.
    EXPECT_DOUBLE_EQ(preview.opacity().value_or(0), 0.6);
    EXPECT_DOUBLE_EQ(preview.textOpacity().value_or(0), 0.6) << "linked";
    EXPECT_EQ(f.section.noteRow()->percentLabel()->text(), QStringLiteral("60%"));
    EXPECT_TRUE(f.host.calls.isEmpty()) << "nothing stored while the knob moves";
    slider.setSliderDown(false);
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("note opacity 0.6")});
    EXPECT_EQ(preview.noteID(), std::nullopt) << "the preview ends after the commit";
}

TEST(OpacitySectionTest, ClosingMidDragCommitsTheValueReachedAndResumesImages)
{
    OpacityFixture f(noteWith(0.8, 0.4, false));
    DoubleSlider &slider = *f.section.textRow()->slider();
    slider.setSliderDown(true);
    slider.setSliderPosition(slider.maximum());
    // With the link off, a drag of the text slider leaves the note's own opacity out of the
    // preview.
    EXPECT_EQ(NoteLivePreviewState::shared().opacity(), std::nullopt) << "the text only";
    // Hiding comes while the slider is still down, so no release signal has ended the drag; the
    // section has to finish it by itself.
    f.section.hide();
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("text opacity 1")});
    EXPECT_EQ(sliderGIFSuspensions(), 0);
    EXPECT_EQ(NoteLivePreviewState::shared().noteID(), std::nullopt);
}

TEST(OpacitySectionTest, DestroyingTheSectionMidDragCommitsOnceAndResumesImages)
{
    FakePopoverHost host(noteWith(0.8, 0.8, true));
    // The section is held by pointer so that it can die before the host. After the reset the
    // slider reference dangles, and the checks read the host and the shared state instead.
    auto section = std::make_unique<OpacitySection>(host, host.record.id);
    section->refresh(host.snapshot());
    section->show();
    DoubleSlider &slider = *section->noteRow()->slider();
    slider.setSliderDown(true);
    slider.setSliderPosition(0);
    section.reset();
    // Position 0 is the low end, 0.5. The list must hold exactly one entry, so tearing down a
    // visible section may not commit a second time.
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("note opacity 0.5")});
    EXPECT_EQ(sliderGIFSuspensions(), 0);
    EXPECT_EQ(NoteLivePreviewState::shared().noteID(), std::nullopt);
}

TEST(OpacitySectionTest, OverlappingDragsResumeImagesOnlyWhenBothHaveEnded)
{
    OpacityFixture first(noteWith(0.8, 0.4, false));
    OpacityFixture second(noteWith(0.7, 0.4, false));
    DoubleSlider &one = *first.section.noteRow()->slider();
    DoubleSlider &other = *second.section.textRow()->slider();
    one.setSliderDown(true);
    other.setSliderDown(true);
    // Two drags count as two suspensions among the sliders but as a single one for the animator,
    // which is released when the slider count returns to zero.
    EXPECT_EQ(sliderGIFSuspensions(), 2);
    EXPECT_EQ(GIFAnimator::suspensionCount(), 1);
    one.setSliderDown(false);
    EXPECT_EQ(GIFAnimator::suspensionCount(), 1) << "the other drag still holds them";
    other.setSliderDown(false);
    EXPECT_EQ(GIFAnimator::suspensionCount(), 0);
    // The count must stop at zero. At -1 the next suspension would merely bring it back to 0.
    resumeGIFAnimations();
    EXPECT_EQ(sliderGIFSuspensions(), 0) << "a resume without a suspension";
}

TEST(OpacitySectionTest, TheLinkBoxAsksTheManagerAndShowsTheRecordItGetsBack)
{
    OpacityFixture f(noteWith(0.8, 0.4, false));
    // A click flips the check box by itself, while the fake host records the request and leaves
    // its record unlinked. The refresh must put the box back to what the record says.
    f.section.linkBox()->click();
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("link 1")});
    f.section.refresh(f.host.snapshot());
    EXPECT_FALSE(f.section.linkBox()->isChecked()) << "the record still says unlinked";
}
