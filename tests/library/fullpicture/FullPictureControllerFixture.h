#pragma once

#include "FakeDockProbe.h"
#include "FakeGlobalPointer.h"
#include "FakePressMonitor.h"
#include "FakeWorkspaceMonitor.h"
#include "fullpicture/FanTestNotes.h"
#include "library/fullpicture/FullPicturePanel.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/FullPictureWindowController.h"
#include "model/reminders/ReminderDetector.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/DisplayLayout.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/media/MediaPlayer.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/input/ApplicationEventMonitor.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <gtest/gtest.h>
#include <memory>

// Desktops that keep no virtual desktops.
class FullPictureTestDesktops final : public VirtualDesktops
{
public:
    bool isOnAllDesktops(const QWindow &) const override { return true; }
    bool isOnActiveDesktop(const QWindow &) const override { return true; }
    void moveToActiveDesktop(QWindow &) override {}
};

// A real controller on a manual scheduler, with the desktop's services standing in (its own
// event monitor, no reminders read, no video players): the test fills `setup` and
// `callbacks`, then calls `make()`.
// Finds a reminder in no jot, so each jot goes in as typed.
class FullPictureNoReminders final : public ReminderDetector
{
public:
    std::optional<ParsedReminder> detect(const QString &, Date) const override { return std::nullopt; }
};

class FullPictureControllerFixture : public ::testing::Test
{
protected:
    FullPictureWindowController::Services services()
    {
        return {scheduler,
                desktops,
                pointer,
                dock,
                presses,
                workspace,
                eventMonitor,
                reminders,
                [](const QString &) {
                    return std::shared_ptr<MediaPlayer>();
                }};
    }
    FullPictureWindowController &make()
    {
        controller = std::make_unique<FullPictureWindowController>(setup, callbacks, services());
        return *controller;
    }

    static ScreenInfo primaryScreenInfo()
    {
        return DisplayLayout::infoOf(*QGuiApplication::primaryScreen());
    }

    // The controller's reports go to `events` ("will dismiss", "dismiss") and its quick jots
    // to `jots`, saved while `jotSaves`; the panel opens on the primary display. Fades run.
    void recordControllerReports()
    {
        AccessibilitySettings::setReduceMotion(false);
        setup.screen = primaryScreenInfo();
        callbacks.onDismissWillBegin = recording(QStringLiteral("will dismiss"));
        callbacks.onDismiss = recording(QStringLiteral("dismiss"));
        callbacks.quickJotCommit = [this](const QUuid &noteID, const QString &text,
                                          bool allowsNewNote,
                                          const std::optional<Date> &reminderDate,
                                          const std::optional<NoteReminderRecurrence> &) {
            jots.append({noteID, text, allowsNewNote, reminderDate});
            return jotSaves;
        };
    }
    std::function<void()> recording(const QString &name)
    {
        return [this, name] {
            events.append(name);
        };
    }
    // Made, shown and faded in.
    FullPictureWindowController &shown()
    {
        FullPictureWindowController &made = make();
        made.show();
        scheduler.advanceSeconds(FullPictureWindowController::showSeconds + 0.05);
        return made;
    }

    struct Jot
    {
        QUuid noteID;
        QString text;
        bool allowsNewNote = false;
        std::optional<Date> reminderDate;
    };
    QStringList events;
    QList<Jot> jots;
    bool jotSaves = true;

    ManualScheduler scheduler;
    FullPictureTestDesktops desktops;
    FakeGlobalPointer pointer;
    FakeDockProbe dock;
    FakePressMonitor presses;
    FakeWorkspaceMonitor workspace;
    ApplicationEventMonitor eventMonitor;
    FullPictureNoReminders reminders;
    FullPictureOverview::Setup setup;
    FullPictureOverview::Callbacks callbacks;
    std::unique_ptr<FullPictureWindowController> controller;
};
