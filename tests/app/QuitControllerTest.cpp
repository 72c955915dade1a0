/*
 * Checks how a request to quit is approved or refused, what is recorded about it and when the
 * program ends. Two recording participants stand for the parts that must save first, and the exit
 * handler collects statuses instead of ending the process. requestQuit() flushes the participants
 * and answers at once; the exit itself waits for the event loop, which runQueuedWork() turns. The
 * stored defaults and the alert signal show the rest: an approval, a clean exit, the outside
 * sender, or why the quit was refused. Requests from the user and unasked ones differ when saving
 * fails, because the latter may end with an emergency copy.
 */
#include "app/QuitController.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/process/FlushParticipant.h"
#include "platform/process/TerminationGuard.h"
#include "platform/time/ManualClock.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class RecordingParticipant : public FlushParticipant
{
public:
    // The call is noted before the failure is returned, so a failed flush shows up in the events
    // as well. The failure stays set until a test resets it, and a retry would fail again.
    std::expected<void, FlushFailure> flushForQuit() override
    {
        events << QStringLiteral("flush");
        if (failure)
            return std::unexpected(*failure);
        return {};
    }
    void quitApproved() override { events << QStringLiteral("approved"); }
    void willTerminate() override { events << QStringLiteral("terminate"); }

    std::optional<FlushFailure> failure;
    QStringList events;
};

class QuitControllerTest : public ::testing::Test
{
protected:
    QuitControllerTest()
    {
        // The windows are added before the store. When both fail, a test can therefore tell a
        // choice by kind of failure from a choice by order.
        quit.addParticipant(&windows);
        quit.addParticipant(&store);
        quit.setDataFolderForDisplay(QStringLiteral("~/.local/share/Mirvo"));
        quit.setExitHandler([this](int status) { exitStatuses << status; });
    }

    // Stands for the next turn of the event loop, in which an approved quit carries out its exit.
    void runQueuedWork() { QCoreApplication::processEvents(); }

    // These three come before the controller because it is built from them.
    MemoryUserDefaults defaults;
    TerminationGuard guard;
    ManualClock clock;
    QuitController quit{defaults, guard, clock};
    RecordingParticipant windows;
    RecordingParticipant store;
    QList<int> exitStatuses;
};

} // namespace

TEST_F(QuitControllerTest, ApprovedQuitFlushesThenRecordsTheCleanExitAndExitsZero)
{
    // A record left by an earlier quit from outside; a quit by the user has to remove it.
    defaults.setValue(QuitController::externalQuitLastBundleIdKey, QStringLiteral("com.example"));
    QSignalSpy alerts(&quit, &QuitController::alertRequested);

    EXPECT_TRUE(quit.requestQuit(QuitSender::application()));
    // Approved, but the process ends on the next turn of the event loop.
    EXPECT_EQ(quit.state(), QuitController::State::ReplyPending);
    // Approval is stored at once, but the clean-exit mark waits for the actual end. A process that
    // dies between the two is thus left without that mark.
    EXPECT_TRUE(defaults.value<bool>(QuitController::terminationWasApprovedKey).value_or(false));
    EXPECT_FALSE(defaults.contains(QuitController::lastExitWasCleanKey));
    EXPECT_FALSE(defaults.contains(QuitController::externalQuitLastBundleIdKey));
    EXPECT_TRUE(exitStatuses.isEmpty());

    runQueuedWork();
    EXPECT_EQ(exitStatuses, QList<int>{0});
    EXPECT_TRUE(defaults.value<bool>(QuitController::lastExitWasCleanKey).value_or(false));
    // Flushed again at termination: an edit queued in between reaches the disk too.
    EXPECT_EQ(windows.events, (QStringList{"flush", "approved", "flush", "terminate"}));
    EXPECT_EQ(store.events, (QStringList{"flush", "approved", "flush", "terminate"}));
    EXPECT_EQ(alerts.count(), 0);
}

TEST_F(QuitControllerTest, RequestsWhileApprovedFlushOnceAndExitOnce)
{
    EXPECT_TRUE(quit.requestQuit(QuitSender::application()));
    // The first request is still pending, so this one is granted without a second flush. The
    // second flush in the events belongs to the termination.
    EXPECT_TRUE(quit.requestQuit(QuitSender::signal(SIGTERM, 42)));
    runQueuedWork();
    // Comes after the exit handler has run and returned, which happens here because the handler
    // merely records. It must not start a second exit.
    EXPECT_TRUE(quit.requestQuit(QuitSender::sessionManager()));
    runQueuedWork();

    EXPECT_EQ(windows.events, (QStringList{"flush", "approved", "flush", "terminate"}));
    EXPECT_EQ(exitStatuses, QList<int>{0});
}

