/*
 * Checks when a crash report is offered after a launch and what goes into it. Each launch reads
 * the markers left in the defaults by the previous run and at once resets them to unclean, so only
 * a quit that sets them again counts as clean. After an unclean exit the reporter combines the
 * previous session's breadcrumbs with the exception log. Making a report and dismissing it both
 * use up these files. The fixture keeps the state folder and the defaults across launches, so one
 * test can play several runs in turn.
 */
#include "app/crash/CrashReporter.h"

#include "platform/defaults/MemoryUserDefaults.h"
#include "TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const CrashBreadcrumbRecorder::Environment testEnvironment{
    u"1.2"_s, u"7"_s, u"Debian 12"_s, u"web"_s, u"Available"_s, u"x86_64"_s, u"none reported"_s};

struct ReporterFixture : ::testing::Test
{
    QTemporaryDir state;
    MemoryUserDefaults defaults;

    // One launch of the given version; the previous run is whatever the markers say.
    std::unique_ptr<CrashReporter> launch(const QString &version = u"1.2"_s)
    {
        // Destroying the returned reporter does not set the clean markers, so without
        // quitCleanly() the next launch sees a crash.
        auto reporter = std::make_unique<CrashReporter>(state.path(), defaults, version);
        reporter->start(testEnvironment);
        return reporter;
    }

    // Sets the markers of a finished quit directly. The next launch() reads and resets them, so
    // this has to be called again for each clean run.
    void quitCleanly()
    {
        defaults.setValue(CrashReporter::lastExitWasCleanKey, true);
        defaults.setValue(CrashReporter::terminationWasApprovedKey, true);
    }
};

// File times follow a coarser clock than the session's; the test states the time it means.
void stampNow(const QString &path, qint64 offsetDays = 0)
{
    // Qt can set a file's time only while the file is open. A failed ASSERT leaves just this
    // function; the calling test goes on.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(offsetDays),
                                 QFileDevice::FileModificationTime));
}

} // namespace

TEST_F(ReporterFixture, OffersAReportOnlyAfterAnUncleanExitOfTheSameVersion)
{
    struct Case
    {
        const char *name;
        // Empty means that no marker is stored, as on a first launch, which differs from a stored
        // false.
        std::optional<bool> clean;
        bool approved;
        std::optional<QString> lastVersion;
        bool offered;
    };
    // A report needs a stored unclean exit, no approved quit and a last version that is equal or
    // not stored. After an update the crash belongs to the old version, so none is offered.
    const Case cases[] = {
        {"first launch ever", std::nullopt, false, u"1.2"_s, false},
        {"crashed, same version", false, false, u"1.2"_s, true},
        {"crashed, then updated", false, false, u"1.1"_s, false},
        {"approved quit that died", false, true, u"1.2"_s, false},
        {"crashed, no version stored", false, false, std::nullopt, true},
        {"clean exit", true, true, u"1.2"_s, false},
    };
    for (const Case &c : cases) {
        // A new store for each case, because the evaluation overwrites the markers it reads.
        MemoryUserDefaults store;
        if (c.clean)
            store.setValue(CrashReporter::lastExitWasCleanKey, *c.clean);
        store.setValue(CrashReporter::terminationWasApprovedKey, c.approved);
        if (c.lastVersion)
            store.setValue(CrashReporter::lastRunVersionKey, *c.lastVersion);
        // Must run once per launch: a second call for the "clean exit" case would find both
        // markers false and the same version, and so would offer a report.
        EXPECT_EQ(CrashReporter::evaluatePreviousExit(store, u"1.2"_s), c.offered) << c.name;
        // The running launch counts as not cleanly ended until it quits.
        EXPECT_EQ(store.value<bool>(CrashReporter::lastExitWasCleanKey), false) << c.name;
        EXPECT_EQ(store.value<bool>(CrashReporter::terminationWasApprovedKey), false) << c.name;
        EXPECT_EQ(store.value<QString>(CrashReporter::lastRunVersionKey), u"1.2"_s) << c.name;
    }
}

