/*
 * Covers the onboarding steps as data: their raw values, texts, animation names and sizes, callout
 * sizes and order in the tour. Raw integers serve as indexes throughout, so reordering the step
 * enum changes what several of these tests see. The step order takes a flag that hides some steps,
 * and the counter numbers only those still shown. The Jot text is built from preferences by way of
 * the openers derived from them.
 */
#include "model/onboarding/CalloutSizeRule.h"
#include "model/onboarding/OnboardingStep.h"
#include "model/onboarding/TourStepOrder.h"
#include "model/preferences/AppPreferences.h"
#include "model/preferences/JotOpeners.h"

#include <gtest/gtest.h>

TEST(OnboardingStepTest, RawValuesOutsideTheStepsBuildNone)
{
    EXPECT_FALSE(OnboardingSteps::fromRaw(16));
    EXPECT_FALSE(OnboardingSteps::fromRaw(-1));
    // A raw value past the end is shown as Done, although strict conversion with fromRaw gives
    // nothing for it.
    EXPECT_EQ(OnboardingSteps::shownAt(16), OnboardingStep::Done);
    const auto all = OnboardingSteps::all();
    // The list has to be in raw value order, since each position must equal the value stored
    // there.
    for (int raw = 0; raw < OnboardingSteps::count; ++raw)
        EXPECT_EQ(int(all[raw]), raw);
    // The Fan step has a text for each lesson phase, and the general lookup gives the one for the
    // overview phase.
    EXPECT_EQ(OnboardingSteps::bodyText(OnboardingStep::FanMode, {}, {}),
              OnboardingSteps::bodyText(OnboardingFanLessonPhase::Overview));
}

TEST(OnboardingStepTest, NoteCentredStepsAreTheFirstEightButJot)
{
    for (const OnboardingStep step : OnboardingSteps::all())
        EXPECT_EQ(OnboardingSteps::isNoteCentred(step),
                  int(step) <= 7 && step != OnboardingStep::Jot)
            << int(step);
}

TEST(OnboardingStepTest, PeekTextAndAnimationFollowTheKeyboard)
{
    // This predicate replaces the resource lookup and reports that only the German variant exists.
    const auto hasGerman = [](const QString &name) { return name == u"PeekKeyboardDemo-de"; };
    // With the first argument false the language is ignored, even though a German variant is
    // available.
    EXPECT_EQ(OnboardingSteps::peekKeyboardDemoName(false, QStringLiteral("de"), hasGerman),
              u"PeekKeyboardDemo");
    EXPECT_EQ(OnboardingSteps::peekKeyboardDemoName(true, QStringLiteral("de"), hasGerman),
              u"PeekKeyboardDemo-de");
    // No French variant exists, so the generic ISO animation is used, as it is when the language
    // is unknown.
    EXPECT_EQ(OnboardingSteps::peekKeyboardDemoName(true, QStringLiteral("fr"), hasGerman),
              u"PeekKeyboardDemo-ISO");
    EXPECT_EQ(OnboardingSteps::peekKeyboardDemoName(true, std::nullopt, hasGerman),
              u"PeekKeyboardDemo-ISO");

    EXPECT_EQ(OnboardingSteps::keyLabelFrom(QStringLiteral("<")), u"<");
    // A missing, empty or blank label falls back to the backtick. So does an e followed by a
    // combining accent, which is two UTF-16 units rather than one.
    for (const std::optional<QString> &typed :
         {std::optional<QString>(), std::optional<QString>(QString()),
          std::optional<QString>(QStringLiteral(" ")), std::optional<QString>(QStringLiteral("\t")),
          std::optional<QString>(QStringLiteral("e\u0301"))})
        EXPECT_EQ(OnboardingSteps::keyLabelFrom(typed), u"`");
    EXPECT_TRUE(OnboardingSteps::peekBodyText(QStringLiteral("<"))
                    .contains(u"the < key (located above Tab)"));
}

TEST(OnboardingStepTest, AnimationsFitWithinTheirBox)
{
    struct Case
    {
        std::optional<Size> pixels;
        double limit;
        Size shown;
    };
    // The box is 524 wide and as tall as the limit, and the smaller scale wins. For 1048 × 500
    // that is min(524/1048, 300/500) = 0.5, giving 524 × 250; for 640 × 480 the height decides,
    // 300/480, giving 400 × 300. Unknown pixels get 524 × 250.
    for (const Case &c : {Case{Size{1048, 500}, 300, {524, 250}},
                          Case{Size{640, 480}, 300, {400, 300}},
                          Case{Size{600, 600}, 260, {260, 260}},
                          Case{std::nullopt, 300, {524, 250}}})
        EXPECT_EQ(OnboardingSteps::demoDisplaySize(c.pixels, c.limit), c.shown);
}

