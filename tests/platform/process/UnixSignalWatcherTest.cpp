/*
 * Sends real quit signals to this process and checks that the watcher reports them from the event
 * loop, in the order sent, each with its number, the sender's process id and the sender's name.
 * The watcher must exist before the first signal, whose default action would end the process.
 */
#include "platform/process/UnixSignalWatcher.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(UnixSignalWatcher, DeliversEachQuitSignalWithItsSenderOnTheEventLoop)
{
    UnixSignalWatcher watcher;
    ASSERT_TRUE(watcher.isWatching());
    QSignalSpy spy(&watcher, &UnixSignalWatcher::quitSignalReceived);

    ASSERT_EQ(::kill(::getpid(), SIGHUP), 0);
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    ASSERT_EQ(::kill(::getpid(), SIGINT), 0);
    EXPECT_EQ(spy.count(), 0); // nothing runs inside the handler
    // A wait that times out returns false and ends the loop, so a lost signal fails the count
    // below instead of hanging the test.
    while (spy.count() < 3 && spy.wait(5000)) {
    }

    ASSERT_EQ(spy.count(), 3);
    QFile comm(QStringLiteral("/proc/self/comm"));
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    const QString ownName = QString::fromLocal8Bit(comm.readAll().trimmed());
    QList<int> numbers;
    for (const auto &arguments : spy) {
        numbers << arguments.at(0).toInt();
        EXPECT_EQ(arguments.at(1).toLongLong(), ::getpid());
        EXPECT_EQ(arguments.at(2).toString(), ownName);
    }
    EXPECT_EQ(numbers, (QList<int>{SIGHUP, SIGTERM, SIGINT}));
}

TEST(UnixSignalWatcher, OnlyOneWatcherOwnsTheHandlers)
{
    UnixSignalWatcher first;
    UnixSignalWatcher second;
    EXPECT_TRUE(first.isWatching());
    EXPECT_FALSE(second.isWatching());
}