TEST_F(ReporterFixture, ReportsTheCrashedSessionsActivityAndExceptionOnce)
{
    {
        auto first = launch();
        first->recordBreadcrumb(u"Sync: Prompt shown"_s);
        CrashReporter::recordUncaughtException(first->exceptionLogPath(), u"std::bad_alloc"_s,
                                               {u"frame 0"_s, u"frame 1"_s});
        stampNow(first->exceptionLogPath());
    } // the process dies here: the markers stay unclean
    auto second = launch();
    ASSERT_TRUE(second->didCrashLastLaunch());
    EXPECT_EQ(QFile(second->exceptionLogPath()).permissions() & QFileDevice::ReadOther, 0);
    // Clears only the flag. The report below still finds both files, which discardPendingReport()
    // would have deleted.
    second->clearCrashFlag();
    const QString report = second->prepareIncidentReport();
    const QStringList paragraphs = report.split(u"\n\n"_s);
    // The paragraphs are classification, diagnostics notice and activity. The exception makes the
    // crash confirmed, but its own text is held back while diagnostics are off.
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_EQ(paragraphs[0], u"Classification: confirmed crash evidence in the prior session."_s);
    EXPECT_EQ(paragraphs[1], u"System diagnostic details omitted: Include diagnostics is off."_s);
    EXPECT_TRUE(paragraphs[2].endsWith(u": Sync: Prompt shown"));

    // The text passed in still equals the prepared report, so it may be replaced by one with the
    // exception and its frames at the end.
    const QString withDiagnostics = second->refreshedReport(report, true, true);
    EXPECT_TRUE(
        withDiagnostics.endsWith(u"\n\nCaptured uncaught exception:\nstd::bad_alloc\n\nframe 0\nframe 1"));
    // Edited by one character: the user's text stays.
    EXPECT_EQ(second->refreshedReport(report + u"!", true, true), report + u"!");

    // Both files were read for this one report.
    EXPECT_FALSE(QFile::exists(second->exceptionLogPath()));
    EXPECT_FALSE(QFile::exists(second->breadcrumbs().previousPath()));
}

TEST_F(ReporterFixture, AnExceptionOutsideThePreviousSessionIsLeftOutAndDeleted)
{
    // This reporter is destroyed at the end of the statement without a breadcrumb or a clean quit,
    // so the next launch sees a crash with no activity.
    launch();
    auto second = launch();
    ASSERT_TRUE(second->didCrashLastLaunch());
    // Written before the crashed session began.
    CrashReporter::recordUncaughtException(second->exceptionLogPath(), u"old"_s, {});
    stampNow(second->exceptionLogPath(), -2);
    // The log's file time, two days back, decides that it is no evidence for this session. The
    // classification falls to an unexpected exit, and the log is deleted all the same.
    const QString report = second->prepareIncidentReport();
    EXPECT_TRUE(report.startsWith(u"Classification: unexpected exit;"));
    EXPECT_TRUE(report.contains(u"\n\nReport completeness: activity only."));
    EXPECT_TRUE(report.contains(u"Activity: no diagnostic UI events were recorded"));
    EXPECT_FALSE(QFile::exists(second->exceptionLogPath()));
}

TEST_F(ReporterFixture, ACleanQuitLeavesNothingToReportAndDismissingForgetsTheFiles)
{
    launch()->recordBreadcrumb(u"A"_s);
    quitCleanly();
    auto afterClean = launch();
    EXPECT_FALSE(afterClean->didCrashLastLaunch());
    // A was recorded before the clean quit, so it is not kept for a report.
    EXPECT_FALSE(QFile::exists(afterClean->breadcrumbs().previousPath()));

    // The launch above has reset the markers, so going on without quitCleanly() makes this run a
    // crashed one.
    afterClean->recordBreadcrumb(u"B"_s);
    auto afterCrash = launch();
    ASSERT_TRUE(afterCrash->didCrashLastLaunch());
    CrashReporter::recordUncaughtException(afterCrash->exceptionLogPath(), u"E"_s, {});
    // Dismissing clears the flag and deletes both files, though no report was prepared.
    afterCrash->discardPendingReport();
    EXPECT_FALSE(afterCrash->didCrashLastLaunch());
    EXPECT_FALSE(QFile::exists(afterCrash->breadcrumbs().previousPath()));
    EXPECT_FALSE(QFile::exists(afterCrash->exceptionLogPath()));
}
