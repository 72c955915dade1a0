/*
 * Runs the commands that arrange, stack and restore notes through the real stack controller, and
 * checks that taking them back returns every window and stack to its earlier state. Flights go to
 * a fake animator and land only when a test says so, so each test issues a command, lands its
 * flights and then compares frames. Stacks are dissolved and rebuilt along the way, which is why
 * their id, name, order and frames are copied before a command runs. A parameterized test covers a
 * screen too small for a grid, where the notes form one stack or a notice appears.
 */
#include "ArrangeFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/arrange/ArrangeUndo.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

// The arranging commands run end to end through the controller, then are taken back.
class ArrangeTakenBackTest : public ArrangeFixture
{
protected:
    // Wider than the others, so that a pile visibly narrows it and a restored size can be told
    // from a piled one. The view times fall from this note to the loose one, so no two tie.
    NoteRecord wide = viewedNote(QStringLiteral("wide"), {100, 80, 500, 300}, 690000004);
    NoteRecord b = viewedNote(QStringLiteral("b"), {650, 80, 300, 300}, 690000003);
    NoteRecord c = viewedNote(QStringLiteral("c"), {1000, 80, 300, 300}, 690000002);
    NoteRecord loose = viewedNote(QStringLiteral("loose"), {700, 450, 300, 300}, 690000001);
    // Index of the first flight leg not yet landed. It persists between calls to landFlights, so
    // each leg lands once; a test that lands legs another way would put it out of step.
    qsizetype landed = 0;

    // The note's window must be open, as the pointer is dereferenced unchecked.
    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }

    // Every flight started since the last landing reaches its frames.
    void landFlights()
    {
        // The size is read again on every pass, so a leg started by a landing is landed in the
        // same call.
        for (; landed < animator->legs.size(); ++landed)
            animator->land(landed);
    }

    // The notes become one pile through the stacking command, and land in it.
    NoteStack *stackOf(const QList<NoteRecord> &notes, const QString &name)
    {
        QList<QUuid> ids;
        for (const NoteRecord &record : notes)
            ids.append(record.id);
        controller().arrangeCommands().stackNotesByID(ids, std::nullopt, false);
        scheduler.advanceSeconds(0.1);
        landFlights();
        // Null when the command formed no stack, which callers assert on. The list must not be
        // empty, since its first note is used for the lookup.
        NoteStack *stack = controller().stackHolding(ids.first());
        // The name is set directly on the stack, giving the tests something that a freshly built
        // stack would not have.
        if (stack)
            stack->name = name;
        return stack;
    }

    void pressEscape(const NoteRecord &on)
    {
        QTest::keyClick(asWidget(&window(on)), Qt::Key_Escape);
    }

    // Three notes in a named stack and one loose are arranged, then the arrangement is taken
    // back with Escape or the menu.
    void arrangeANamedStackAndTakeItBack(bool byEscape)
    {
        start({wide, b, c, loose});
        NoteStack *stack = stackOf({wide, b, c}, QStringLiteral("Work"));
        ASSERT_TRUE(stack);
        // Copied now because arranging removes the stack; the pointer must not be read after that
        // command.
        const QUuid stackID = stack->id;
        const QList<QUuid> order = stack->orderedNoteIDs;
        const QHash<QUuid, Rect> resting = controller().memberFrames(*stack);
        // The pile narrows the wide note to its column.
        ASSERT_LT(resting.value(wide.id).width(), 500);

        controller().arrangeCommands().arrangeVisibleNotes();
        // The stack is gone before anything flies, and its members keep their own sizes.
        EXPECT_TRUE(controller().stacks.isEmpty());
        // The fake keeps earlier legs as well, but a later target for the same note replaces the
        // earlier one, so the map holds where the arrangement sends each note.
        const QHash<QUuid, Rect> arranged = flownTargets();
        ASSERT_EQ(arranged.size(), 4);
        // 500 x 300 is the size from before the stacking, not the narrowed width the note had in
        // the pile.
        EXPECT_EQ(arranged.value(wide.id).size, Size(500, 300));
        EXPECT_EQ(arranged.value(b.id).size, Size(300, 300));
        landFlights();
        ASSERT_TRUE(controller().arrangeUndo().hasArrangementSnapshot());

        // The arrangement must still be reversible some seconds after it landed.
        scheduler.advanceSeconds(3);
        if (byEscape)
            pressEscape(loose);
        else
            controller().arrangeUndo().restorePreviousLayout();
        landFlights();

        ASSERT_EQ(controller().stacks.size(), 1);
        const NoteStack *rebuilt = controller().stacks.first();
        // The same id, not just the same members: whatever refers to the stack by id still finds
        // it.
        EXPECT_EQ(rebuilt->id, stackID);
        EXPECT_EQ(rebuilt->name, QStringLiteral("Work"));
        EXPECT_EQ(rebuilt->orderedNoteIDs, order);
        // Compared exactly, so the wide note must be back at its narrowed pile frame and not at
        // its own 500 x 300.
        EXPECT_EQ(controller().memberFrames(*rebuilt), resting);
        for (const NoteRecord &member : {wide, b, c})
            EXPECT_EQ(noteWindowFrame(window(member)), resting.value(member.id));
        EXPECT_EQ(noteWindowFrame(window(loose)), loose.frame);
        // Taking the arrangement back uses up the snapshot and ends the watch for Escape, so a
        // later Escape has nothing to restore.
        EXPECT_FALSE(controller().arrangeUndo().hasArrangementSnapshot());
        EXPECT_TRUE(controller().arrangeUndo().escapeMonitor.isNull());
    }
};

