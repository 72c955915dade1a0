/*
 * Tests the hold that keeps the recents list from reshuffling while the library is active.
 * Candidates come newest first and are cut to a limit; the first listing freezes its identifiers,
 * and later ones keep those places and put newcomers in front. Notes are single letters, so a list
 * reads as a string such as "CAB".
 */
#include "model/library/LibraryRecentsHold.h"
#include "model/note/record/NoteRecord.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Notes named by one letter; the letter is the title and, through its code, the identifier.
NoteRecord holdNote(QChar letter)
{
    NoteRecord note;
    note.id = QUuid(uint(letter.unicode()), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    note.title = QString(letter);
    return note;
}

QList<NoteRecord> holdNotes(const QString &letters)
{
    QList<NoteRecord> notes;
    for (const QChar letter : letters)
        notes.append(holdNote(letter));
    return notes;
}

QString holdTitles(const QList<NoteRecord> &notes)
{
    QString titles;
    for (const NoteRecord &note : notes)
        titles += note.title;
    return titles;
}

class LibraryRecentsHoldTest : public ::testing::Test
{
protected:
    // Each call may change what is held, so the expectations in a test build on one another and
    // cannot be reordered.
    QString listed(const QString &candidates, qsizetype limit = 2)
    {
        return holdTitles(hold.apply(holdNotes(candidates), limit));
    }

    bool libraryActive = true;
    LibraryRecentsHold hold{[this] {
        return libraryActive;
    }};
};

TEST_F(LibraryRecentsHoldTest, KeepsHeldPlacesAndPutsNewcomersInFront)
{
    EXPECT_EQ(listed(u"ABC"_s), u"AB"_s);
    ASSERT_TRUE(hold.frozenIDs());
    EXPECT_EQ(*hold.frozenIDs(), (QList<QUuid>{holdNote(u'A').id, holdNote(u'B').id}));

    // C enters the first two candidates without being held, so it goes in front of A and B. In the
    // next call B and C lead, but both are held by now and nothing moves.
    EXPECT_EQ(listed(u"CAB"_s), u"CAB"_s) << "C edited: in front, and the list grows past 2";
    EXPECT_EQ(listed(u"BCA"_s), u"CAB"_s) << "held notes keep their places when edited";
    EXPECT_EQ(listed(u"DBCA"_s), u"DCAB"_s);
}

TEST_F(LibraryRecentsHoldTest, AnEditWithinTheHoldChangesNothing)
{
    EXPECT_EQ(listed(u"ABC"_s), u"AB"_s);
    // A and B have swapped, but both are held; C is third with a limit of 2 and stays out.
    EXPECT_EQ(listed(u"BAC"_s), u"AB"_s);
}

TEST_F(LibraryRecentsHoldTest, AHeldNoteThatIsNoLongerACandidateDropsOut)
{
    EXPECT_EQ(listed(u"ABCD"_s, 3), u"ABC"_s);
    // B is gone from the candidates, so it leaves the list and the frozen identifiers too, while A
    // and C keep their order.
    EXPECT_EQ(listed(u"AC"_s, 3), u"AC"_s);
    EXPECT_EQ(*hold.frozenIDs(), (QList<QUuid>{holdNote(u'A').id, holdNote(u'C').id}));
}

TEST_F(LibraryRecentsHoldTest, AnInactiveLibraryOrAReleaseListsPlainRecency)
{
    EXPECT_EQ(listed(u"ABC"_s), u"AB"_s);
    libraryActive = false;
    EXPECT_EQ(listed(u"CAB"_s), u"CA"_s);
    EXPECT_FALSE(hold.frozenIDs());

    libraryActive = true;
    // The new hold starts from the present order. Had the old one survived, A and B would still be
    // in their places, with C in front.
    EXPECT_EQ(listed(u"CAB"_s), u"CA"_s) << "a fresh hold starts";
    hold.release();
    EXPECT_FALSE(hold.frozenIDs());
    EXPECT_EQ(listed(u"BCA"_s), u"BC"_s);
}

TEST_F(LibraryRecentsHoldTest, ALimitBeyondTheCandidatesListsThemAll)
{
    EXPECT_EQ(listed(u"AB"_s, 30), u"AB"_s);
    EXPECT_EQ(listed(QString(), 30), u""_s) << "everything vanished";
    // An empty hold is still a hold: the optional has a value, an empty list, which is different
    // from `nullopt`.
    EXPECT_EQ(hold.frozenIDs(), std::optional<QList<QUuid>>(QList<QUuid>()));
}

TEST(LibraryRecentsHoldSharedTest, HoldsNothingUntilTheShellTellsHowToFindTheLibrary)
{
    // `shared()` returns the same object on each call, so a state set by another test in the same
    // process would carry over into this one.
    LibraryRecentsHold &shared = LibraryRecentsHold::shared();
    EXPECT_EQ(&shared, &LibraryRecentsHold::shared());
    EXPECT_EQ(holdTitles(shared.apply(holdNotes(u"ABC"_s), 2)), u"AB"_s);
    EXPECT_FALSE(shared.frozenIDs());
}

} // namespace
