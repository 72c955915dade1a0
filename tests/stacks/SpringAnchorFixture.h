#pragma once

#include "StackFanBubbleFixture.h"
#include "model/stacks/SpringMemberRef.h"
#include "stacks/StackController.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtCore/QCoreApplication>

// The window manager's own fan bubble with the Spring switched on, note bubbles to form a Spring
// of, and the controller's announcements noted. Reduce Motion is off unless a test turns it on.
class SpringAnchorFixture : public StackFanBubbleFixture
{
protected:
    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        launchWithFanBubble();
        setPreference([](AppPreferences &preferences) { preferences.springEnabled = true; });
        setFlightsReduceMotion([this] { return reduceMotion; });
        QObject::connect(&controller(), &StackController::announced, desktop.get(),
                         [this](const QString &text) { announcements.append(text); });
    }

    void TearDown() override
    {
        BubbleTooltipController::shared().hide();
        StackFanBubbleFixture::TearDown();
    }

    void setPreference(const std::function<void(AppPreferences &)> &change)
    {
        AppPreferences preferences = store->preferences();
        change(preferences);
        store->setPreferences(preferences);
    }

    SpringController &spring() { return controller().springState(); }

    // A note bubble shown at `at`.

    // A Spring of the members formed at once and shown at `origin`.
    FanBubblePanel &formSpring(const QList<SpringMemberRef> &members, Point origin = {9, 9})
    {
        spring().setMembers(members);
        controller().springDock().formSpring(false, true, origin);
        EXPECT_TRUE(spring().panel);
        return *spring().panel;
    }

    // The anchor goes as dissolving takes it, without anything else dissolving does.
    void takeDownSpring()
    {
        delete spring().panel.data();
        for (const QPointer<FanBubblePanel> &mirror : std::as_const(spring().mirrorPanels))
            delete mirror.data();
        spring().mirrorPanels.clear();
    }

    QList<FanBubblePanel *> mirrors()
    {
        QList<FanBubblePanel *> shown;
        for (const QPointer<FanBubblePanel> &mirror : std::as_const(spring().mirrorPanels))
            shown.append(mirror.data());
        return shown;
    }

    // Taken-down mirrors go once the event loop has run.
    static void letDeferredDeletesRun()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool reduceMotion = false;
    QStringList announcements;
};