TEST_F(ArrangeTakenBackTest, ANamedStackArrangedApartComesBackOnEscape)
{
    arrangeANamedStackAndTakeItBack(true);
}

TEST_F(ArrangeTakenBackTest, ANamedStackArrangedApartComesBackFromTheMenu)
{
    arrangeANamedStackAndTakeItBack(false);
}

TEST_F(ArrangeTakenBackTest, EscapeAfterApplyingASavedLayoutPutsBackTheFramesFromBefore)
{
    start({wide, b, c, loose});
    // Saved before the pair is stacked, so the layout holds the four frames the notes started
    // with.
    controller().arrangeCommands().saveCurrentLayout(QStringLiteral("Desk"));
    // value(0) gives a default entry when nothing was saved, where indexing an empty list would be
    // invalid.
    const QUuid layoutID = controller().arrangeCommands().savedLayouts().value(0).id;
    NoteStack *stack = stackOf({b, c}, QStringLiteral("Pair"));
    ASSERT_TRUE(stack);
    const QUuid stackID = stack->id;
    const QHash<QUuid, Rect> resting = controller().memberFrames(*stack);
    // Moved after the save, so the layout and the state before applying it differ: applying puts
    // the note at (100, 80), and Escape must put it at (300, 500).
    const Rect movedWide(300, 500, 500, 300);
    setNoteWindowFrame(window(wide), movedWide);

    controller().arrangeCommands().applySavedLayout(layoutID);
    // The pair is dissolved by applying the layout, before any flight lands.
    EXPECT_TRUE(controller().stacks.isEmpty());
    landFlights();
    for (const NoteRecord &record : {wide, b, c, loose})
        EXPECT_EQ(noteWindowFrame(window(record)), record.frame) << record.text.toStdString();

    scheduler.advanceSeconds(3);
    pressEscape(loose);
    landFlights();
    EXPECT_EQ(noteWindowFrame(window(wide)), movedWide);
    EXPECT_EQ(noteWindowFrame(window(loose)), loose.frame);
    ASSERT_EQ(controller().stacks.size(), 1);
    EXPECT_EQ(controller().stacks.first()->id, stackID);
    EXPECT_EQ(controller().stacks.first()->name, QStringLiteral("Pair"));
    // The pair returns to its pile frames, although the layout had just sent both notes to their
    // saved ones.
    for (const NoteRecord &member : {b, c})
        EXPECT_EQ(noteWindowFrame(window(member)), resting.value(member.id));
}

// The parameter is the number of notes on the screen.
class TooManyForAGridTest : public ArrangeTakenBackTest,
                            public ::testing::WithParamInterface<int>
{};

TEST_P(TooManyForAGridTest, FormOneStackUpToThirtyElseOnlyTheNotice)
{
    const int count = GetParam();
    // A stack holds at most 30 notes: 25 fit in one, 40 do not.
    const bool stacked = count <= 30;
    QList<NoteRecord> notes;
    // Each note lies 3 to the right of the one before and was viewed one second earlier, so note 0
    // is the most recent and is expected first in the stack.
    for (int i = 0; i < count; ++i)
        notes.append(
            viewedNote(QString::number(i), {3.0 * i, 10, 220, 170}, 690000100 - i));
    // No grid of cells 220 x 170 fits two notes here.
    start(notes, Rect(0, 0, 300, 250));
    QHash<QUuid, Rect> before;
    for (const NoteRecord &record : notes)
        before.insert(record.id, noteWindowFrame(window(record)));

    controller().arrangeCommands().arrangeVisibleNotes();
    scheduler.advanceSeconds(0.1);

    // The snapshot is there in both cases, even when only the notice appears.
    EXPECT_TRUE(controller().arrangeUndo().hasArrangementSnapshot());
    if (stacked) {
        ASSERT_EQ(controller().stacks.size(), 1);
        // The literal fits because 25 is the only parameter that reaches this branch; the notice
        // text below is tied to 40 in the same way, with 10 being 40 - 30.
        EXPECT_EQ(controller().stacks.first()->orderedNoteIDs.size(), 25);
        EXPECT_EQ(controller().stacks.first()->orderedNoteIDs.first(), notes.first().id);
        EXPECT_FALSE(shownCapacityNotice());
    } else {
        // A QPointer turns null once the box is destroyed, which the last wait relies on.
        QPointer<QMessageBox> notice;
        ASSERT_TRUE(processEventsUntil([&] { return (notice = shownCapacityNotice()); }));
        EXPECT_EQ(notice->text(), QStringLiteral("A stack can hold up to 30 notes"));
        EXPECT_EQ(notice->informativeText(),
                  QStringLiteral("These 40 notes cannot fit in one stack. Keep them in "
                                 "separate stacks or remove 10 before combining them."));
        EXPECT_TRUE(controller().stacks.isEmpty());
        // Nothing may have taken off: the refusal leaves every window at the frame recorded before
        // the command.
        EXPECT_TRUE(animator->legs.isEmpty());
        for (const NoteRecord &record : notes)
            EXPECT_EQ(noteWindowFrame(window(record)), before.value(record.id));
        // Closes the notice and waits until it is destroyed, so that it does not linger into the
        // next test.
        notice->buttons().first()->click();
        ASSERT_TRUE(processEventsUntil([&] { return notice.isNull(); }));
    }
}

// One count on each side of the 30-note limit.
INSTANTIATE_TEST_SUITE_P(SmallScreen, TooManyForAGridTest, ::testing::Values(25, 40));
