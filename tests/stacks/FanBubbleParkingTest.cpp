#include "StacksFixture.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "stacks/StackController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/SpringServices.h"

// The window manager's own fan bubble with the real controller: shown while the Spring is off,
// parked behind the edge pills while it is on.
class FanBubbleParkingTest : public StacksFixture
{
protected:
    void SetUp() override
    {
        StacksFixture::SetUp();
        AccessibilitySettings::setReduceMotion(false);
    }

    void setPreferences(const std::function<void(AppPreferences &)> &change)
    {
        AppPreferences preferences = store->preferences();
        change(preferences);
        store->setPreferences(preferences);
    }

    // Past the last frame of the window manager's fade.
    void letTheFadesEnd() { scheduler.advanceSeconds(FanBubbleHost::fanBubbleFadeSeconds + 0.1); }
};

// The window manager fades a bubble it shows in; parking it right after must not leave that
// fade raising a bubble that now lets every click through.
TEST_F(FanBubbleParkingTest, AParkedBubbleStaysHiddenAfterTheShowingFadeItReplaced)
{
    screens.pointer = Point(720, 450);
    startStacks();
    setPreferences([](AppPreferences &p) {
        p.alwaysShowFanBubble = true;
        p.springEnabled = true;
    });
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    FanBubblePanel *panel = desktop->room<FanBubbleHost>().fanBubblePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(springServices().isFanParkedForReveal());

    letTheFadesEnd();
    EXPECT_EQ(panel->alpha(), 0);
    EXPECT_TRUE(panel->ignoresMouseEvents());

    // Turned off again, the bubble comes back whole and takes clicks.
    setPreferences([](AppPreferences &p) { p.springEnabled = false; });
    controller().springReveal().disableFanReveal();
    letTheFadesEnd();
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_FALSE(panel->ignoresMouseEvents());
}
