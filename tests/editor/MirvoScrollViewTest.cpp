/*
 * Checks how the scroll view and its scroller colour, fade and hide the knob. Where time matters,
 * it moves only when the test advances the manual clock, so end times can be compared exactly.
 */
#include "editor/MirvoScrollView.h"
#include "editor/TintedKnobScroller.h"
#include "platform/time/ManualScheduler.h"

#include <gtest/gtest.h>

TEST(MirvoScrollViewTest, KnobTintComesFromTheNoteHex)
{
    struct Case
    {
        const char *hex;
        QColor expected;
    };
    const QColor grey = QColor::fromRgbF(0.5, 0.5, 0.5);
    // Six hex digits count with or without the leading #. Five or seven digits, or a letter beyond
    // F, fall back to grey.
    const QList<Case> cases{
        {"3366CC", QColor(0x33, 0x66, 0xCC)},
        {"#3366CC", QColor(0x33, 0x66, 0xCC)},
        {"3366C", grey},
        {"3366CCA", grey},
        {"33G6CC", grey},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hex);
        ManualScheduler scheduler;
        MirvoScrollView view(scheduler);
        view.applyKnobTint(QString::fromLatin1(c.hex), true, 1);
        EXPECT_EQ(view.knobTintColor().rgb(), c.expected.rgb());
    }
}

TEST(MirvoScrollViewTest, AnUntintedKnobIsTheStylesOwnAndKeepsTheLastTint)
{
    ManualScheduler scheduler;
    MirvoScrollView view(scheduler);
    view.applyKnobTint(QStringLiteral("3366CC"), true, 1);
    // With tinting off, FF0000 is not taken over: the knob turns neutral and the stored tint stays
    // 3366CC.
    view.applyKnobTint(QStringLiteral("FF0000"), false, 1);
    EXPECT_EQ(view.appliedKnobHex(), QString(MirvoScrollView::neutralKnob));
    EXPECT_TRUE(view.scroller()->useSystemRendering());
    EXPECT_EQ(view.knobTintColor().rgb(), QColor(0x33, 0x66, 0xCC).rgb());
}

TEST(MirvoScrollViewTest, KnobOpacityIsHalvedAndClamped)
{
    TintedKnobScroller scroller;
    scroller.setKnobColor(Qt::black);
    // 3 is clamped to 1 and then halved to 0.5; -1 is clamped to 0.
    scroller.setKnobOpacity(3);
    EXPECT_NEAR(scroller.knobFill().alphaF(), 0.5, 1e-3);
    scroller.setKnobOpacity(-1);
    EXPECT_EQ(scroller.knobFill().alpha(), 0);
    EXPECT_GE(scroller.sizeHint().width(), TintedKnobScroller::minimumWidth);
}

TEST(MirvoScrollViewTest, AShorterMuteNeverEndsALongerOne)
{
    ManualScheduler scheduler;
    MirvoScrollView view(scheduler);
    view.muteScrollersTransiently(0.8);
    const double longEnd = view.transientScrollerMuteUntil();
    scheduler.advanceSeconds(0.1);
    // This mute would end 0.1 + 0.4 = 0.5 seconds after the first one began, short of its 0.8, so
    // the end must not move.
    view.muteScrollersTransiently(0.4);
    EXPECT_EQ(view.transientScrollerMuteUntil(), longEnd);
    EXPECT_GE(view.scroller()->hiddenUntil(), longEnd);
}
