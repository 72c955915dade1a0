#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <gtest/gtest.h>

// Reads a file of the test folder's data folder (tests/<folder>/data).
inline QByteArray readTestData(const QString &relativePath)
{
    QFile file(QStringLiteral(MIRVO_TEST_DATA_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Writes `bytes` to `path`, making its folder first.
inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Preferences of a user who has had the welcome note, and no greeting for an empty store, so a
// launch adds no note of its own. Nor a fan bubble: the offscreen platform activates every
// window it shows, and the bubble would take the keyboard from the test's windows.
inline void writeReturningUserPreferences(const QString &dataFolder)
{
    writeBytes(dataFolder + u"/preferences.json",
               R"({"hasShownWelcomeNote": true, "alwaysShowFanBubble": false})");
    qputenv("MIRVO_WELCOME_NOTE", "off");
}

// The names in a folder, hidden ones too, in name order.
inline QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The file's bytes, or empty when it cannot be read.
inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the event loop until `done` holds (a result posted back from another thread or a later
// turn), or gives up after a generous bound so a broken test fails instead of hanging.
inline bool processEventsUntil(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}
