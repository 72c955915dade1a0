#pragma once

#include "StackFanBubbleFixture.h"
#include "model/stacks/SpringDockLayout.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/input/PointerButtons.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>

// A Spring switched on and formed on the real controller around a shown anchor of its own at
// (16, 16), unfolded, with note bubbles registered as a collapse leaves them. Motion is reduced
// unless a test turns it on; what the controller announces and the button it reads are the
// test's.
class SpringDockingFixture : public StackFanBubbleFixture
{
protected:
    class HeldButton final : public PointerButtons
    {
    public:
        bool held = false;
        bool primaryButtonPressed() const override { return held; }
    };

    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        launchWithFanBubble([](AppPreferences &preferences) { preferences.springEnabled = true; });
        setFlightsReduceMotion([this] { return reduceMotion; });
        controller().springDock().springShakeButtons = &button;
        QObject::connect(&controller(), &StackController::announced, desktop.get(),
                         [this](const QString &text) { announced.append(text); });
        anchor = new FanBubblePanel({}, {}, scheduler, VirtualDesktops::system());
        anchor->setOrigin({16, 16});
        anchor->setAlpha(1);
        anchor->orderFront();
        spring().panel = anchor;
    }

    void TearDown() override
    {
        BubbleTooltipController::shared().hide();
        delete anchor.data();
        StackFanBubbleFixture::TearDown();
    }

    SpringController &spring() { return controller().springState(); }

    // A note bubble standing apart from the column, shown.

    // Slot `index` of the column, which stands one step of 64.2 points above the anchor.
    static Point dockSlot(int index) { return {16, 16 + 64.2 * (index + 1)}; }

    SpringDockLayout springLayout()
    {
        return controller().stackBubbles().springDockLayout(
            controller().springDock().springScreen(), {}, true);
    }

    bool reduceMotion = true;
    HeldButton button;
    QStringList announced;
    QPointer<FanBubblePanel> anchor;
};
