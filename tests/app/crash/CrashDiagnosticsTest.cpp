/*
 * Checks how system crash records are stored, matched to a session and put into a report. The
 * store keeps one file per record, named by its fingerprint, and selects recent ones by their end
 * time. Matching compares a record's period and build with those of the prior session, and the
 * report text takes its classification from that match. The helpers below build records and a
 * session around one fixed noon, so the outcomes depend on offsets of seconds.
 */
#include "app/crash/CrashDiagnostics.h"
#include "app/crash/CrashReportContext.h"

#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime noon(QDate(2024, 6, 10), QTime(12, 0), QTimeZone::utc());

// The period covers the 60 seconds up to the given end.
CrashDiagnosticRecord crashEndingAt(const QDateTime &end, const QString &build = u"7"_s)
{
    return {CrashDiagnosticRecord::Kind::Crash, end.addSecs(-60), end, build,
            u"OS: Debian 12\nSignal: 11"_s};
}

// Runs from 12:00 to 13:00 with build 7, the default build of crashEndingAt(), so for those
// records the time alone decides the match.
const CrashReportSession session{u"S1"_s, noon, noon.addSecs(3600), u"7"_s};

} // namespace

TEST(CrashDiagnostics, StoresEachRecordOnceAndKeepsTheTwentyNewest)
{
    QTemporaryDir root;
    CrashDiagnostics store(root.filePath(u"CrashDiagnostics"_s));
    int updates = 0;
    store.setUpdated([&] { ++updates; });

    QList<CrashDiagnosticRecord> records;
    for (int i = 0; i < 21; ++i)
        records << crashEndingAt(noon.addSecs(i * 60));
    store.persist(records.mid(0, 20));
    store.persist(records.mid(0, 20)); // delivered twice
    EXPECT_EQ(QDir(store.folder()).entryList(QDir::Files).size(), 20);
    writeBytes(store.folder() + u"/upper.JSON", crashEndingAt(noon.addSecs(-9000)).encode());

    // The 21st record exceeds the limit of twenty, so the one with the earliest end, at noon, is
    // removed.
    store.persist({records.last()});
    const QStringList files = QDir(store.folder()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 21); // twenty records and the ignored upper-case file
    EXPECT_FALSE(files.contains(records.first().fingerprint() + u".json"));
    EXPECT_TRUE(files.contains(records.last().fingerprint() + u".json"));
    // The repeated delivery counted as an update although it added no file.
    EXPECT_EQ(updates, 3);

    // A period that ends before it begins is never stored; an empty list is no update.
    CrashDiagnosticRecord backwards = crashEndingAt(noon);
    backwards.begin = noon.addSecs(5);
    store.persist({backwards});
    store.persist({});
    EXPECT_FALSE(QFile::exists(store.folder() + u'/' + backwards.fingerprint() + u".json"));
    // The rejected record still raised the count from 3 to 4; the empty list did not.
    EXPECT_EQ(updates, 4);
}

TEST(CrashDiagnostics, MatchesRecordsToTheSessionTheyFallIn)
{
    using Match = CrashDiagnosticRecord::SessionMatch;
    struct Case
    {
        const char *name;
        QDateTime begin, end;
        QString build;
        Match expected;
    };
    const QDateTime end = session.endedBefore;
    // The start is inclusive and the end exclusive: a record that ends exactly at the start still
    // overlaps, one that begins exactly at the end is unrelated. A different or unknown build
    // rules out a match even when the period fits.
    const Case cases[] = {
        {"whole session", noon, end, u"7"_s, Match::Within},
        {"ends at start", noon.addSecs(-10), noon, u"7"_s, Match::Overlapping},
        {"begins at end", end, end.addSecs(10), u"7"_s, Match::Unrelated},
        {"other build", noon, end, u"8"_s, Match::Unrelated},
        {"unknown build", noon, end, u"?"_s, Match::Unrelated},
    };
    for (const Case &c : cases) {
        const CrashDiagnosticRecord record{CrashDiagnosticRecord::Kind::Crash, c.begin, c.end,
                                           c.build, {}};
        EXPECT_EQ(record.match(session), c.expected) << c.name;
    }
    // Two unknown builds do not count as the same build, although the strings are equal.
    const CrashReportSession unknown{u"S"_s, noon, end, u"?"_s};
    EXPECT_EQ(CrashDiagnosticRecord({CrashDiagnosticRecord::Kind::Hang, noon, end, u"?"_s, {}})
                  .match(unknown),
              Match::Unrelated);
}

