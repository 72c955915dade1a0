/*
 * Checks the log of recent app events that survives a crash. A recorder writes its session to a
 * current file; the next session's start either drops that file or, after an unclean exit, keeps
 * it as the previous one, which is turned into report text once and then deleted. Recorders from
 * one fixture share a folder and a clock, so making another one stands for the next launch. The
 * last test covers the conversion between dates and seconds since 2001.
 */
#include "app/crash/CrashBreadcrumbRecorder.h"
#include "app/crash/ReferenceDate.h"

#include "TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct BreadcrumbFixture : ::testing::Test
{
    QTemporaryDir root;
    QDateTime clock{QDate(2024, 6, 10), QTime(12, 0), QTimeZone::utc()};
    CrashBreadcrumbRecorder::Environment environment{
        u"1.2"_s, u"1.2"_s, u"Debian 12"_s, u"web"_s, u"Available"_s, u"x86_64"_s, u"none reported"_s};

    CrashBreadcrumbRecorder make(int maximum = CrashBreadcrumbRecorder::standardMaximumEntries)
    {
        // Moves on one second before each reading, so the first reading is 12:00:01 and no two are
        // equal. Tests that use the clock member directly do not advance it.
        return CrashBreadcrumbRecorder(root.filePath(u"Crumbs"_s), maximum, [this] {
            clock = clock.addSecs(1);
            return clock;
        });
    }

    // Reads back what was written to disk. Content that does not decode gives an empty list, the
    // same as a session without entries.
    QStringList summariesOnDisk(const CrashBreadcrumbRecorder &recorder) const
    {
        const auto document = CrashBreadcrumbRecorder::decode(bytesOf(recorder.currentPath()));
        QStringList summaries;
        if (document)
            for (const auto &entry : document->entries)
                summaries << entry.summary;
        return summaries;
    }
};

} // namespace

TEST_F(BreadcrumbFixture, KeepsTheNewestEntriesAndStoresRepeatsInARowOnce)
{
    CrashBreadcrumbRecorder recorder = make();
    recorder.record(u"before the session"_s);
    EXPECT_FALSE(QFile::exists(recorder.currentPath()));

    recorder.startSession(false, environment);
    // The entry recorded before the session is dropped, not held back until the start.
    EXPECT_TRUE(summariesOnDisk(recorder).isEmpty());
    for (const QString &summary : {u"A"_s, u"A"_s, u"B"_s, u"A"_s})
        recorder.record(summary);
    // Only neighbours count as repeats: the second A is dropped, the A after B is kept.
    EXPECT_EQ(summariesOnDisk(recorder), (QStringList{u"A"_s, u"B"_s, u"A"_s}));

    for (int i = 0; i < 41; ++i)
        recorder.record(u"event %1"_s.arg(i));
    // Three entries plus 41 make 44, so the oldest four go: A, B, A and event 0.
    const QStringList kept = summariesOnDisk(recorder);
    ASSERT_EQ(kept.size(), 40);
    EXPECT_EQ(kept.first(), u"event 1"_s);
    EXPECT_EQ(kept.last(), u"event 40"_s);
}

TEST_F(BreadcrumbFixture, AMaximumBelowOneKeepsOneEntry)
{
    // Both values act as a limit of 1, so B pushes A out.
    for (int maximum : {0, -3}) {
        CrashBreadcrumbRecorder recorder = make(maximum);
        recorder.startSession(false, environment);
        recorder.record(u"A"_s);
        recorder.record(u"B"_s);
        EXPECT_EQ(summariesOnDisk(recorder), QStringList{u"B"_s}) << maximum;
    }
}

