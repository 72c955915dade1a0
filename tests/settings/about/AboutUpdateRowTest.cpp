/*
 * Checks the update row of the About tab, with and without an update feed, against a real update
 * controller that reads a local feed. The controller is created first and reaches the row through
 * the shell's connections when the window opens. Ages of the last check follow the manual
 * scheduler, while alerts run on the main scheduler and need real event processing.
 */
#include "LocalUpdateFeed.h"
#include "PrefsFixture.h"
#include "TestShell.h"
#include "app/AlertPresenter.h"
#include "app/updates/UpdateController.h"
#include "settings/about/AboutRowLink.h"
#include "settings/about/AboutUpdateRow.h"
#include "settings/controls/PrefsSwitch.h"
#include "windows/manager/rooms/shell/ShellConnections.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

class AboutUpdateRowTest : public PrefsFixture
{
protected:
    void TearDown() override
    {
        // The window goes first because its shell holds a raw pointer to the controller, which
        // must still exist while the row is torn down.
        window.reset();
        updates.reset();
        PrefsFixture::TearDown();
    }
    // Opens the About tab with a controller for the feed; nullopt stands for having no feed. The
    // controller must exist before the window opens, since the hook copies its address.
    AboutUpdateRow &aboutWith(const std::optional<QString> &feed)
    {
        updates = std::make_unique<UpdateController>(feed, LocalUpdateFeed::publicKey(), alerts,
                                                     defaults, scheduler);
        adjustPrefsShell = [this](TestShell &shell) {
            shell.connections.softwareUpdates = updates.get();
        };
        openWindow(PrefsTab::About);
        return *window->findChild<AboutUpdateRow *>();
    }
    AboutRowLink &link(const QString &title)
    {
        for (AboutRowLink *row : window->findChildren<AboutRowLink *>()) {
            if (row->text() == title)
                return *row;
        }
        ADD_FAILURE() << "no row " << title.toStdString();
        // After the failure is recorded, some other row is returned, because the function has to
        // give back a reference.
        return *window->findChild<AboutRowLink *>();
    }

    LocalUpdateFeed feeds;
    AlertPresenter alerts{Scheduler::main()};
    std::unique_ptr<UpdateController> updates;
};

TEST_F(AboutUpdateRowTest, WithoutAFeedOneLineSaysWhereUpdatesComeFromAndNoSwitchShows)
{
    AboutUpdateRow &row = aboutWith(std::nullopt);
    EXPECT_EQ(row.automaticSwitch(), nullptr);
    EXPECT_EQ(row.elsewhereText(), "Updates come from wherever you installed Mirvo.");
    EXPECT_EQ(row.lastCheckText(), "");
}

TEST_F(AboutUpdateRowTest, WithAFeedTheSwitchAndTheLastCheckFollowTheUpdater)
{
    AboutUpdateRow &row = aboutWith(feeds.url("/feed-current.json"));
    ASSERT_TRUE(row.automaticSwitch());
    EXPECT_EQ(row.elsewhereText(), "");
    EXPECT_TRUE(row.automaticSwitch()->isOn());
    EXPECT_EQ(row.lastCheckText(), "Never checked");

    link("Check for Updates…").click();
    EXPECT_EQ(row.lastCheckText(), "") << "no check can start while one runs";
    // The check and its alert finish through the event loop, so the test waits for the alert
    // instead of advancing the manual clock.
    ASSERT_TRUE(processEventsUntil([this] { return alerts.currentAlert() != nullptr; }));
    EXPECT_EQ(alerts.currentAlert()->text(), "You're up to date");
    alerts.currentAlert()->buttons().first()->click();
    // 5 × 60 = 300 s on the controller's clock turn into five minutes in the row's text.
    scheduler.advanceSeconds(5 * 60);
    EXPECT_EQ(row.lastCheckText(), "Checked 5 minutes ago");

    row.automaticSwitch()->click();
    EXPECT_FALSE(updates->automaticallyChecksForUpdates());
    EXPECT_FALSE(row.automaticSwitch()->isOn());
    // Read from the defaults themselves, so the choice is shown to be stored and not just held by
    // the controller.
    EXPECT_EQ(defaults.value<bool>(UpdateController::automaticChecksKey), false);
}
