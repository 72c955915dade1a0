/*
 * Checks where notes go when the visible ones are arranged or when several are opened together.
 * Most tests read the targets of the recorded flights before landing them, so a layout can be
 * judged without real animation. Notes that fit keep their size and form a row, more of them are
 * resized into a grid, and too many for either grid or stack stay put behind a notice. The arrange
 * command orders notes by recency, while opening together follows the order of the ids given.
 */
#include "ArrangeFixture.h"
#include "FakeFrameAnimator.h"
#include "stacks/StackController.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/arrange/ArrangeUndo.h"
#include "windows/placement/ManyNotesOpener.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>

class ArrangeVisibleNotesTest : public ArrangeFixture
{};

TEST_F(ArrangeVisibleNotesTest, NotesThatFitStandInARowNewestFirstAndComeForward)
{
    const NoteRecord newest = viewedNote(QStringLiteral("newest"), {900, 100, 300, 300}, 690000003);
    const NoteRecord middle = viewedNote(QStringLiteral("middle"), {500, 100, 300, 300}, 690000002);
    const NoteRecord oldest = viewedNote(QStringLiteral("oldest"), {100, 100, 300, 300}, 690000001);
    // Started oldest first and standing oldest at the left, so the expected order can come only
    // from the view times.
    start({oldest, middle, newest});
    const int activationsBefore = activations;

    controller().arrangeCommands().arrangeVisibleNotes();

    ASSERT_EQ(animator->legs.size(), 3);
    for (const FakeFrameAnimator::Leg &leg : animator->legs)
        EXPECT_DOUBLE_EQ(leg.seconds, 0.48);
    const QHash<QUuid, Rect> targets = flownTargets();
    // Each x follows from the one before: 28, then 28 + 300 + 20 = 348, then 348 + 300 + 20 = 668.
    // y grows upwards, so all three share the top edge 547 + 300 = 847.
    EXPECT_EQ(targets.value(newest.id), Rect(28, 547, 300, 300));
    EXPECT_EQ(targets.value(middle.id), Rect(348, 547, 300, 300));
    EXPECT_EQ(targets.value(oldest.id), Rect(668, 547, 300, 300));
    // One activation for the whole command, not one for each of the three notes.
    EXPECT_EQ(activations, activationsBefore + 1);
    landAll();
    EXPECT_EQ(noteWindowFrame(*desktop->window(oldest.id)), Rect(668, 547, 300, 300));
}

TEST_F(ArrangeVisibleNotesTest, TwelveNotesTooManyForAShelfAreResizedToAGrid)
{
    QList<NoteRecord> notes;
    // The view time falls as i grows, so notes[0] is the newest. At their own width, twelve in a
    // row would need 12 * 400 + 11 * 20 = 5020.
    for (int i = 0; i < 12; ++i)
        notes.append(viewedNote(QString::number(i), {40.0 * i, 100, 400, 300}, 690000100 - i));
    start(notes);

    controller().arrangeCommands().arrangeVisibleNotes();

    const QHash<QUuid, Rect> targets = flownTargets();
    ASSERT_EQ(targets.size(), 12);
    for (const NoteRecord &record : notes) {
        // Four columns of 331 with three gaps of 20 span 1384, from x 28 to 1412. Three rows of
        // 259.67 with two gaps span about 819, from the top edge 847 down to 28.
        EXPECT_NEAR(targets.value(record.id).width(), 331, 0.01);
        EXPECT_NEAR(targets.value(record.id).height(), 259.67, 0.01);
    }
    // The newest at the top left, the fifth starting the second row.
    EXPECT_NEAR(targets.value(notes[0].id).x(), 28, 0.01);
    EXPECT_NEAR(targets.value(notes[0].id).y(), 587.33, 0.01);
    EXPECT_NEAR(targets.value(notes[4].id).x(), 28, 0.01);
    // One row further down: 587.33 - 259.67 - 20 is about 307.67.
    EXPECT_NEAR(targets.value(notes[4].id).y(), 307.67, 0.01);
}