TEST_F(QuitControllerTest, FailedSaveRefusesWithTheSaveAlertAndAllowsARetry)
{
    QSignalSpy alerts(&quit, &QuitController::alertRequested);
    // The windows are asked first and report an editor failure, yet the alert below is the one for
    // a failed save: that kind takes precedence over the order of the participants.
    store.failure = FlushFailure::SaveFailed;
    windows.failure = FlushFailure::EditorCommitFailed;

    EXPECT_FALSE(quit.requestQuit(QuitSender::application()));
    runQueuedWork();

    // Every participant flushed though the first failed; nothing was recorded as clean.
    EXPECT_EQ(windows.events, QStringList{"flush"});
    EXPECT_EQ(store.events, QStringList{"flush"});
    EXPECT_EQ(quit.state(), QuitController::State::Idle);
    EXPECT_TRUE(exitStatuses.isEmpty());
    EXPECT_FALSE(defaults.contains(QuitController::terminationWasApprovedKey));
    EXPECT_FALSE(defaults.contains(QuitController::lastExitWasCleanKey));
    ASSERT_EQ(alerts.count(), 1);
    // The first index picks the emission of the signal and the second its argument.
    const auto alert = alerts.at(0).at(0).value<AlertRequest>();
    EXPECT_EQ(alert.style, AlertRequest::Style::Critical);
    EXPECT_EQ(alert.message, "Mirvo couldn't save your notes");
    EXPECT_EQ(alert.informativeText,
              "Your notes may not be saved. Please check that your disk has free space and that "
              "Mirvo has permission to write to ~/.local/share/Mirvo.");
    EXPECT_EQ(alert.buttons, QStringList{"OK"});

    // The disk is fixed: the next quit goes through.
    store.failure.reset();
    windows.failure.reset();
    // The refusal has put the controller back to Idle, so the same object can go through the whole
    // quit again.
    EXPECT_TRUE(quit.requestQuit(QuitSender::application()));
    runQueuedWork();
    EXPECT_EQ(exitStatuses, QList<int>{0});
    EXPECT_TRUE(defaults.value<bool>(QuitController::lastExitWasCleanKey).value_or(false));
}

TEST_F(QuitControllerTest, EditorFailureOrPendingEditRefusesWithTheOpenNoteAlert)
{
    QSignalSpy alerts(&quit, &QuitController::alertRequested);
    windows.failure = FlushFailure::EditorCommitFailed;
    EXPECT_FALSE(quit.requestQuit(QuitSender::application()));

    windows.failure.reset();
    {
        // The hold lasts as long as this object. It ends with the block, which is why the last
        // request in this test is granted.
        auto pendingEdit = guard.holdPendingEdit();
        EXPECT_FALSE(quit.requestQuit(QuitSender::application()));
    }
    // Turns the event loop to show that neither refusal left an exit waiting in it.
    runQueuedWork();
    EXPECT_TRUE(exitStatuses.isEmpty());

    ASSERT_EQ(alerts.count(), 2);
    for (const auto &arguments : alerts) {
        const auto alert = arguments.at(0).value<AlertRequest>();
        EXPECT_EQ(alert.message, "Mirvo couldn’t save an open note");
        EXPECT_EQ(alert.informativeText, "Mirvo will stay open so your changes are not lost. Try "
                                         "closing any attachment editors, then quit again.");
    }

    // Neither the failure nor the held edit is left, so the quit is granted.
    EXPECT_TRUE(quit.requestQuit(QuitSender::application()));
}

TEST_F(QuitControllerTest, RemovedParticipantIsNotAskedAndQuitFromOutsideIsRecordedBySender)
{
    quit.removeParticipant(&store);
    defaults.setValue(QuitController::externalQuitLastBundleIdKey, QStringLiteral("com.example"));
    EXPECT_TRUE(quit.requestQuit(QuitSender::signal(SIGTERM, 4242, QStringLiteral("tidy-apps"))));
    runQueuedWork();
    EXPECT_TRUE(store.events.isEmpty());
    // The name of the signal's sender replaces the older value, so the key holds the latest
    // outside sender.
    EXPECT_EQ(defaults.value<QString>(QuitController::externalQuitLastBundleIdKey),
              QStringLiteral("tidy-apps"));
}

