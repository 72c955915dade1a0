/*
 * Starts recolouring sweeps on seeded notes, steps the manual scheduler through their turns and
 * reads the colours back from the store. The first note changes as soon as due work runs and each
 * later one 45 ms after the one before. A note's shade follows its place from top to bottom,
 * column by column, while a stack's front member takes its turn last, so shade order and turn
 * order can differ. The final test checks the top-to-bottom order of notes outside a stack.
 */
#include "StacksFixture.h"
#include "model/arrange/NoteRecolourPlan.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/arrange/StackRecolour.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QRandomGenerator>

// Recolouring sweeps through the real controller and window manager: each note's colour lands
// in the store on its turn of the manual scheduler.
class NoteRecolourTest : public StacksFixture
{
protected:
    // The records as seeded. A sweep changes the store and not these copies, so they still give
    // the colours from before it.
    QList<NoteRecord> notes;

    // `count` closed notes; the stack tests lay their members out in the controller.
    void start(int count)
    {
        for (int i = 0; i < count; ++i) {
            NoteRecord record = note(QString::number(i), {100, 100, 300, 400}, false);
            // A marker colour: a note that still has it has not had its turn.
            record.customColorHex = QStringLiteral("123456");
            notes.append(record);
        }
        seedNotes(notes);
        startStacks();
    }

    QUuid id(int i) const { return notes.at(i).id; }
    std::optional<QString> hex(int i) const { return stored(id(i)).customColorHex; }

    // A live stack; member i's layout frame has its top edge at tops[i] in column columns[i].
    NoteStack *layOut(const QList<int> &members, const QList<double> &tops,
                      const QList<double> &columns = {})
    {
        // The lists run in parallel, and the first of `members` becomes the stack's front member.
        QList<QUuid> ids;
        QHash<QUuid, Rect> layout;
        for (qsizetype i = 0; i < members.size(); ++i) {
            ids.append(id(members[i]));
            const double x = columns.isEmpty() ? 100 : columns[i];
            // Heights grow upwards, so the top edge is y plus 400: a top of 700 gives y 300.
            layout.insert(id(members[i]), Rect(x, tops[i] - 400, 300, 400));
        }
        NoteStack *stack = registeredStack(ids);
        controller().setLayout(layout);
        return stack;
    }

    void setDark(bool dark)
    {
        AppPreferences preferences = store->preferences();
        preferences.isDarkMode = dark;
        store->setPreferences(preferences);
    }
};

TEST_F(NoteRecolourTest, StackSpectrumFollowsTheColumnsAndChangesTheFrontMemberLast)
{
    start(4);
    // Front member 1 stands second from the top of the first column; the second column holds 3.
    NoteStack *stack = layOut({1, 0, 2, 3}, {600, 700, 500, 650}, {100, 100, 100, 500});
    // The places are 0, 1, 2 down the first column (tops 700, 600, 500) and then 3. Going by
    // height alone would put 3, at 650, ahead of 1. The turns are 0, 2, 3, 1, because the front
    // member waits until 135 ms yet keeps the shade of place 1.
    controller().stackRecolour().spectrumRecolorStack(*stack, 0.0);
    const auto shade = [](qsizetype i) {
        return NoteRecolourPlan::spectrumColorHex(i, 4, false, 0);
    };

    scheduler.runDue();
    EXPECT_EQ(hex(0), shade(0));
    EXPECT_EQ(hex(1), QStringLiteral("123456"));
    // Just past each 45 ms turn.
    scheduler.advanceSeconds(0.046);
    EXPECT_EQ(hex(2), shade(2));
    EXPECT_EQ(hex(1), QStringLiteral("123456"));
    scheduler.advanceSeconds(0.045);
    EXPECT_EQ(hex(3), shade(3));
    EXPECT_EQ(hex(1), QStringLiteral("123456"));
    scheduler.advanceSeconds(0.045);
    EXPECT_EQ(hex(1), shade(1));
    // A spectrum sets only the custom colour and leaves the record's `color` as it was.
    EXPECT_EQ(stored(id(1)).color, notes.at(1).color);
}

TEST_F(NoteRecolourTest, StackSpectrumTakesTheColumnsInTheOrderThePileStartedThem)
{
    start(4);
    // The pile's first column stands right of its second.
    NoteStack *stack = layOut({0, 1, 2, 3}, {700, 650, 700, 650}, {500, 500, 100, 100});
    // Sorting columns by x would give the first shade to note 2, at x 100. The member order puts
    // the column at x 500 first, so note 0 gets it.
    controller().stackRecolour().spectrumRecolorStack(*stack, 0.0);
    scheduler.advanceSeconds(1);
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_EQ(hex(i), NoteRecolourPlan::spectrumColorHex(i, 4, false, 0)) << i;
}

TEST_F(NoteRecolourTest, LightSpectrumOfThreeNotes)
{
    start(3);
    controller().stackRecolour().recolorNotesWithSpectrum({id(0), id(1), id(2)}, 0.0, {});
    scheduler.advanceSeconds(0.1);
    // Literal values pin the palette itself. The other spectrum tests compare with
    // spectrumColorHex and would follow a change in it.
    EXPECT_EQ(hex(0), QStringLiteral("FADCDC"));
    EXPECT_EQ(hex(1), QStringLiteral("D98D8D"));
    EXPECT_EQ(hex(2), QStringLiteral("B84D4D"));
}

