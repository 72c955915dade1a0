/*
 * Checks what becomes of a pile when its notes are closed: the live order, the flight that closes
 * ranks, the close fade, the note store and the saved stacks file. The tests pile their notes
 * through stacked(), close by one of the window manager's paths, then move three separate things
 * on by hand: the fake animator's legs, the fades and the scheduler's clock. A closing note keeps
 * its window while it fades, so the order of those steps decides which state a test sees.
 */
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "app/menus/WindowManagerMenuSource.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "windows/manager/NoteClosing.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtCore/QFile>
#include <QtCore/QVariantAnimation>

// Closing notes of piles made by stacking the open notes, through the window manager's own
// close paths and the real controller; flights go to a fake animator, the close fades run on
// their own animations, moved on by the test.
class StackedNoteCloseTest : public StacksFixture
{
protected:
    // B is 260 x 300 while A and C are 305 x 455, so that piling B with A changes its size; the
    // test of two stacked notes relies on that.
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 305, 455});
    NoteRecord b = note(QStringLiteral("b"), {500, 100, 260, 300});
    NoteRecord c = note(QStringLiteral("c"), {900, 100, 305, 455});
    FakeFrameAnimator *animator = nullptr;
    const ScreenInfo laptop{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 875), QStringLiteral("one")};

    // Launches with the notes open, then stacks them, front first, and lands the fly-in.
    NoteStack *stacked(const QList<NoteRecord> &records)
    {
        screens = {{laptop}, 0, Point(10, 10)};
        seedNotes(records);
        startStacks();
        animator = installFakeAnimator();
        // Both conditions matter: the windows open a few at a time, and the controller must have
        // finished its initial restore before a new stack is made. Fifty turns of 0.1 s bound the
        // wait at five seconds of scheduler time.
        for (int turn = 0; turn < 50 && (desktop->openWindowIDs().size() < records.size() ||
                                         !controller().persistence.hasFinishedInitialRestore);
             ++turn)
            scheduler.advanceSeconds(0.1);
        QList<QUuid> members;
        for (const NoteRecord &record : records)
            members.append(record.id);
        controller().arrangeCommands().stackNotes(members, laptop, std::nullopt, false,
                                                  std::nullopt, {});
        scheduler.advanceSeconds(0.05);
        if (!animator->legs.isEmpty())
            animator->land(0);
        // Drops the fly-in's legs, so that legs[0] in a test belongs to what the test itself set
        // off.
        animator->legs.clear();
        // Null when no stack exists. An ASSERT needs a function returning void, so the check is
        // left to the caller.
        return controller().stacks.isEmpty() ? nullptr : controller().stacks.last();
    }

    QWidget &window(const NoteRecord &record) { return *desktop->windowWidget(record.id); }

    QList<QVariantAnimation *> fades()
    {
        // Looked up anew at each call, as fades come and go with each close. Children stand in the
        // order they were added, so the last is the newest.
        return controller().memberMoves().findChildren<QVariantAnimation *>(
            Qt::FindDirectChildrenOnly);
    }

    void endFades()
    {
        // Reaching the full duration stops an animation and emits its finished signal within this
        // call, so handlers connected directly have run by the time it returns, with no event
        // loop.
        for (QVariantAnimation *fade : fades())
            fade->setCurrentTime(fade->duration());
    }

    StackPersistenceFile stacksFile()
    {
        QFile file(dataFolder() + u"/stacks.json");
        // A file that cannot be opened or decoded reads as one without stacks, and a test then
        // fails where it asserts that its entry was found.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return StackPersistenceJson::decode(file.readAll()).value_or(StackPersistenceFile());
    }

    // The entry of the file that lists the note, none when no entry does.
    std::optional<StackPersistenceFile::Entry> fileEntryWith(const QUuid &noteID)
    {
        for (const StackPersistenceFile::Entry &entry : stacksFile().stacks)
            if (entry.orderedNoteIDs.contains(noteID))
                return entry;
        return std::nullopt;
    }
};

TEST_F(StackedNoteCloseTest, ClosingTheFrontNoteWithTheShortcutClosesRanksAndRecordsItClosed)
{
    NoteStack *stack = stacked({a, b, c});
    ASSERT_TRUE(stack);
    ASSERT_EQ(stack->orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id}));
    // Read before the close, since the layout it comes from changes with the order.
    const Rect front = controller().layout().value(a.id);

    desktop->room<NoteClosing>().closeNoteFromShortcut(a.id);

    EXPECT_EQ(stack->orderedNoteIDs, (QList<QUuid>{b.id, c.id}));
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.24);
    // The next note takes the front's top-left corner; the one behind it stands a step higher.
    const Rect next = controller().layout().value(b.id);
    EXPECT_EQ(next.minX(), front.minX());
    EXPECT_EQ(next.maxY(), front.maxY());
    EXPECT_EQ(controller().layout().value(c.id).minX(), front.minX());
    EXPECT_GT(controller().layout().value(c.id).maxY(), front.maxY());

    scheduler.advanceSeconds(0.6);
    // Looked up by B, which is still a member; A must be in the same entry's closed list, though
    // the live stack has dropped it.
    const std::optional<StackPersistenceFile::Entry> saved = fileEntryWith(b.id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->closedMemberIDs.value_or(QList<QUuid>()), QList<QUuid>{a.id});
    EXPECT_TRUE(saved->orderedNoteIDs.contains(c.id));

    endFades();
    EXPECT_FALSE(desktop->window(a.id));
    EXPECT_FALSE(stored(a.id).isOpen);
    EXPECT_TRUE(stored(b.id).isOpen);
}