TEST(CrashDiagnostics, SelectsTheLastSevenDaysNewestFirst)
{
    QTemporaryDir root;
    CrashDiagnostics store(root.filePath(u"CrashDiagnostics"_s));
    const QDateTime now = noon.addDays(8);
    const CrashDiagnosticRecord atCutoff = crashEndingAt(now.addSecs(-CrashDiagnostics::relevantSeconds));
    const CrashDiagnosticRecord atNow = crashEndingAt(now);
    const CrashDiagnosticRecord tooOld = crashEndingAt(now.addSecs(-CrashDiagnostics::relevantSeconds - 1));
    const CrashDiagnosticRecord future = crashEndingAt(now.addSecs(1));
    // Both bounds are inclusive: a record ending exactly at the cutoff or at now is selected, one
    // a second beyond either is not. They are stored out of order, so the result also shows the
    // sorting.
    store.persist({atCutoff, tooOld, atNow, future});
    EXPECT_EQ(store.records(std::nullopt, now), (QList<CrashDiagnosticRecord>{atNow, atCutoff}));
    EXPECT_EQ(CrashDiagnosticRecord::decode(atNow.encode()), atNow);
}

TEST(CrashReportText, ConfirmedRecordsAndLongDiagnosticsInTheReport)
{
    CrashReportContext context{session, u"Recent app activity"_s, std::nullopt};
    // Covers 12:01 to 12:02, wholly inside the session.
    CrashDiagnosticRecord within = crashEndingAt(noon.addSecs(120));
    within.details = QString(40000, u'x');
    // The first flag includes the diagnostics, the second asks for a preview. With diagnostics off
    // the record still decides the classification, but its details give way to one line.
    const QString off = context.reportText({within}, false, true);
    EXPECT_EQ(off, u"Classification: confirmed crash evidence in the prior session.\n\n"
                   u"System diagnostic details omitted: Include diagnostics is off.\n\n"
                   u"Recent app activity"_s);

    const QString preview = context.reportText({within}, true, true);
    EXPECT_TRUE(preview.endsWith(u"\n[Preview limited; complete system diagnostics are in the "
                                 u"optional Mail attachment.]"));
    // The 40000 characters of details are cut for the preview; the full text below keeps them to
    // the end.
    EXPECT_LT(preview.size(), 32300);
    EXPECT_TRUE(context.reportText({within}, true, false).endsWith(QString(40000, u'x')));

    // Covers 30 seconds before noon to 30 seconds after, so it begins before the session and is
    // reported only as possibly related.
    CrashDiagnosticRecord overlapping = crashEndingAt(noon.addSecs(30));
    CrashDiagnosticRecord hang = within;
    hang.kind = CrashDiagnosticRecord::Kind::Hang;
    EXPECT_TRUE(context.reportText({overlapping}, true, true)
                    .contains(u"\n\nPossibly related system diagnostics are available"));
    EXPECT_TRUE(context.reportText({hang}, false, true)
                    .startsWith(u"Classification: system-recorded hang in the prior session;"));
    // Without a session no record belongs to the report.
    context.session.reset();
    // The same record counted as confirmed evidence above.
    EXPECT_TRUE(context.reportText({within}, true, true).contains(u"Report completeness: activity only."));
}

TEST(CrashDiagnostics, TheAttachmentIsNamedByItsContentAndPrivate)
{
    QTemporaryDir root;
    CrashDiagnostics store(root.filePath(u"CrashDiagnostics"_s));
    // With no records, session or report text there is nothing to write, so no path comes back.
    EXPECT_EQ(store.exportAttachment({}, std::nullopt, std::nullopt), std::nullopt);
    const auto first = store.exportAttachment({}, session, u"report"_s);
    ASSERT_TRUE(first);
    // The same content gives the same path again, not a second file.
    EXPECT_EQ(store.exportAttachment({}, session, u"report"_s), first);
    EXPECT_EQ(bytesOf(*first), "report");
    EXPECT_EQ(QFile(*first).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    // Without a session the record cannot be tied to a run, and the text has to say so.
    const auto recent = store.exportAttachment({crashEndingAt(noon)}, std::nullopt, std::nullopt);
    ASSERT_TRUE(recent);
    EXPECT_TRUE(QString::fromUtf8(bytesOf(*recent))
                    .startsWith(u"System crash diagnostic\nRecent diagnostic; not attributed"));
}
