/*
 * Builds diagnostics archives from a throwaway state folder and checks the finished zip, its
 * permissions and the staging folder left behind. The writer is called directly with a fixed time,
 * then through the save command, which reports back by signals and a reveal callback. The
 * suggested file name and the folder the save panel starts in are checked on their own.
 */
#include "app/crash/DiagnosticsArchive.h"
#include "app/crash/SaveDiagnosticsCommand.h"

#include "platform/desktop/AlertRequest.h"
#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Listed by an independent reader, so the archive is checked as others will open it.
QStringList entriesOf(const QString &zip)
{
    // A missing interpreter, a timeout or a zip that Python can't open all give the one entry
    // "unreadable", so that word shows up in the message of a failed name check.
    QProcess python;
    python.start(u"python3"_s, {u"-c"_s, u"import sys, zipfile\nfor n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)"_s, zip});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {u"unreadable"_s};
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(DiagnosticsArchive, ZipsEverySourceUnderItsNameAndLeavesNoStaging)
{
    QTemporaryDir root;
    const QString state = root.filePath(u"state"_s);
    const QString staging = root.filePath(u"cache/tmp"_s);
    // Folders are renamed on the way in: Logs becomes exception-recorder, CrashBreadcrumbs becomes
    // breadcrumbs and CrashDiagnostics becomes system-diagnostics. The file at the top of the
    // state folder keeps its name.
    writeBytes(state + u"/Logs/last-exception.txt", "x");
    writeBytes(state + u"/CrashBreadcrumbs/current.json", "{}");
    writeBytes(state + u"/CrashDiagnostics/abc.json", "{}");
    writeBytes(state + u"/last-uncaught-exception.txt", "E");
    const QString destination = root.filePath(u"out.zip"_s);
    writeBytes(destination, "an older file is replaced");

    const QDateTime now(QDate(2026, 3, 4), QTime(9, 5, 7), QTimeZone::utc());
    ASSERT_TRUE(DiagnosticsArchive::write(state, staging, destination, now));
    const QStringList entries = entriesOf(destination);
    // Names are matched by their ending after a slash, so each entry must sit inside a folder,
    // whose own name is left open here.
    for (const QString &name :
         {u"exception-recorder/last-exception.txt"_s, u"breadcrumbs/current.json"_s,
          u"system-diagnostics/abc.json"_s, u"last-uncaught-exception.txt"_s, u"README.txt"_s})
        EXPECT_TRUE(std::any_of(entries.cbegin(), entries.cend(),
                                [&](const QString &entry) { return entry.endsWith(u'/' + name); }))
            << qPrintable(name) << qPrintable(entries.join(u", "));
    EXPECT_TRUE(QDir(staging).isEmpty());
    // The comparison is exact, so a permission for the group or for others would fail it. Qt
    // reports the owner's rights twice, as Owner and as User.
    EXPECT_EQ(QFile::permissions(destination), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadUser | QFileDevice::WriteUser);

    // Nothing to collect: only the README.
    ASSERT_TRUE(DiagnosticsArchive::write(root.filePath(u"none"_s), staging, destination, now));
    const QStringList bare = entriesOf(destination);
    // Folder entries end in a slash and are left out, so the count is of files.
    EXPECT_EQ(std::count_if(bare.cbegin(), bare.cend(),
                            [](const QString &entry) { return !entry.endsWith(u'/'); }),
              1);
}

TEST(DiagnosticsArchive, AFailedSaveAlertsAndCleansUp)
{
    QTemporaryDir root;
    const QString staging = root.filePath(u"tmp"_s);
    QString revealed;
    SaveDiagnosticsCommand command(root.path(), staging,
                                   [&](const QString &path) { revealed = path; });
    QSignalSpy alerts(&command, &SaveDiagnosticsCommand::alertRequested);
    QSignalSpy finished(&command, &SaveDiagnosticsCommand::finished);
    // The parent folder doesn't exist, so the zip can't be put there.
    command.exportTo(root.filePath(u"missing-folder/out.zip"_s));
    // The wait only succeeds if the signal comes while it runs, so exportTo must finish later from
    // the event loop, after a failure as well.
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0][0].value<AlertRequest>().message, u"Couldn't save diagnostics"_s);
    EXPECT_TRUE(revealed.isEmpty());
    EXPECT_TRUE(QDir(staging).isEmpty());

    // The same command object is used again, which shows that a failed save doesn't block the next
    // one.
    command.exportTo(root.filePath(u"saved.zip"_s));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(revealed, root.filePath(u"saved.zip"_s));
}

TEST(DiagnosticsArchive, SuggestsANameWithADotBetweenHoursAndMinutes)
{
    const QDateTime local(QDate(2026, 3, 4), QTime(9, 5));
    EXPECT_EQ(DiagnosticsArchive::suggestedFileName(local), u"Mirvo Diagnostics 2026-03-04 09.05.zip"_s);
}

TEST(DiagnosticsArchive, ThePanelOpensOnTheDesktopElseDocumentsElseHome)
{
    QTemporaryDir root;
    const QString home = root.filePath(u"home"_s);
    QDir().mkpath(home);
    // The environment belongs to the whole process, so both values are kept and put back for the
    // tests that follow.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home));
    // This folder is never created, so folder settings of the machine running the test can't
    // redirect Desktop or Documents.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(u"config"_s)));
    // The folders appear from least to most preferred, so each new one has to win over those
    // already there.
    EXPECT_EQ(SaveDiagnosticsCommand::startFolder(), home);
    QDir().mkpath(home + u"/Documents");
    EXPECT_EQ(SaveDiagnosticsCommand::startFolder(), home + u"/Documents");
    QDir().mkpath(home + u"/Desktop");
    EXPECT_EQ(SaveDiagnosticsCommand::startFolder(), home + u"/Desktop");
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}