TEST(OnboardingStepTest, CalloutSizes)
{
    // Heights round up to whole points, so 168.2 becomes 169, and 168 is the minimum.
    EXPECT_EQ(CalloutSizeRule::plain(168.2), (Size{326, 169}));
    EXPECT_EQ(CalloutSizeRule::plain(120), (Size{326, 168}));
    EXPECT_EQ(CalloutSizeRule::withDemo({200, 120}, 40.5).width, 304);
    // The demo's 120, the text's 40.5 rounded up to 41, and a fixed 168 add up to 329.
    EXPECT_EQ(CalloutSizeRule::withDemo({200, 120}, 40.5).height, 120 + 41 + 168);
}

TEST(TourStepOrderTest, HiddenStepsAndTheCounter)
{
    // The flag decides whether two of the steps are part of the tour.
    EXPECT_EQ(TourStepOrder::stepCount(true), 13);
    EXPECT_EQ(TourStepOrder::stepCount(false), 11);
    // With the flag false, SpringBubbles is skipped on the way forward, and going back from
    // FanMode passes over it as well.
    EXPECT_EQ(TourStepOrder::nextIndex(int(OnboardingStep::InsertObjects), false),
              int(OnboardingStep::FanMode));
    EXPECT_EQ(TourStepOrder::nextIndex(int(OnboardingStep::InsertObjects), true),
              int(OnboardingStep::SpringBubbles));
    EXPECT_EQ(TourStepOrder::nextIndex(int(OnboardingStep::Peek), true),
              int(OnboardingStep::RightClickNote));
    EXPECT_EQ(TourStepOrder::nextIndex(int(OnboardingStep::DefaultStyle), true),
              int(OnboardingStep::Done));
    // Done has no successor and index 0 has no predecessor, so both ends return an empty result.
    EXPECT_FALSE(TourStepOrder::nextIndex(int(OnboardingStep::Done), true));
    EXPECT_EQ(TourStepOrder::previousVisibleIndex(int(OnboardingStep::FanMode), false),
              int(OnboardingStep::InsertObjects));
    EXPECT_FALSE(TourStepOrder::previousVisibleIndex(0, true));
    EXPECT_EQ(TourStepOrder::stepNumber(int(OnboardingStep::FanMode), false), 6);
    // Step numbers start at zero, so the last of 13 is 12 and the last of 11 is 10.
    EXPECT_EQ(TourStepOrder::stepNumber(int(OnboardingStep::Done), true), 12);
    EXPECT_EQ(TourStepOrder::stepNumber(int(OnboardingStep::Done), false), 10);
}

TEST(OnboardingStepTest, TheJotStepNamesTheKeysThatOpenTheBarNow)
{
    using Tap = JotDoubleTapModifier;
    struct Case
    {
        bool keys;
        Tap jotTap;
        Tap fanTap;
        const char *text;
    };
    const Case cases[] = {
        // The defaults: the fan keeps the Alt both ask for.
        {true, Tap::Option, Tap::Option,
         "Press Ctrl+J to jot down a thought without opening a note. Press Return to jot it down."},
        {true, Tap::Control, Tap::Option,
         "Double-tap Meta or press Ctrl+J to jot down a thought without opening a note. Press "
         "Return to jot it down."},
        {false, Tap::Shift, Tap::Option,
         "Double-tap Shift to jot down a thought without opening a note. Press Return to jot it "
         "down."},
        {false, Tap::Off, Tap::Option, "No keys open the jot bar now."},
    };
    for (const Case &c : cases) {
        // Fresh preferences for each case keep an emptied shortcut from leaking into the next one.
        // Cases with keys rely on the default shortcut, Ctrl+J.
        AppPreferences preferences;
        if (!c.keys)
            preferences.jotShortcut = CapturedShortcut::empty();
        preferences.jotDoubleTapModifier = c.jotTap;
        preferences.fanDoubleTapModifier = c.fanTap;
        EXPECT_EQ(OnboardingSteps::bodyText(OnboardingStep::Jot, {}, JotOpeners::of(preferences)),
                  QString::fromUtf8(c.text));
    }
}
