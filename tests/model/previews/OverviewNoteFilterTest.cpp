/*
 * Checks how a list of note previews is searched and filtered by folder. The scoring tests grade
 * one note against a query, where 0 is the best match and no value means the note is dropped; the
 * list tests run the whole filter and compare the resulting order. Small builders derive IDs from
 * plain numbers, and overviewNoteNumbers turns them back, so an expected order can be written as a
 * list of numbers.
 */
#include "NoteRecordTestSupport.h"
#include "model/note/FolderFilter.h"
#include "model/note/NoteFolder.h"
#include "model/previews/NotePreview.h"
#include "model/previews/OverviewNoteFilter.h"
#include "model/values/text/SearchNormalization.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

using NoteTesting::uuid;

namespace {

NotePreview overviewNote(int n, const QString &title, const QString &text = {},
                         const QSet<QUuid> &folders = {})
{
    NotePreview note;
    note.id = uuid(n);
    note.title = title;
    note.searchableText = text;
    note.folderIDs = folders;
    return note;
}

NoteFolder overviewFolder(int n)
{
    NoteFolder folder;
    folder.id = uuid(n);
    return folder;
}

// Finds each number by trying uuid(0) to uuid(999). A note with an ID outside that range adds
// nothing and would silently shorten the result, so keep test numbers below 1000.
QList<int> overviewNoteNumbers(const QList<NotePreview> &notes)
{
    QList<int> numbers;
    for (const NotePreview &note : notes) {
        for (int n = 0; n < 1000; ++n) {
            if (note.id == uuid(n)) {
                numbers.append(n);
                break;
            }
        }
    }
    return numbers;
}

class OverviewNoteFilterTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_previousLocale); }

    static std::optional<int> scoreOf(const NotePreview &note, const QString &search)
    {
        // Scoring is handed an already normalized query, while computeFilteredNotes takes the raw
        // one.
        const auto candidate = OverviewNoteFilter::scoreNoteForSearch(
            0, note, SearchNormalization::normalized(search));
        return candidate ? std::optional(candidate->score) : std::nullopt;
    }

private:
    // Filled when the fixture is constructed, before SetUp replaces the default, so it holds the
    // locale that TearDown has to restore.
    QLocale m_previousLocale;
};

} // namespace

TEST_F(OverviewNoteFilterTest, RanksByHowWellTheTitleMatchesAndDropsNotesMissingAWord)
{
    // From best to worst: 0 the title is the query, 1 it starts with it, 2 it holds the phrase
    // further on, 3 it holds the words apart, 4 title and text share the words, 5 the text alone
    // has them. Note 8 is dropped because "groceries" does not contain "grocery".
    const struct
    {
        NotePreview note;
        std::optional<int> score;
    } cases[] = {
        {overviewNote(1, "Errands", "buy a grocery list"), 5},
        {overviewNote(2, "Shopping list", "grocery run"), 4},
        {overviewNote(3, "List of grocery items"), 3},
        {overviewNote(4, "My grocery list"), 2},
        {overviewNote(5, "Grocery list for Monday"), 1},
        {overviewNote(6, "grocery list"), 0},
        {overviewNote(7, "Grocery run", "nothing more"), std::nullopt},
        {overviewNote(8, "Lists", "groceries"), std::nullopt},
        // Same score as note 4: keeps its place after it.
        {overviewNote(9, "Our grocery list"), 2},
    };
    QList<NotePreview> notes;
    for (const auto &entry : cases) {
        EXPECT_EQ(scoreOf(entry.note, "Grocery List"), entry.score)
            << entry.note.title.toStdString();
        notes.append(entry.note);
    }
    // Blanks and the newline around the query must not matter. Lower scores come first, and the
    // tie at 2 keeps the input order, 4 before 9.
    EXPECT_EQ(overviewNoteNumbers(OverviewNoteFilter::computeFilteredNotes(
                  notes, {}, FolderFilter::all(), "  Grocery List\n")),
              (QList<int>{6, 5, 4, 9, 3, 2, 1}));
}

TEST_F(OverviewNoteFilterTest, MatchesAcrossDiacriticsHyphensFileNamesAndCodeLanguages)
{
    EXPECT_EQ(scoreOf(overviewNote(1, "Résumé"), "resume"), 0);
    EXPECT_EQ(scoreOf(overviewNote(1, "Inbox", "send the email"), "e-mail"), 5);

    NotePreview withFloaters = overviewNote(1, "Budget", "figures");
    FloaterThumb file;
    file.filename = "quarterly-report.xlsx";
    FloaterThumb code;
    code.codeLanguage = "Python";
    withFloaters.floaters = {file, code};
    // File names and code languages rank like body text: alone they give 5, together with a word
    // from the title 4.
    EXPECT_EQ(scoreOf(withFloaters, "report"), 5);
    EXPECT_EQ(scoreOf(withFloaters, "python"), 5);
    EXPECT_EQ(scoreOf(withFloaters, "budget python"), 4);
    EXPECT_EQ(scoreOf(withFloaters, "budget rust"), std::nullopt);
}

TEST_F(OverviewNoteFilterTest, ABlankQueryReturnsTheFolderFilteredNotesInTheirOrder)
{
    const QList<NotePreview> notes = {overviewNote(3, "Zeta", {}, {uuid(100)}),
                                      overviewNote(1, "Alpha"), overviewNote(2, "alpha beta")};
    // A query of hyphens and blanks has nothing left to search for, so it must act like an empty
    // one instead of dropping every note.
    for (const QString &search : {QString(), QString(" \n\t "), QString("-"), QString(" - -- ")}) {
        EXPECT_EQ(overviewNoteNumbers(OverviewNoteFilter::computeFilteredNotes(
                      notes, {}, FolderFilter::all(), search)),
                  (QList<int>{3, 1, 2}))
            << search.toStdString();
    }
}

TEST_F(OverviewNoteFilterTest, FolderIdentifiersOfMissingFoldersCountAsUnfiled)
{
    const QUuid kept = uuid(100);
    const QUuid gone = uuid(101);
    const QList<NotePreview> notes = {
        overviewNote(1, "in kept", {}, {kept}), overviewNote(2, "in gone", {}, {gone}),
        overviewNote(3, "in both", {}, {kept, gone}), overviewNote(4, "in none")};
    // Folder 101 is missing from this list. Note 2 therefore counts as unfiled, note 3 is shown
    // under 100 alone, and a filter on 101 finds nothing although two notes carry it.
    const QList<NoteFolder> folders = {overviewFolder(100)};
    const struct
    {
        FolderFilter filter;
        QList<int> shown;
    } cases[] = {
        {FolderFilter::all(), {1, 2, 3, 4}},
        {FolderFilter::unfiled(), {2, 4}},
        {FolderFilter::folder(kept), {1, 3}},
        {FolderFilter::folder(gone), {}},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(overviewNoteNumbers(
                      OverviewNoteFilter::computeFilteredNotes(notes, folders, entry.filter, {})),
                  entry.shown)
            << int(entry.filter.kind());
    }
}
