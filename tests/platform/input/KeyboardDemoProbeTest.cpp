/*
 * Follows the key left of 1 from a keymap to the sentence shown in onboarding: the probe reads the
 * key's text and the keyboard's shape, keyLabelFrom turns the text into a label, and bodyText puts
 * the label into the peek step. A second case covers having no keymap at all.
 */
#include "model/onboarding/OnboardingStep.h"
#include "model/preferences/JotOpeners.h"
#include "platform/input/KeyboardDemoProbe.h"
#include "platform/input/LatinKeymap.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The peek step's sentence on the PC keyboards of a few layouts: the key left of 1 named as
// its cap shows it, a dead key by its accent, and always above Tab.
TEST(KeyboardDemoProbe, NamesThePeekKeyAsItsCapShowsIt)
{
    struct Case
    {
        const char *layout;
        QString label;
        bool isISO;
    };
    // The model is pc105 in each case and only the layout changes, so isISO is expected to be true
    // for "us" as well.
    for (const Case &c : {Case{"us", u"`"_s, true}, Case{"gb", u"`"_s, true},
                          Case{"de", u"^"_s, true}, Case{"fr", u"²"_s, true},
                          Case{"ch", u"§"_s, true}}) {
        const QString name = QString::fromLatin1(c.layout);
        const std::unique_ptr<LatinKeymap> keymap =
            LatinKeymap::fromNames({u"evdev"_s, u"pc105"_s, name, {}, {}});
        ASSERT_NE(keymap, nullptr) << c.layout;
        // The list handed over has a second layout, and layoutName must be its first entry:
        // "de,ru" gives "de".
        const KeyboardDemoProbe probe = KeyboardDemoProbe::of(keymap.get(), name + u",ru");
        EXPECT_EQ(probe.layoutName, name);
        EXPECT_EQ(probe.isISO, c.isISO) << c.layout;
        KeyboardDemoLayout keyboard;
        keyboard.keyLabel = OnboardingSteps::keyLabelFrom(probe.graveKeyText);
        keyboard.isISO = probe.isISO;
        EXPECT_EQ(OnboardingSteps::bodyText(OnboardingStep::Peek, keyboard, {}),
                  u"Press Alt and the "_s + c.label +
                      u" key (located above Tab) to peek a note in or out from any app."_s)
            << c.layout;
    }
}

TEST(KeyboardDemoProbe, WithoutAKeymapTheKeyIsTheGraveAccent)
{
    // With neither keymap nor layout names the probe leaves its optionals empty, and keyLabelFrom
    // supplies the fallback label.
    const KeyboardDemoProbe probe = KeyboardDemoProbe::of(nullptr, std::nullopt);
    EXPECT_FALSE(probe.graveKeyText);
    EXPECT_FALSE(probe.isISO);
    EXPECT_FALSE(probe.layoutName);
    EXPECT_EQ(OnboardingSteps::keyLabelFrom(probe.graveKeyText), u"`"_s);
}

} // namespace
