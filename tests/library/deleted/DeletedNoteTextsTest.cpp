/*
 * Checks the wording derived from a deleted note's dates and size: whole days left, their text,
 * the storage size and the one-line summary. Entries are built from offsets in seconds around one
 * fixed instant, which is also passed in as the current time, so no result depends on the real
 * clock. The fixture sets US English as the default locale, so the expected strings don't vary
 * with the machine.
 */
#include "library/deleted/DeletedNoteTexts.h"
#include "store/deleted/DeletedNoteEntry.h"

#include <QtCore/QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double deletedTextsDay = 86400;
const Date deletedTextsNow(800'000'000);

// Both offsets count seconds from deletedTextsNow; a negative one lies in the past.
DeletedNoteEntry deletedTextsEntry(double deletedOffset, double expiresOffset)
{
    DeletedNoteEntry entry;
    entry.displayTitle = QStringLiteral("Trip");
    entry.deletedAt = deletedTextsNow.addingSeconds(deletedOffset);
    entry.expiresAt = deletedTextsNow.addingSeconds(expiresOffset);
    return entry;
}

} // namespace

class DeletedNoteTextsTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // later.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(DeletedNoteTextsTest, DaysLeftCountsWholeDaysUpToTheExpiry)
{
    const double retention = DeletedNoteEntry::retentionSeconds;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char *name;
        double deletedOffset;
        double expiresOffset;
        qint64 days;
        const char *text;
    };
    // A part of a day counts as a whole one: 1.5 days give 2, one second gives 1. Past the expiry
    // the count goes negative while the text stays the same. An expiry that isn't finite is
    // replaced: deleted 2 days ago leaves 30 - 2 = 28. Finite but huge values stop at 1e15 either
    // way, as 1e300 seconds in days would not fit a qint64.
    const Case cases[] = {
        {"deleted now", 0, retention, 30, "30 days left"},
        {"a moment ago", -1, retention - 1, 30, "30 days left"},
        {"a day and a half", -retention, 1.5 * deletedTextsDay, 2, "2 days left"},
        {"one second before expiry", -retention, 1, 1, "1 day left"},
        {"at expiry", -retention, 0, 0, "Deletes today"},
        {"past expiry", -retention - 3 * deletedTextsDay, -3 * deletedTextsDay, -3,
         "Deletes today"},
        // A damaged index: the expiry falls back on the deletion plus 30 days.
        {"NaN expiry", -2 * deletedTextsDay, nan, 28, "28 days left"},
        {"infinite expiry", -2 * deletedTextsDay, inf, 28, "28 days left"},
        {"minus infinite expiry", 0, -inf, 30, "30 days left"},
        {"no usable date", nan, nan, 30, "30 days left"},
        {"huge expiry", 0, 1e300, qint64(1e15), "1000000000000000 days left"},
        {"huge past expiry", 0, -1e300, qint64(-1e15), "Deletes today"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DeletedNoteEntry entry = deletedTextsEntry(c.deletedOffset, c.expiresOffset);
        EXPECT_EQ(DeletedNoteTexts::daysLeft(entry, deletedTextsNow), c.days);
        EXPECT_EQ(DeletedNoteTexts::daysLeftText(entry, deletedTextsNow),
                  QString::fromLatin1(c.text));
    }
}

TEST_F(DeletedNoteTextsTest, SizeAndSummaryReadAsTheCardShowsThem)
{
    DeletedNoteEntry entry = deletedTextsEntry(0, DeletedNoteEntry::retentionSeconds);
    // The smallest qint64 is included because negating it would overflow.
    for (const qint64 bytes : {qint64(0), qint64(-5), std::numeric_limits<qint64>::min()}) {
        entry.storageBytes = bytes;
        EXPECT_EQ(DeletedNoteTexts::storageSizeText(entry), QStringLiteral("0 bytes")) << bytes;
    }
    entry.storageBytes = 2000;
    EXPECT_EQ(DeletedNoteTexts::storageSizeText(entry), QStringLiteral("2 KB"));
    EXPECT_EQ(DeletedNoteTexts::accessibilitySummary(entry, deletedTextsNow),
              QStringLiteral("Trip, 30 days left, 2 KB"));

    // An empty title keeps its place, so the summary starts with the separator.
    entry.displayTitle.clear();
    entry.storageBytes = 0;
    EXPECT_EQ(DeletedNoteTexts::accessibilitySummary(entry, deletedTextsNow),
              QStringLiteral(", 30 days left, 0 bytes"));
}
