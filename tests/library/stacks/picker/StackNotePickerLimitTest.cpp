/*
 * Ticks notes by clicking their rows and checks, at each limit, the count label, the confirm
 * button and the warning. A new stack is tried at 1, 2, 30 and 31 notes, an existing one with 29
 * members already in it, and last a destination id that no stack has. The numbered titles make
 * ids[i] the note called "Note i+1".
 */
#include "StackNotePickerFixture.h"

// How many notes the picker lets through: two for a new stack, one more for an existing one,
// never past a stack's 30 notes, members of the destination counted.
class StackNotePickerLimitTest : public StackNotePickerFixture
{
protected:
    static QStringList numberedTitles(int count)
    {
        QStringList titles;
        for (int i = 1; i <= count; ++i)
            titles.append(QStringLiteral("Note %1").arg(i));
        return titles;
    }
};

TEST_F(StackNotePickerLimitTest, CreatingNeedsTwoNotesAndAllowsThirty)
{
    // One note more than a stack may hold, so the limit can be passed.
    const QList<QUuid> ids = launchWithTitles(numberedTitles(31));
    openPicker(StackNotePickerRequest::fresh());
    EXPECT_EQ(confirmButton().text(), u"Create Stack");
    EXPECT_FALSE(confirmButton().isEnabled());

    struct Case
    {
        // The total ticked after the step, not the number added by it.
        int ticked;
        bool enabled;
        bool warns;
    };
    int ticked = 0;
    for (const Case step : {Case{1, false, false}, Case{2, true, false}, Case{30, true, false},
                            Case{31, false, true}}) {
        // Only the missing notes are clicked, since a second click would untick one. Going from 2
        // to 30 clicks mid(2, 28).
        clickRows(ids.mid(ticked, step.ticked - ticked));
        ticked = step.ticked;
        SCOPED_TRACE(ticked);
        EXPECT_EQ(countText(), QStringLiteral("%1 selected").arg(ticked));
        EXPECT_EQ(confirmButton().isEnabled(), step.enabled);
        EXPECT_EQ(warning().isVisible(), step.warns);
    }
    EXPECT_EQ(warning().text(), u"A stack can contain up to 30 notes.");
    EXPECT_EQ(confirmButton().toolTip(), u"A stack can contain up to 30 notes.");

    // Return does nothing while the button is disabled; one tick fewer and it confirms.
    QTest::keyClick(picker.data(), Qt::Key_Return);
    EXPECT_TRUE(commits.isEmpty());
    // Unticks Note 31, which brings the total from 31 back to 30.
    clickRow(ids.last());
    QTest::keyClick(picker.data(), Qt::Key_Return);
    ASSERT_EQ(commits.size(), 1);
    EXPECT_EQ(commits.first().size(), 30);
}

TEST_F(StackNotePickerLimitTest, AddingToAStackOfTwentyNineCountsItsMembers)
{
    const QList<QUuid> ids = launchWithTitles(numberedTitles(32));
    // Notes 1 to 29 are members, which leaves Notes 30 to 32 outside and room for one.
    const Entry trip = namedEntry(ids.mid(0, 29), QStringLiteral("Trip"));
    savedStacks().setEntries({trip});

    // A member asked for is neither listed nor ticked; the note outside is.
    openPicker(StackNotePickerRequest::fresh(trip.id, {ids[0], ids[29]}));
    EXPECT_EQ(confirmButton().text(), u"Add Notes");
    EXPECT_EQ(listedTitles(), (QStringList{u"Note 30"_qs, u"Note 31"_qs, u"Note 32"_qs}));
    EXPECT_FALSE(rowOf(ids[0]).isValid());
    EXPECT_TRUE(isTicked(ids[29]));
    // The label counts the picked notes alone, while the limit adds the members: 29 + 1 = 30 is
    // still allowed.
    EXPECT_EQ(countText(), u"1 selected");
    EXPECT_TRUE(confirmButton().isEnabled());
    EXPECT_FALSE(warning().isVisible());

    // 29 + 2 = 31 is one too many, though only two notes are ticked.
    clickRow(ids[30]);
    EXPECT_FALSE(confirmButton().isEnabled());
    EXPECT_TRUE(warning().isVisible());
    clickRow(ids[30]);
    EXPECT_TRUE(confirmButton().isEnabled());
    EXPECT_FALSE(warning().isVisible());
}

TEST_F(StackNotePickerLimitTest, ADestinationNoStackHasCountsNoMembersAndHidesNothing)
{
    const QList<QUuid> ids = launchWithTitles({u"Alpha"_qs, u"Beta"_qs});
    // A random id stands for a destination that is not in the catalogue.
    openPicker(StackNotePickerRequest::fresh(QUuid::createUuid()));
    EXPECT_EQ(listedTitles(), (QStringList{u"Alpha"_qs, u"Beta"_qs}));
    EXPECT_FALSE(confirmButton().isEnabled());
    // One note is enough here: having a destination lifts the minimum of two, even when no stack
    // matches it.
    clickRow(ids[1]);
    EXPECT_TRUE(confirmButton().isEnabled());
}
