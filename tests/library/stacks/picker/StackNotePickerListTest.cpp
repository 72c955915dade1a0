/*
 * Checks the picker's rows and the list of ids it hands back. Rows are read through the view's
 * model and results through the fixture's commits, so the tests see search, order, ticks and roles
 * as the sheet presents them. Searching changes which rows are listed but not which notes are
 * ticked. The last test calls the row tint rule directly and needs no launched picker.
 */
#include "StackNotePickerFixture.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/library/stacks/StackNotePickerRules.h"

// What the picker lists and hands back: titles searched and ordered as the user reads them,
// ticks that outlive the search, the requested notes first in the result.
class StackNotePickerListTest : public StackNotePickerFixture
{};

TEST_F(StackNotePickerListTest, SearchFindsTitlesIgnoringCaseAndAccentsButNeverBodies)
{
    NoteRecord cafe = note(u"Menu"_qs, Rect(40, 60, 330, 480), false);
    cafe.title = u"CAFÉ Menu"_qs;
    // The searched word stands in this note's body and not in its title, so a search of bodies
    // would list it.
    NoteRecord body = note(u"the cafe on the corner"_qs, Rect(40, 60, 330, 480), false);
    body.title = u"Walk"_qs;
    NoteRecord other = note(u"Groceries"_qs, Rect(40, 60, 330, 480), false);
    other.title = u"Groceries"_qs;
    launchWith({cafe, body, other});
    openPicker(StackNotePickerRequest::fresh());

    typeSearch(u"cafe"_qs);
    EXPECT_EQ(listedTitles(), QStringList{u"CAFÉ Menu"_qs});
    // The text is searched as typed: a space more finds nothing.
    typeSearch(u"cafe "_qs);
    // The trailing space matches the one between the two words of the title.
    EXPECT_EQ(listedTitles(), QStringList{u"CAFÉ Menu"_qs});
    // The title has nothing before its first word, so a leading space cannot match.
    typeSearch(u" cafe"_qs);
    EXPECT_TRUE(listedTitles().isEmpty());
    typeSearch(QString());
    // The empty search lists every note again, by title: Walk was stored second but comes last.
    EXPECT_EQ(listedTitles(), (QStringList{u"CAFÉ Menu"_qs, u"Groceries"_qs, u"Walk"_qs}));
}

TEST_F(StackNotePickerListTest, AHiddenTickStillCountsAndIsPicked)
{
    const QList<QUuid> ids = launchWithTitles({u"Apples"_qs, u"Pears"_qs, u"Plums"_qs});
    openPicker(StackNotePickerRequest::fresh());
    clickRow(ids[0]);
    // Hides Apples, which was ticked before the search, and leaves Plums to be ticked under it.
    typeSearch(u"um"_qs);
    EXPECT_EQ(listedTitles(), QStringList{u"Plums"_qs});
    clickRow(ids[2]);
    EXPECT_EQ(countText(), u"2 selected");
    EXPECT_TRUE(confirmButton().isEnabled());
    confirmButton().click();
    // Apples is handed back although its row was hidden at the time of the confirm.
    EXPECT_EQ(commits, (QList<QList<QUuid>>{{ids[0], ids[2]}}));
}

TEST_F(StackNotePickerListTest, RequestedNotesComeFirstThenTitleOrderWithTiesInStoreOrder)
{
    // Store order: Zebra, Note 10, Same (first), Note 2, Same (second).
    const QList<QUuid> ids =
        launchWithTitles({u"Zebra"_qs, u"Note 10"_qs, u"same"_qs, u"Note 2"_qs, u"Same"_qs});
    // Zebra is requested before Note 2, against title order, to show that the request's own order
    // is kept.
    openPicker(StackNotePickerRequest::fresh(std::nullopt, {ids[0], ids[3]}));
    // Numbers compare by value, so 2 comes before 10. The two titles that differ only in case are
    // equal and keep their store order. Requested notes are ticked but get no special place in the
    // list.
    EXPECT_EQ(listedTitles(),
              (QStringList{u"Note 2"_qs, u"Note 10"_qs, u"same"_qs, u"Same"_qs, u"Zebra"_qs}));
    EXPECT_TRUE(isTicked(ids[0]));
    EXPECT_TRUE(isTicked(ids[3]));
    // Clicked out of title order on purpose, since the order of clicks must not reach the result.
    clickRows({ids[4], ids[1], ids[2]});
    confirmButton().click();
    ASSERT_EQ(commits.size(), 1);
    // First the request, Zebra and Note 2, then the rest by title: Note 10, same, Same.
    EXPECT_EQ(commits.first(), (QList<QUuid>{ids[0], ids[3], ids[1], ids[2], ids[4]}));
}

