#pragma once

#include "BubblesFixture.h"
#include "platform/desktop/VirtualDesktops.h"
#include "widgets/fan/FanBubblePanel.h"

#include <QtCore/QPointer>
#include <functional>
#include <memory>

// Stacks on the real controller under a window manager whose fan bubble is a panel made here,
// so that the controller's fan bubble services and reveal pills work on a bubble the test
// places. The Spring preference is off unless a test turns it on.
class StackFanBubbleFixture : public BubblesFixture
{
protected:
    class FanBubbleOwningManager final : public NoteWindowManager
    {
    public:
        using NoteWindowManager::NoteWindowManager;
        FanBubblePanel *fanBubblePanel() const override { return panel; }
        QPointer<FanBubblePanel> panel;
    };

    void TearDown() override
    {
        delete fan.data();
        BubblesFixture::TearDown();
    }

    // The manager started with its fan bubble shown at `origin`; `adjust` changes the
    // preferences first.
    FanBubblePanel &startWithFanBubble(Point origin,
                                       const std::function<void(AppPreferences &)> &adjust = {})
    {
        NoteWindowManager::Shell shell;
        adjustShell = [&shell](NoteWindowManager::Shell &made) {
            made.makeStackController = [](NoteWindowManager &windows) {
                return std::make_unique<StackController>(windows);
            };
            shell = made;
        };
        startManager(false);
        manager.reset();
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = false;
        if (adjust)
            adjust(preferences);
        store->setPreferences(preferences);

        auto made = std::make_unique<FanBubbleOwningManager>(*store, scheduler, defaults, shell);
        fan = new FanBubblePanel({}, {}, scheduler, VirtualDesktops::system());
        made->panel = fan;
        manager = std::move(made);
        manager->start();
        fan->setOrigin(origin);
        fan->orderFront();
        return *fan;
    }

    QPointer<FanBubblePanel> fan;
};