TEST_F(NoteRecolourTest, TenNotesEndAfterFourHundredFiveMillisecondsPastDeletedOnes)
{
    start(10);
    setDark(true);
    QList<QUuid> ids;
    for (int i = 0; i < 10; ++i)
        ids.append(id(i));
    // A note gone before its turn changes nothing; the rest still do.
    ids[4] = QUuid::createUuid();
    int finished = 0;
    controller().stackRecolour().recolorNotesWithSpectrum(ids, 0.25, [&finished] { ++finished; });

    scheduler.runDue();
    EXPECT_EQ(hex(0), NoteRecolourPlan::spectrumColorHex(0, 10, true, 0.25));
    // One millisecond before the last turn. The next step ends at 406 ms, where the last colour
    // and the callback must both have come.
    scheduler.advanceSeconds(0.404);
    EXPECT_EQ(hex(9), QStringLiteral("123456"));
    EXPECT_EQ(finished, 0);
    scheduler.advanceSeconds(0.002);
    EXPECT_EQ(hex(9), NoteRecolourPlan::spectrumColorHex(9, 10, true, 0.25));
    EXPECT_EQ(finished, 1);
    // The extra second shows that the callback is not called again.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(NoteRecolourTest, UniqueColoursTopToBottomNeverRepeat)
{
    start(9);
    QList<int> members;
    QList<double> tops;
    for (int i = 0; i < 9; ++i) {
        members.append(i);
        // Tops run from 800 down to 664, so the index is also the place from the top.
        tops.append(800 - 17 * i);
    }
    NoteStack *stack = layOut(members, tops);
    // A fixed seed makes the random choices the same on each run.
    QRandomGenerator random(83);
    controller().stackRecolour().recolourRandom = &random;
    int finished = 0;
    controller().stackRecolour().uniqueRecolorStack(*stack, [&finished] { ++finished; });
    scheduler.advanceSeconds(0.5);

    QSet<QString> seen;
    for (int i = 0; i < 9; ++i) {
        const NoteRecord record = stored(id(i));
        // The first seven places take differing `color` values and lose their custom colour; the
        // last two get a custom one instead. Colour numbers and hex strings can share one set, so
        // nine entries mean that no colour came twice.
        if (i < 7) {
            EXPECT_FALSE(record.customColorHex) << i;
            seen.insert(QString::number(int(record.color)));
        } else {
            ASSERT_TRUE(record.customColorHex) << i;
            EXPECT_NE(*record.customColorHex, QStringLiteral("123456"));
            seen.insert(*record.customColorHex);
        }
    }
    EXPECT_EQ(seen.size(), 9);
    EXPECT_EQ(finished, 1);
}

TEST_F(NoteRecolourTest, SameColourClearsTheCustomOne)
{
    start(2);
    NoteStack *stack = layOut({0, 1}, {500, 600});
    controller().stackMenus().colorAllMembers(*stack, StickyColor::Green);
    scheduler.advanceSeconds(0.1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(stored(id(i)).color, StickyColor::Green);
        // The seeded custom colour must be removed, not just `color` set, or the marker would
        // remain in the record.
        EXPECT_FALSE(hex(i));
    }
}

TEST_F(NoteRecolourTest, ASweepWhoseStackWentAwayStillRecoloursItsNotes)
{
    start(3);
    NoteStack *stack = layOut({0, 1, 2}, {700, 600, 500});
    controller().stackRecolour().spectrumRecolorStack(*stack, 0.0);
    // The front member, 0, comes last.
    scheduler.runDue();
    EXPECT_EQ(hex(1), NoteRecolourPlan::spectrumColorHex(1, 3, false, 0));
    // Two turns are still to come, for 2 at 45 ms and 0 at 90 ms. They must keep the shades
    // counted for three notes.
    controller().unregisterStack(stack);
    // The chrome refresh after the last finds no stack and does nothing.
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(hex(2), NoteRecolourPlan::spectrumColorHex(2, 3, false, 0));
    EXPECT_EQ(hex(0), NoteRecolourPlan::spectrumColorHex(0, 3, false, 0));
}

TEST_F(NoteRecolourTest, FolderNotesGoByTheirOpenWindowsTopFirst)
{
    start(3);
    openWindow(id(2));
    openWindow(id(1));
    // The top edges are 800 for note 2 and 400 for note 1, so 2 comes first although the list
    // passed in has it last.
    desktop->window(id(2))->setFrame(Rect(100, 500, 300, 300));
    desktop->window(id(1))->setFrame(Rect(100, 100, 300, 300));
    // Note 0 has no window: it comes last.
    EXPECT_EQ(controller().stackRecolour().notesTopToBottom({id(0), id(1), id(2)}),
              (QList<QUuid>{id(2), id(1), id(0)}));
    EXPECT_EQ(controller().stackRecolour().notesTopToBottom({id(0)}), QList<QUuid>{id(0)});
}