TEST_F(StackNotePickerListTest, UntitledAndLockedNotesAreTitledUntitled)
{
    NoteRecord blank = note(QString(), Rect(40, 60, 330, 480), false);
    NoteRecord fromBody = note(u"First line\nsecond"_qs, Rect(40, 60, 330, 480), false);
    launchWith({blank, fromBody});
    openPicker(StackNotePickerRequest::fresh());
    EXPECT_EQ(listedTitles(), (QStringList{u"First line"_qs, u"Untitled"_qs}));
    // The search works on the title as shown, so it finds a note whose own title is empty.
    typeSearch(u"untit"_qs);
    EXPECT_EQ(listedTitles(), QStringList{u"Untitled"_qs});

    // A locked note's body never titles it, even while it is open in memory.
    NoteRecord locked = fromBody;
    // The locked record is a copy that is not stored; displayTitle() judges the record it is
    // given.
    locked.isLocked = true;
    EXPECT_EQ(source().displayTitle(locked), u"Untitled");
    EXPECT_EQ(source().displayTitle(fromBody), u"First line");
}

TEST_F(StackNotePickerListTest, ANoteInAnotherStackShowsThatStacksNameAndLockInItsHint)
{
    QList<NoteRecord> records;
    for (const QString &title : {u"Alpha"_qs, u"Beta"_qs, u"Gamma"_qs, u"Delta"_qs}) {
        records.append(note(QString(), Rect(40, 60, 330, 480), false));
        records.last().title = title;
    }
    records[1].isLocked = true;
    records[3].isLocked = true;
    const QList<QUuid> ids = launchWith(records);
    // The second stack has no name of its own and is shown by its number, as Stack 4.
    savedStacks().setEntries({namedEntry({ids[0], ids[1]}, u"Trip"_qs), savedEntry({ids[2]}, 4)});
    openPicker(StackNotePickerRequest::fresh());

    struct Case
    {
        QUuid id;
        QString stackName;
        bool locked;
        QString hint;
    };
    // The four rows cover a named stack, a lock with a stack, an unnamed stack and a lock alone.
    // The lock comes first in the hint, and a comma joins the two parts.
    for (const Case &row : {Case{ids[0], u"Trip"_qs, false, u"Trip"_qs},
                            Case{ids[1], u"Trip"_qs, true, u"Locked, Trip"_qs},
                            Case{ids[2], u"Stack 4"_qs, false, u"Stack 4"_qs},
                            Case{ids[3], QString(), true, u"Locked"_qs}}) {
        const QModelIndex index = rowOf(row.id);
        SCOPED_TRACE(index.data().toString().toStdString());
        EXPECT_EQ(index.data(StackNotePickerListModel::stackNameRole).toString(), row.stackName);
        EXPECT_EQ(index.data(StackNotePickerListModel::lockedRole).toBool(), row.locked);
        EXPECT_EQ(index.data(Qt::AccessibleDescriptionRole).toString(), row.hint);
        EXPECT_EQ(index.data(Qt::AccessibleTextRole).toString(), index.data().toString());
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), index.data().toString());
    }
}

TEST(StackNotePickerRulesTest, TickedRowsAreTintedFromTheNotesColour)
{
    NoteRecord note;
    note.color = StickyColor::Blue;
    EXPECT_EQ(StackNotePickerRules::rowTint(note),
              ColorMath::colorFromHex(StickyPalette::accentHex(StickyColor::Blue)));
    // The custom colour wins over the blue that is still set on the note.
    note.customColorHex = u"#12AB34"_qs;
    EXPECT_EQ(StackNotePickerRules::rowTint(note),
              ColorMath::colorFromHex(NoteTheme::fromCustomHex(u"#12AB34").borderHex));
    // A custom colour that is not six digits falls back to the palette's accent.
    note.customColorHex = u"12AB3"_qs;
    EXPECT_EQ(StackNotePickerRules::rowTint(note),
              ColorMath::colorFromHex(StickyPalette::accentHex(StickyColor::Blue)));
}