TEST_F(QuitControllerTest, UntrackableSignalSendersClearTheExternalRecord)
{
    struct Case
    {
        qint64 pid;
        QString name;
    };
    // Senders that say nothing useful about an outside program: no process id, process 1, this
    // process itself, the program's own name, the session manager and a process without a readable
    // name. Linux keeps 15 characters of a process name, and gnome-session-b is exactly that long.
    const Case cases[] = {{0, QString()},
                          {1, QStringLiteral("systemd")},
                          {QCoreApplication::applicationPid(), QStringLiteral("anything")},
                          {4242, QStringLiteral("mirvo")},
                          {4242, QStringLiteral("gnome-session-b")},
                          {4242, QString()}};
    for (const Case &c : cases) {
        // A new controller for each case, since one that has approved a quit answers later
        // requests without going through them again.
        QuitController fresh(defaults, guard, clock);
        fresh.setExitHandler([](int) {});
        // Set again before each request, so that a missing key afterwards proves this case cleared
        // it.
        defaults.setValue(QuitController::externalQuitLastBundleIdKey, QStringLiteral("earlier"));
        fresh.requestQuit(QuitSender::signal(SIGTERM, c.pid, c.name));
        EXPECT_FALSE(defaults.contains(QuitController::externalQuitLastBundleIdKey))
            << c.pid << " " << c.name.toStdString();
    }
}

TEST_F(QuitControllerTest, UnaskedTerminationWithUnsavedNotesKeepsAnEmergencyCopyAndEnds)
{
    QSignalSpy alerts(&quit, &QuitController::alertRequested);
    store.failure = FlushFailure::SaveFailed;
    int copies = 0;
    quit.setEmergencyCopyWriter([&]() -> std::expected<QString, QString> {
        ++copies;
        return QStringLiteral("/state/Mirvo/Emergency/notes.json");
    });

    // The user's own Quit is refused and nothing is copied: the user can fix the disk.
    EXPECT_FALSE(quit.requestQuit(QuitSender::application()));
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(alerts.count(), 1);

    // Each sender gets its own controller with the failing store. The request is granted although
    // the flush fails, because the notes are kept in the emergency copy, and the exit status is
    // still 0.
    for (const QuitSender &sender :
         {QuitSender::signal(SIGTERM, 0), QuitSender::sessionManager()}) {
        QuitController unasked(defaults, guard, clock);
        unasked.addParticipant(&store);
        QList<int> statuses;
        unasked.setExitHandler([&](int status) { statuses << status; });
        unasked.setEmergencyCopyWriter([&]() -> std::expected<QString, QString> {
            ++copies;
            return QStringLiteral("/state/Mirvo/Emergency/notes.json");
        });
        EXPECT_TRUE(unasked.requestQuit(sender));
        runQueuedWork();
        EXPECT_EQ(statuses, QList<int>{0});
    }
    // One copy for each of the two unasked requests; the user's own quit added none.
    EXPECT_EQ(copies, 2);
    // The spy listens to the fixture's controller, so the count is still the one alert from the
    // refused quit at the start.
    EXPECT_EQ(alerts.count(), 1);
}

TEST_F(QuitControllerTest, WithoutAPlaceForTheEmergencyCopyAnUnaskedTerminationIsRefused)
{
    QSignalSpy alerts(&quit, &QuitController::alertRequested);
    {
        // The held edit makes the quit unable to save everything, which is what brings the
        // emergency copy into play.
        auto pendingEdit = guard.holdPendingEdit();
        // The writer reports an error, so there is no copy to fall back on. Ending now would lose
        // the edit, and the request is refused with an alert even though it came from a signal.
        quit.setEmergencyCopyWriter([]() -> std::expected<QString, QString> {
            return std::unexpected(QString("read-only"));
        });
        EXPECT_FALSE(quit.requestQuit(QuitSender::signal(SIGTERM, 0)));
    }
    runQueuedWork();
    EXPECT_TRUE(exitStatuses.isEmpty());
    EXPECT_EQ(alerts.count(), 1);
}