TEST_F(ArrangeVisibleNotesTest, NotesTooManyForAnyGridAndForAStackStayWhereTheyAre)
{
    // A stack holds at most 30: these 31 are refused with the capacity notice.
    QList<NoteRecord> notes;
    for (int i = 0; i < 31; ++i)
        notes.append(note(QString::number(i), {10.0 + i, 20, 210, 200}));
    start(notes, Rect(0, 0, 300, 250));
    QHash<QUuid, Rect> before;
    for (const NoteRecord &record : notes)
        before.insert(record.id, noteWindowFrame(*desktop->window(record.id)));

    controller().arrangeCommands().arrangeVisibleNotes();

    QPointer<QMessageBox> notice;
    // The notice may appear only once events are processed. The lambda stores the box and tests it
    // in one step.
    ASSERT_TRUE(processEventsUntil([&] { return (notice = shownCapacityNotice()); }));
    EXPECT_EQ(notice->informativeText(),
              QStringLiteral("These 31 notes cannot fit in one stack. Keep them in separate "
                             "stacks or remove 1 before combining them."));
    EXPECT_TRUE(animator->legs.isEmpty());
    for (const NoteRecord &record : notes)
        EXPECT_EQ(noteWindowFrame(*desktop->window(record.id)), before.value(record.id));
    // The click dismisses the box, and the wait lasts until it is deleted, so that it does not
    // outlive the test.
    notice->buttons().first()->click();
    ASSERT_TRUE(processEventsUntil([&] { return notice.isNull(); }));
}

TEST_F(ArrangeVisibleNotesTest, HiddenAndFadedOutNotesAreLeftAlone)
{
    const NoteRecord shown = note(QStringLiteral("shown"), {500, 100, 300, 300});
    const NoteRecord hidden = note(QStringLiteral("hidden"), {100, 100, 300, 300});
    const NoteRecord faded = note(QStringLiteral("faded"), {900, 100, 300, 300});
    start({shown, hidden, faded});
    desktop->windowWidget(hidden.id)->hide();
    setNoteWindowAlpha(*desktop->window(faded.id), 0);

    controller().arrangeCommands().arrangeVisibleNotes();

    // Compares the whole key list, so a flight of the hidden or the faded note would fail it too.
    EXPECT_EQ(flownTargets().keys(), QList{shown.id});
}

// Opened together from the library, notes are laid out as the arrangement lays out a screen.
TEST_F(ArrangeVisibleNotesTest, NotesOpenedTogetherStandInARowInTheOrderGivenAndTheLastIsKey)
{
    // The false keeps the three from being open at the start. They share one frame, so the row
    // cannot come from their old places.
    const NoteRecord first = note(QStringLiteral("first"), {900, 100, 300, 300}, false);
    const NoteRecord second = note(QStringLiteral("second"), {900, 100, 300, 300}, false);
    const NoteRecord third = note(QStringLiteral("third"), {900, 100, 300, 300}, false);
    // One already open elsewhere on the screen is not moved.
    const NoteRecord bystander = note(QStringLiteral("bystander"), {40, 40, 200, 200});
    start({first, second, third, bystander});

    // The made-up id belongs to no note. It must be skipped without leaving a gap: third still
    // gets the third place, x 668.
    desktop->room<ManyNotesOpener>().openManyNotes(
        {first.id, second.id, Identifier::make(), third.id});

    for (const NoteRecord &record : {first, second, third})
        ASSERT_TRUE(hasWindow(record.id)) << record.text.toStdString();
    const QHash<QUuid, Rect> targets = flownTargets();
    EXPECT_EQ(targets.size(), 3);
    EXPECT_EQ(targets.value(first.id), Rect(28, 547, 300, 300));
    EXPECT_EQ(targets.value(second.id), Rect(348, 547, 300, 300));
    EXPECT_EQ(targets.value(third.id), Rect(668, 547, 300, 300));
    EXPECT_FALSE(targets.contains(bystander.id));
    EXPECT_FALSE(controller().arrangeUndo().lastSnapshot) << "nothing for Escape to take back";
    QWidget *last = desktop->windowWidget(third.id);
    // A window becomes active through events from the platform, so the test waits for it instead
    // of checking at once.
    ASSERT_TRUE(processEventsUntil([last] { return last->isActiveWindow(); }));
    landAll();
    EXPECT_EQ(noteWindowFrame(*desktop->window(first.id)), Rect(28, 547, 300, 300));
}

TEST_F(ArrangeVisibleNotesTest, NotesOpenedTogetherWithReduceMotionAreSetInPlaceAtOnce)
{
    QList<NoteRecord> notes;
    for (int i = 0; i < 3; ++i)
        notes.append(note(QString::number(i), {900, 100, 300, 300}, false));
    start(notes);
    // With reduced motion the frames must be right as soon as the call returns, so nothing is
    // landed before they are compared.
    setFlightsReduceMotion([] { return true; });

    desktop->room<ManyNotesOpener>().openManyNotes({notes[0].id, notes[1].id, notes[2].id});

    EXPECT_EQ(noteWindowFrame(*desktop->window(notes[0].id)), Rect(28, 547, 300, 300));
    EXPECT_EQ(noteWindowFrame(*desktop->window(notes[2].id)), Rect(668, 547, 300, 300));
}
