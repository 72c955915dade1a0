#pragma once

#include "BubblesFixture.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/fan/FanBubbleHost.h"

#include <QtCore/QPointer>
#include <functional>

// Stacks on the real controller with the window manager's own fan bubble: "Always Show Bubble"
// on, the Spring off unless a test turns it on, the launch run until the bubble has faded in.
// The origins the manager stores are noted as they change.
class StackFanBubbleFixture : public BubblesFixture
{
protected:
    // The manager launched with its fan bubble, then moved to `origin`; `adjust` changes the
    // preferences the launch reads.
    FanBubblePanel &startWithFanBubble(Point origin,
                                       const std::function<void(AppPreferences &)> &adjust = {})
    {
        FanBubblePanel &panel = launchWithFanBubble(adjust);
        panel.setOrigin(origin);
        return panel;
    }

    FanBubblePanel &launchWithFanBubble(const std::function<void(AppPreferences &)> &adjust = {})
    {
        startStacks();
        AppPreferences preferences = store->preferences();
        preferences.alwaysShowFanBubble = true;
        preferences.springEnabled = false;
        if (adjust)
            adjust(preferences);
        store->setPreferences(preferences);
        lastOrigin = originIn(preferences);
        QObject::connect(store.get(), &NoteStore::preferencesChanged, desktop.get(),
                         [this](const AppPreferences &changed) { noteStoredOrigin(changed); });

        bool launched = false;
        const QMetaObject::Connection launch =
            desktop->onLaunchFinished([&launched] { launched = true; });
        for (int turn = 0; turn < 50 && !launched; ++turn)
            scheduler.advanceSeconds(0.1);
        QObject::disconnect(launch);
        EXPECT_TRUE(launched);
        scheduler.advanceSeconds(FanBubbleHost::fanBubbleFadeSeconds);
        fan = desktop->room<FanBubbleHost>().fanBubblePanel();
        EXPECT_TRUE(fan);
        return *fan;
    }

    // The bubble the manager shows now, made again if a test's change took it down.
    void showFanBubble()
    {
        desktop->room<FanBubbleHost>().updateFanBubble(true);
        fan = desktop->room<FanBubbleHost>().fanBubblePanel();
    }

    QPointer<FanBubblePanel> fan;
    // Each origin the preferences came to hold, in order: a pair stored in two changes shows
    // as two.
    QList<std::optional<Point>> storedOrigins;

private:
    static std::optional<Point> originIn(const AppPreferences &preferences)
    {
        if (!preferences.fanBubbleOriginX && !preferences.fanBubbleOriginY)
            return std::nullopt;
        return Point{preferences.fanBubbleOriginX.value_or(qQNaN()),
                     preferences.fanBubbleOriginY.value_or(qQNaN())};
    }

    void noteStoredOrigin(const AppPreferences &changed)
    {
        const std::optional<Point> origin = originIn(changed);
        if (origin != lastOrigin)
            storedOrigins.append(origin);
        lastOrigin = origin;
    }

    std::optional<Point> lastOrigin;
};