TEST_F(StackedNoteCloseTest, ClosingOneOfTwoStackedNotesLetsTheOtherGlideBackToItsOwnSize)
{
    NoteStack *stack = stacked({a, b});
    ASSERT_TRUE(stack);
    const Rect piled = noteWindowFrame(*desktop->window(b.id));
    // Were B's size the same in the pile, the glide back to its own size would prove nothing.
    ASSERT_NE(piled.size, b.frame.size);

    desktop->closeNote(a.id, true, true);
    EXPECT_TRUE(controller().stacks.isEmpty());
    scheduler.runDue();
    ASSERT_EQ(animator->legs.size(), 1);
    EXPECT_DOUBLE_EQ(animator->legs[0].seconds, 0.24);
    ASSERT_EQ(animator->legs[0].moves.size(), 1);
    // Its size from before stacking, the top-left corner kept as far as its screen allows.
    const double top =
        std::min(piled.maxY(), FlightWindowFrames::visibleScreenFrame(window(b))->maxY());
    // Rects are built from the bottom-left corner, so keeping the top means subtracting the
    // height. With the screen's visible top at 875, a pile top of 900 would be cut to 875 and B,
    // 300 high, would land at y 575.
    EXPECT_EQ(animator->legs[0].moves[0].to,
              Rect(piled.minX(), top - b.frame.height(), b.frame.width(), b.frame.height()));
}

TEST_F(StackedNoteCloseTest, QuittingDuringTheFadeLeavesTheNoteClosedEverywhere)
{
    stacked({a, b, c});
    desktop->closeNote(b.id, true, true);
    ASSERT_TRUE(desktop->window(b.id));

    // Neither the fades nor the clock are moved on here, so the flush itself has to finish the
    // close and write the file before it returns.
    ASSERT_TRUE(controller().stackPersistence().flushForQuit());

    EXPECT_FALSE(desktop->window(b.id));
    EXPECT_FALSE(stored(b.id).isOpen);
    const std::optional<StackPersistenceFile::Entry> saved = fileEntryWith(a.id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->closedMemberIDs.value_or(QList<QUuid>()), QList<QUuid>{b.id});
    EXPECT_TRUE(controller().closeFadeGenerations.isEmpty());
}

TEST_F(StackedNoteCloseTest, CloseAllNotesClosesEveryMemberOfAPileWithoutDeletingOne)
{
    stacked({a, b, c});
    WindowManagerMenuSource tray(desktop->manager(), [] {});
    tray.closeAllNotes();
    endFades();
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(desktop->openWindowIDs().isEmpty());
    EXPECT_TRUE(controller().stacks.isEmpty());
    for (const NoteRecord &record : {a, b, c}) {
        ASSERT_TRUE(store->noteByID(record.id)) << record.text.toStdString();
        EXPECT_FALSE(stored(record.id).isOpen) << record.text.toStdString();
    }
}

TEST_F(StackedNoteCloseTest, OpeningTheNoteAgainDuringTheFadeKeepsItOpen)
{
    stacked({a, b, c});
    WindowManagerMenuSource tray(desktop->manager(), [] {});
    const QList<std::pair<QUuid, std::function<void(const QUuid &)>>> reopenings = {
        {c.id,
         [&tray](const QUuid &id) {
             tray.openNote(id);
         }},
        {b.id,
         [this](const QUuid &id) {
             desktop->surfaceNoteForReminder(id);
         }},
    };
    for (const auto &[noteID, reopen] : reopenings) {
        desktop->closeNote(noteID, true, true);
        ASSERT_FALSE(fades().isEmpty());
        // Partway into the newest fade, the opacity below 1 proves that the note is reopened while
        // it is fading and not before.
        fades().last()->setCurrentTime(100);
        ASSERT_LT(desktop->windowWidget(noteID)->windowOpacity(), 1);

        reopen(noteID);
        // Plays out any fade still there after the reopening: if its end still closed the note,
        // the window would be gone below.
        endFades();
        // A surfaced window fades in on the program's clock.
        scheduler.advanceSeconds(0.35);
        ASSERT_TRUE(desktop->window(noteID));
        EXPECT_EQ(desktop->windowWidget(noteID)->windowOpacity(), 1);
        EXPECT_TRUE(stored(noteID).isOpen);
        EXPECT_TRUE(controller().closeFadeGenerations.isEmpty());
    }
}
