/*
 * Drives the scroll view and its tinted knob with a scheduler the test moves by hand, so fades and
 * mutes need no real waiting. A scroll by the user shows the knob, which fades after a delay; a
 * scroll by the program doesn't, and a mute or a live resize holds it back. A mute is an end time
 * that a shorter one can't bring forward. The timing tests share a fixture whose content is taller
 * than the view.
 */
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/TintedKnobScroller.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

TEST(MirvoScrollViewTest, KnobTintComesFromTheNoteHex)
{
    struct Case
    {
        const char *hex;
        QColor expected;
    };
    const QColor grey = QColor::fromRgbF(0.5, 0.5, 0.5);
    // The # is optional, but there must be exactly six hex digits: five, seven or a G among them
    // give the grey.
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
        // rgb() compares eight bits a channel. QColor keeps finer values, so == could tell two
        // equal-looking greys apart.
        EXPECT_EQ(view.knobTintColor().rgb(), c.expected.rgb());
    }
}

TEST(MirvoScrollViewTest, AnUntintedKnobIsTheStylesOwnAndKeepsTheLastTint)
{
    ManualScheduler scheduler;
    MirvoScrollView view(scheduler);
    view.applyKnobTint(QStringLiteral("3366CC"), true, 1);
    // With tinting off the new hex isn't taken over: the tint colour stays 3366CC while the
    // applied hex is the neutral one.
    view.applyKnobTint(QStringLiteral("FF0000"), false, 1);
    EXPECT_EQ(view.appliedKnobHex(), QString(MirvoScrollView::neutralKnob));
    EXPECT_TRUE(view.scroller()->useSystemRendering());
    EXPECT_EQ(view.knobTintColor().rgb(), QColor(0x33, 0x66, 0xCC).rgb());
}

TEST(MirvoScrollViewTest, KnobOpacityIsHalvedAndClamped)
{
    TintedKnobScroller scroller;
    scroller.setKnobColor(Qt::black);
    // 3 is clamped to 1 and halved to 0.5; -1 below is clamped to 0.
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
    // This mute would end at 0.1 + 0.4 = 0.5 s, before the first one's 0.8 s, so the end must not
    // move.
    view.muteScrollersTransiently(0.4);
    EXPECT_EQ(view.transientScrollerMuteUntil(), longEnd);
    EXPECT_GE(view.scroller()->hiddenUntil(), longEnd);
}

namespace {

// A scroll view over a tall widget, so the scroller has somewhere to go.
struct MirvoScrollViewTestTall
{
    // Declared before the view, which is built with it, so that the view is destroyed first.
    ManualScheduler scheduler;
    MirvoScrollView view{scheduler};
    MirvoScrollViewTestTall()
    {
        auto *content = new QWidget;
        content->setMinimumHeight(2000);
        view.setWidget(content);
        view.resize(200, 200);
        view.show();
        // Lets the layout run, so that the scroll bar has its range before a test scrolls.
        QCoreApplication::processEvents();
    }
    // triggerAction() emits actionTriggered, as a key or a click on the bar does; setValue()
    // doesn't, and that separates a user's scroll from the program's.
    void scrollByUser() { view.scroller()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }
};

} // namespace

TEST(MirvoScrollViewTest, ALiveScrollShowsTheKnobUntilItsQuickFade)
{
    MirvoScrollViewTestTall tall;
    TintedKnobScroller &knob = *tall.view.scroller();
    EXPECT_FALSE(knob.isPresented());
    tall.view.verticalScrollBar()->setValue(300);
    EXPECT_FALSE(knob.isPresented()) << "a scroll made by the program shows nothing";

    tall.scrollByUser();
    EXPECT_TRUE(knob.isPresented());
    tall.scheduler.advanceSeconds(0.34);
    EXPECT_EQ(knob.presentationAlpha(), 1);
    // The fade runs 0.18 s from its start at 0.35 s.
    tall.scheduler.advanceSeconds(0.10);
    // At 0.44 s the fade is half done, 0.09 of its 0.18 s. The next advance, to 0.54 s, passes its
    // end at 0.53 s.
    EXPECT_GT(knob.presentationAlpha(), 0);
    EXPECT_LT(knob.presentationAlpha(), 1);
    tall.scheduler.advanceSeconds(0.10);
    EXPECT_EQ(knob.presentationAlpha(), 0);
    EXPECT_FALSE(knob.isPresented());

    // The end of a scroll fades sooner.
    tall.scrollByUser();
    tall.view.handleLiveScrollEnd();
    // A 0.2 s wait, the 0.18 s fade and a little over. With the usual 0.35 s wait the knob would
    // still be fading at 0.40 s.
    tall.scheduler.advanceSeconds(0.2 + 0.18 + 0.02);
    EXPECT_EQ(knob.presentationAlpha(), 0);
}

TEST(MirvoScrollViewTest, ALiveScrollDuringAMuteShowsNothingAndStaysClearAfterIt)
{
    MirvoScrollViewTestTall tall;
    TintedKnobScroller &knob = *tall.view.scroller();
    tall.view.muteScrollersTransiently(0.4);
    tall.scrollByUser();
    EXPECT_FALSE(knob.isPresented());
    tall.scheduler.advanceSeconds(0.5);
    EXPECT_FALSE(knob.isPresented()) << "the end of a mute shows nothing by itself";
    tall.scrollByUser();
    EXPECT_TRUE(knob.isPresented());
}

TEST(MirvoScrollViewTest, ALiveResizeHidesTheScrollerAndEndsWithTheTextAtItsStart)
{
    MirvoScrollViewTestTall tall;
    TintedKnobScroller &knob = *tall.view.scroller();
    tall.scrollByUser();
    ASSERT_TRUE(knob.isPresented());

    tall.view.viewWillStartLiveResize();
    EXPECT_TRUE(tall.view.liveResizeSuppressesScroller());
    // The clock hasn't moved, so the knob went at once and not by a fade.
    EXPECT_FALSE(knob.isPresented());
    tall.scrollByUser();
    EXPECT_FALSE(knob.isPresented()) << "scrolling during a resize shows nothing";

    tall.view.viewDidEndLiveResize();
    EXPECT_FALSE(tall.view.liveResizeSuppressesScroller());
    EXPECT_EQ(tall.view.verticalScrollBar()->value(), 0);
    // A layout pass scrolls again; the follow-ups put the text back and extend the mute.
    tall.view.verticalScrollBar()->setValue(500);
    tall.scheduler.advanceSeconds(0.15);
    EXPECT_EQ(tall.view.verticalScrollBar()->value(), 0);
    // This is 0.94 s after the resize and the knob is still muted; at 0.96 s it isn't. That fits a
    // last follow-up at 0.15 s and a mute that ends at 0.95 s.
    tall.scheduler.advanceSeconds(0.8 - 0.01);
    tall.scrollByUser();
    EXPECT_FALSE(knob.isPresented()) << "muted 0.8 s from the last follow-up";
    tall.scheduler.advanceSeconds(0.02);
    tall.scrollByUser();
    EXPECT_TRUE(knob.isPresented());
}
