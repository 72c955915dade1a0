/*
 * Checks how a fan's notes are rearranged with the most recent or the focused one in the centre.
 * Notes are written as letters: rebalancingLetterNotes turns a string into previews, and
 * rebalancingLettersOf turns the result back, so each case reads as strings going in and coming
 * out. The shown notes are balanced and come first, and those hidden by the filter follow. The
 * second test covers the inputs for which there is no result.
 */
#include "NoteRecordTestSupport.h"
#include "model/note/FolderFilter.h"
#include "model/note/NoteFolder.h"
#include "model/previews/fan/FanRecencyRebalancing.h"
#include "model/previews/NotePreview.h"

#include <gtest/gtest.h>

using NoteTesting::uuid;

namespace {

// Notes are letters; lower-case ones are filed in folder 100, which exists.
constexpr int rebalancingFolder = 100;

// Both cases of a letter give the same id, so the recency list can name a note in either. For A to
// Z the numbers are 65 to 90 and cannot meet the folder's 100.
QUuid rebalancingLetterID(QChar letter)
{
    return uuid(letter.toUpper().unicode());
}

QList<NotePreview> rebalancingLetterNotes(const QString &letters)
{
    QList<NotePreview> notes;
    for (const QChar letter : letters) {
        NotePreview note;
        note.id = rebalancingLetterID(letter);
        if (letter.isLower())
            note.folderIDs = {uuid(rebalancingFolder)};
        notes.append(note);
    }
    return notes;
}

QList<QUuid> rebalancingLetterIDs(const QString &letters)
{
    QList<QUuid> ids;
    for (const QChar letter : letters)
        ids.append(rebalancingLetterID(letter));
    return ids;
}

// The letter's case comes from the folders the note still holds, so the string also shows that
// filing survived. An id outside A to Z adds nothing and would show up as a missing letter.
QString rebalancingLettersOf(const QList<NotePreview> &notes)
{
    QString letters;
    for (const NotePreview &note : notes) {
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
            if (note.id == rebalancingLetterID(letter))
                letters.append(note.folderIDs.isEmpty() ? QChar(letter) : QChar(letter).toLower());
        }
    }
    return letters;
}

} // namespace

TEST(FanRecencyRebalancingTest, BalancesTheShownNotesAroundTheCentreAndKeepsTheHiddenOnesAfter)
{
    NoteFolder folder;
    folder.id = uuid(rebalancingFolder);
    const FolderFilter inFolder = FolderFilter::folder(folder.id);
    // From the recency ABCDEF, A takes the centre, B goes left, C right, D left, then E and F
    // right: DBACEF. A shown focus note takes the centre instead, and the others are dealt out
    // around it in the same way, so C among ABCD gives ACBD.
    const struct
    {
        const char *name;
        QString notes;
        QString recency;
        std::optional<QChar> focus;
        FolderFilter filter;
        QString order;
        // An index into the whole result. As the shown notes come first, it is also the index
        // among them.
        int centre;
    } cases[] = {
        {"six around the most recent", "FEDCBA", "ABCDEF", {}, FolderFilter::all(), "DBACEF", 2},
        {"three", "CBA", "ABC", {}, FolderFilter::all(), "BAC", 1},
        {"two", "BA", "AB", {}, FolderFilter::all(), "AB", 0},
        {"a shown focus note", "ABCD", "ABCD", 'C', FolderFilter::all(), "ACBD", 1},
        {"one shown note, hidden ones keep their order", "XbYZ", "ZYXB", {}, inFolder, "bXYZ", 0},
        {"a hidden focus note is ignored", "abCd", "Cdba", 'C', inFolder, "bdaC", 1},
        {"unlisted shown notes follow in list order",
         "ABCD",
         "C",
         {},
         FolderFilter::all(),
         "ACBD",
         1},
        {"listed identifiers of no note are dropped",
         "ABC",
         "QAZBC",
         {},
         FolderFilter::all(),
         "BAC",
         1},
        {"a repeated listed identifier counts once",
         "ABC",
         "AABC",
         {},
         FolderFilter::all(),
         "BAC",
         1},
    };
    for (const auto &entry : cases) {
        const auto result = FanRecencyRebalancing::rebalanced(
            rebalancingLetterNotes(entry.notes), {folder}, rebalancingLetterIDs(entry.recency),
            entry.focus ? std::optional(rebalancingLetterID(*entry.focus)) : std::nullopt,
            entry.filter);
        // The result is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(result) << entry.name;
        EXPECT_EQ(rebalancingLettersOf(result->notes), entry.order) << entry.name;
        EXPECT_EQ(result->centerPosition, entry.centre) << entry.name;
    }
}

// With no note to put in the centre, the result is empty rather than the list unchanged. Here no
// note is filed in folder 7; the second call has no notes at all.
TEST(FanRecencyRebalancingTest, AFilterThatShowsNoNoteReordersNothing)
{
    EXPECT_FALSE(FanRecencyRebalancing::rebalanced(rebalancingLetterNotes("ABC"), {},
                                                   rebalancingLetterIDs("ABC"), std::nullopt,
                                                   FolderFilter::folder(uuid(7))));
    EXPECT_FALSE(FanRecencyRebalancing::rebalanced({}, {}, {}, std::nullopt, FolderFilter::all()));
}