TEST_F(BreadcrumbFixture, OnlyAnUncleanExitKeepsThePreviousSessionForOneReport)
{
    {
        CrashBreadcrumbRecorder first = make();
        first.startSession(false, environment);
        first.record(u"Preferences open requested"_s);
    }
    CrashBreadcrumbRecorder clean = make();
    // The flag says whether the last run ended uncleanly. With false, the first session's entries
    // are not carried over.
    clean.startSession(false, environment);
    EXPECT_FALSE(QFile::exists(clean.previousPath()));
    EXPECT_EQ(clean.previousActivityText(), std::nullopt);

    clean.record(u"Sync: Prompt shown"_s);
    CrashBreadcrumbRecorder unclean = make();
    unclean.startSession(true, environment);
    ASSERT_TRUE(QFile::exists(unclean.previousPath()));
    EXPECT_TRUE(summariesOnDisk(unclean).isEmpty());

    const std::optional<QString> text = unclean.previousActivityText();
    ASSERT_TRUE(text);
    const QStringList lines = text->split(u'\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], u"Recent app activity (privacy-safe; no note content or typed text)"_s);
    // The shared clock gives these times: the first recorder used seconds 1 and 2, this session
    // started at second 3 and its entry came at second 4, hence a duration of 1.0.
    EXPECT_EQ(lines[2], u"Started: 2024-06-10T12:00:03Z"_s);
    EXPECT_EQ(lines[3], u"Recorded duration: 1.0 seconds"_s);
    EXPECT_EQ(lines[4], u"App: 1.2 (build 1.2)"_s);
    EXPECT_EQ(lines[9], u"Displays: none reported"_s);
    EXPECT_EQ(lines[10], u"Last 1 diagnostic UI events:"_s);
    EXPECT_EQ(lines[11], u"\u2022 2024-06-10T12:00:04Z: Sync: Prompt shown"_s);
    // Read once: the next report has no activity.
    EXPECT_FALSE(QFile::exists(unclean.previousPath()));
    EXPECT_EQ(unclean.previousActivityText(), std::nullopt);
}

TEST_F(BreadcrumbFixture, ActivityTextOfEmptyBackdatedAndBrokenSessions)
{
    CrashBreadcrumbRecorder recorder = make();
    // Writes a previous session straight to disk, starting at the clock's present time, so no
    // earlier recorder is needed.
    const auto previousWith = [&](const QList<CrashBreadcrumbRecorder::Entry> &entries) {
        const CrashBreadcrumbRecorder::Document document{u"S"_s, clock, environment, entries};
        writeBytes(recorder.previousPath(), CrashBreadcrumbRecorder::encode(document));
    };

    previousWith({});
    std::optional<QString> text = recorder.previousActivityText();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(u"\nRecorded duration: 0.0 seconds\n"));
    EXPECT_TRUE(text->endsWith(u"\nActivity: no diagnostic UI events were recorded"));

    // The clock was set back: no negative duration.
    previousWith({{clock.addSecs(-60), u"A"_s}});
    text = recorder.previousActivityText();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(u"\nRecorded duration: 0.0 seconds\n"));

    // Starts from a valid file and removes one environment field. The file then no longer decodes:
    // there is no text, and the file is deleted instead of being met again by the next report.
    previousWith({});
    QJsonObject object = QJsonDocument::fromJson(bytesOf(recorder.previousPath())).object();
    QJsonObject environmentObject = object.value(u"environment").toObject();
    environmentObject.remove(u"cloudMode");
    object.insert(u"environment", environmentObject);
    writeBytes(recorder.previousPath(), QJsonDocument(object).toJson());
    EXPECT_EQ(recorder.previousActivityText(), std::nullopt);
    EXPECT_FALSE(QFile::exists(recorder.previousPath()));
}

TEST(ReferenceDate, CountsSecondsFromTwoThousandOne)
{
    // One minute and 30.5 seconds into 2001 is 90.5. The number keeps the half second both ways,
    // while the ISO text cuts it off.
    const QDateTime time(QDate(2001, 1, 1), QTime(0, 1, 30, 500), QTimeZone::utc());
    EXPECT_DOUBLE_EQ(ReferenceDate::seconds(time), 90.5);
    EXPECT_EQ(ReferenceDate::dateTime(90.5), time);
    EXPECT_EQ(ReferenceDate::isoText(time), u"2001-01-01T00:01:30Z"_s);
}
