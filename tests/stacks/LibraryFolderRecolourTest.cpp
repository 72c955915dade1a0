/*
 * Recolours a folder's notes through the library service and reads the results back from the
 * store. The recolour tests file their notes with start, ask for the folder's note IDs and hand
 * that list to a recolour call, then move the manual scheduler on. The order of the list decides
 * whose turn comes first: the first note changes in the due run, the later ones as the clock
 * advances. The ids list keeps the order of creation, so its last index is the note outside the
 * folder.
 */
#include "StacksFixture.h"
#include "model/note/NoteFolder.h"
#include "stacks/StackController.h"
#include "stacks/arrange/StackRecolour.h"
#include "windows/services/library/NotesForLibrary.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtCore/QRandomGenerator>

// The library's folder menu recolours a folder's notes through the window manager and the real
// stack controller; each colour lands in the store on its turn of the manual scheduler.
class LibraryFolderRecolourTest : public StacksFixture
{
protected:
    QList<QUuid> ids;
    QUuid folderID;

    // `count` closed notes with a custom colour, all filed in one folder, and one unfiled.
    void start(int count)
    {
        QList<NoteRecord> records;
        // The extra pass makes the unfiled note: start(3) seeds indexes 0 to 3, and only 0, 1 and
        // 2 are filed below.
        for (int i = 0; i < count + 1; ++i) {
            NoteRecord record = note(QString::number(i), {100, 100, 300, 400}, false);
            record.customColorHex = QStringLiteral("123456");
            records.append(record);
        }
        seedNotes(records);
        startStacks();
        for (const NoteRecord &record : std::as_const(records))
            ids.append(record.id);
        folderID = store->createFolder(QStringLiteral("Work"), std::nullopt).id;
        store->addNotesToFolder(ids.mid(0, count), folderID);
    }
    LibraryServices &library() { return desktop->room<NotesForLibrary>(); }
    std::optional<QString> hex(int i) const { return stored(ids.at(i)).customColorHex; }
};

TEST_F(LibraryFolderRecolourTest, ASpectrumOfHueHalfShadesThreeNotesOneAfterTheOther)
{
    start(3);
    const QList<QUuid> filed = library().libraryFolderNoteIDs(folderID);
    EXPECT_EQ(filed, ids.mid(0, 3));
    library().libraryApplySpectrum(filed, 0.5);
    scheduler.runDue();
    // Hue 0.5 is cyan, so green and blue stay equal with red below them, and the shade darkens
    // down the list: FA, then D9, then B8.
    EXPECT_EQ(hex(0), QStringLiteral("DCFAFA"));
    // The second note still has its seeded colour, which shows that a due run takes only the first
    // turn.
    EXPECT_EQ(hex(1), QStringLiteral("123456"));
    scheduler.advanceSeconds(0.046);
    EXPECT_EQ(hex(1), QStringLiteral("8DD9D9"));
    scheduler.advanceSeconds(0.045);
    EXPECT_EQ(hex(2), QStringLiteral("4DB8B8"));
    EXPECT_EQ(hex(3), QStringLiteral("123456")) << "the unfiled note keeps its colour";
}

TEST_F(LibraryFolderRecolourTest, FolderNotesComeByTheirOpenWindowsHighestFirst)
{
    start(3);
    openWindow(ids.at(2));
    openWindow(ids.at(1));
    setNoteWindowFrame(*desktop->window(ids.at(2)), Rect(100, 500, 300, 300));
    setNoteWindowFrame(*desktop->window(ids.at(1)), Rect(100, 100, 300, 300));
    // The note at y 500 comes before the one at y 100, since y grows upwards here; the closed note
    // follows the open ones.
    EXPECT_EQ(library().libraryFolderNoteIDs(folderID),
              (QList<QUuid>{ids.at(2), ids.at(1), ids.at(0)}));
    EXPECT_TRUE(library().libraryFolderNoteIDs(QUuid::createUuid()).isEmpty());
}

TEST_F(LibraryFolderRecolourTest, SameColourMakesEveryNotePinkWithinATenthOfASecond)
{
    start(3);
    library().libraryApplyPaperColor(library().libraryFolderNoteIDs(folderID), StickyColor::Pink);
    scheduler.advanceSeconds(0.091);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stored(ids.at(i)).color, StickyColor::Pink) << i;
        // A paper colour has to clear the custom hex as well, so no value may be left here.
        EXPECT_EQ(hex(i), std::nullopt) << i;
    }
    EXPECT_NE(stored(ids.at(3)).color, StickyColor::Pink);
}

TEST_F(LibraryFolderRecolourTest, UniqueColoursGiveSevenPaperColoursThenACustomOne)
{
    start(8);
    // A fixed seed gives the same draw on every run.
    QRandomGenerator random(7);
    controller().stackRecolour().recolourRandom = &random;
    const StickyColor eighthColor = stored(ids.at(7)).color;
    library().libraryApplyUniqueColors(library().libraryFolderNoteIDs(folderID));
    scheduler.advanceSeconds(0.5);
    QSet<int> papers;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(hex(i), std::nullopt) << i;
        papers.insert(int(stored(ids.at(i)).color));
    }
    // A set drops repeats, so seven entries mean that no paper colour was used twice.
    EXPECT_EQ(papers.size(), 7);
    EXPECT_EQ(stored(ids.at(7)).color, eighthColor);
    ASSERT_TRUE(hex(7));
    EXPECT_NE(*hex(7), QStringLiteral("123456"));
}

TEST_F(LibraryFolderRecolourTest, TurnsStillDueWhenTheWindowManagerHasGoneChangeNothing)
{
    start(3);
    library().libraryApplyPaperColor(library().libraryFolderNoteIDs(folderID), StickyColor::Pink);
    scheduler.runDue();
    ASSERT_EQ(stored(ids.at(0)).color, StickyColor::Pink);
    const StickyColor secondColor = stored(ids.at(1)).color;
    // The second and third turns are still waiting when the window manager goes; running them
    // afterwards must leave the store as it is.
    desktop.reset();
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(stored(ids.at(1)).color, secondColor);
    EXPECT_EQ(hex(2), QStringLiteral("123456"));
}
