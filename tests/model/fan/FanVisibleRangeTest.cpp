/*
 * Checks which cards of a fan are shown and which are kept warm around a selected index. One table
 * compares both ranges for the same count and selection. The other test builds notes with
 * predictable thumbnail keys and compares the keys collected for a selection with those of the
 * expected note numbers; both sides are sets, so order does not matter.
 */
#include "model/fan/FanVisibleRange.h"
#include "model/previews/NotePreview.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using FanVisibleRange::Range;

TEST(FanVisibleRangeTest, TheSelectedCardAndThreeOnEachSideAreShown)
{
    const struct
    {
        qsizetype count;
        qsizetype selected;
        // Ranges are half-open: {7, 14} for card 10 of 20 means cards 7 to 13, three on each side.
        // Near an end the range is cut, not shifted, so selection 0 of 10 shows only {0, 4}.
        Range visible;
        Range warm;
    } cases[] = {
        {0, 0, {0, 0}, {0, 0}},    {0, 5, {0, 0}, {0, 0}},     {1, 0, {0, 1}, {0, 1}},
        {10, 9, {6, 10}, {4, 10}}, {10, 40, {6, 10}, {4, 10}}, {10, -4, {0, 4}, {0, 6}},
        {10, 0, {0, 4}, {0, 6}},   {20, 10, {7, 14}, {5, 16}}, {3, 1, {0, 3}, {0, 3}},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.selected << " of " << entry.count);
        EXPECT_EQ(FanVisibleRange::visibleRange(entry.count, entry.selected), entry.visible);
        EXPECT_EQ(FanVisibleRange::keepWarmRange(entry.count, entry.selected), entry.warm);
    }
    // An empty list also yields 0, which is then no valid index, so callers still have to check
    // the count.
    EXPECT_EQ(FanVisibleRange::effectiveIndex(0, 7), 0);
    EXPECT_EQ(FanVisibleRange::effectiveIndex(10, 40), 9);
}

namespace {

FullPictureThumbnailSource fanRangeTestSource(const QString &key)
{
    FullPictureThumbnailSource source;
    source.key = key;
    return source;
}

// Note n holds a floater "f<n>", a top object "s<n>" and a floater without a picture.
QList<NotePreview> fanRangeTestNotes(int count)
{
    QList<NotePreview> notes;
    for (int n = 0; n < count; ++n) {
        NotePreview note;
        note.id = QUuid::createUuid();
        FloaterThumb floater;
        floater.thumbnailSource = fanRangeTestSource(u"f%1"_s.arg(n));
        note.floaters = {floater, FloaterThumb{}};
        StructuredCardPreview structured;
        structured.thumbnailSource = fanRangeTestSource(u"s%1"_s.arg(n));
        note.topStructureds = {structured};
        notes.append(note);
    }
    return notes;
}

// Unlike Range, both ends are included here: (5, 15) names eleven notes. The floater without a
// picture has no key in the set, so collecting one for it would fail the comparison.
QSet<QString> fanRangeTestKeys(int from, int to)
{
    QSet<QString> keys;
    for (int n = from; n <= to; ++n)
        keys << u"f%1"_s.arg(n) << u"s%1"_s.arg(n);
    return keys;
}

} // namespace

TEST(FanVisibleRangeTest, ThumbnailsOfTheNotesWithinFiveOfTheSelectionStayWarm)
{
    const QList<NotePreview> notes = fanRangeTestNotes(20);
    EXPECT_EQ(FanVisibleRange::thumbnailKeysToKeepWarm(notes, 0), fanRangeTestKeys(0, 5));
    EXPECT_EQ(FanVisibleRange::thumbnailKeysToKeepWarm(notes, 10), fanRangeTestKeys(5, 15));
    // 99 is first clamped to the last note, 19, and the lower end is then 19 − 5 = 14.
    EXPECT_EQ(FanVisibleRange::thumbnailKeysToKeepWarm(notes, 99), fanRangeTestKeys(14, 19));
    EXPECT_TRUE(FanVisibleRange::thumbnailKeysToKeepWarm({}, 0).isEmpty());
}
