/*
 * Launches the stack controller on a stacks file and notes written beforehand, and checks which
 * stacks come back, where their windows stand and what is saved again. The restore runs on work
 * already due, and the repair of scattered piles follows later on the manual clock. Tests
 * therefore set the notes' frames and flags before the launch, then advance the clock by hand. The
 * parameterized suites cover what can hold the repair up and how the members' own flags pass to
 * the stack.
 */
#include "StacksFixture.h"
#include "TestShell.h"
#include "model/stacks/RestoredPileGeometry.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackControllerServices.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/displays/StackDisplays.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringController.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

// The launch restore through the real controller: a stacks file and the notes it names on a
// temporary data folder, the manual clock driving the later repair.
class StackRestoreTest : public StacksFixture
{
protected:
    // The stored frames are far apart on purpose: unless a test moves them, a and b are no regular
    // pile and the repair has work to do.
    NoteRecord a = note(QStringLiteral("A"), {100, 500, 300, 300});
    NoteRecord b = note(QStringLiteral("B"), {500, 200, 300, 300});
    // Written without braces, in the same form that the note ids take in the file.
    const QString stackID = QStringLiteral("5A1C9E2B-7D3F-4B6A-8E0C-1F2D3E4A5B6C");

    // Seeds the two notes, a stacks file listing them with the record's extra keys (and the
    // file's own), and runs the launch until the stacks are restored.
    void launchWithStack(const QString &extraKeys = {}, const QString &fileKeys = {})
    {
        launch(extraKeys, fileKeys);
        ASSERT_TRUE(restored());
    }

    // Stops short of requiring a live stack, because a collapsed stack with the spring turned off
    // leaves none.
    void launch(const QString &extraKeys, const QString &fileKeys)
    {
        seedNotes({a, b});
        // The extra keys go into the JSON as they are, so a non-empty value must begin with a
        // comma, such as ,"isCollapsed":true. The many-argument form of arg replaces all places in
        // one pass, so a percent sign inside a value is not expanded again.
        writeBytes(
            dataFolder() + u"/stacks.json",
            QStringLiteral(
                R"({"schemaVersion":8,"stacks":[{"id":"%1","orderedNoteIDs":["%2","%3"]%4}]%5})")
                .arg(stackID, a.id.toString(QUuid::WithoutBraces),
                     b.id.toString(QUuid::WithoutBraces), extraKeys, fileKeys)
                .toUtf8());
        // The connection is made as the controller is created, ahead of the restore. Anything
        // announced during the restore is therefore caught, which the bubble test relies on when
        // it expects silence.
        startStacks([this](TestShell &shell) {
            shell.stacks.makeStackController = [this](StackWindowServices &windows) {
                auto made = std::make_unique<StackControllerServices>(windows);
                QObject::connect(&made->controller(), &StackController::announced,
                                 [this](const QString &text) { announcements.append(text); });
                return made;
            };
        });
        // The repair's flight lands at once.
        setFlightsReduceMotion([] { return true; });
        // Bounded at 50 turns, so a restore that never finishes fails the assertion below instead
        // of hanging the run.
        for (int turn = 0; turn < 50 && !controller().persistence.hasFinishedInitialRestore; ++turn)
            scheduler.runDue();
        ASSERT_TRUE(controller().persistence.hasFinishedInitialRestore);
    }

    // Saves at once rather than waiting for a scheduled save, then reads the file back. A file
    // that does not decode gives an empty record, which the caller's size check catches.
    StackPersistenceFile writtenFile()
    {
        controller().persistStacksNow();
        QFile file(dataFolder() + u"/stacks.json");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return StackPersistenceJson::decode(file.readAll()).value_or(StackPersistenceFile());
    }

    // Looks the stack up by its member a, and gives null when no live stack holds that note.
    NoteStack *restored() { return controller().stackHolding(a.id); }
    // What the controller told screen readers since it was made.
    QStringList announcements;

    // The window must exist, as the result is dereferenced unchecked; call this after the launch
    // and for open notes.
    Rect frameOf(const NoteRecord &record) { return desktop->window(record.id)->frame(); }

    bool piled() { return RestoredPileGeometry::isRegularPile({frameOf(a), frameOf(b)}); }
};

TEST_F(StackRestoreTest, ScatteredMembersArePiledOnTheFrontWindowAfterTheRepairDelay)
{
    launchWithStack();
    const Rect front = frameOf(a);
    // The repair is due 0.35 s after the restore. At 0.34 s the windows must still be scattered,
    // and at 0.36 s they must be piled.
    scheduler.advanceSeconds(0.34);
    EXPECT_FALSE(piled());
    scheduler.advanceSeconds(0.02);
    ASSERT_TRUE(piled());
    EXPECT_EQ(frameOf(a), front);
    // The y axis points up, so maxY is the top edge: the note behind shows at least 20 points
    // above the front one.
    EXPECT_GE(frameOf(b).maxY() - front.maxY(), 20);
}

TEST_F(StackRestoreTest, ARegularStoredPileStaysOnItsFramesWithoutARepair)
{
    // The same left edge and a top 20 points higher make this a regular pile with a, so nothing
    // needs repair.
    b.frame = Rect(100, 520, 300, 300);
    launchWithStack();
    // Three seconds is past the last retry at 2.75 s, so no later repair can still move the
    // windows.
    scheduler.advanceSeconds(3);
    EXPECT_EQ(frameOf(a), a.frame);
    EXPECT_EQ(frameOf(b), b.frame);
    EXPECT_FALSE(controller().stackDisplays().displacedStackDisplayHomes.contains(restored()->id));
}

TEST_F(StackRestoreTest, APileStoredOffEveryScreenMovesOntoTheScreenAsOneAndKeepsItsHome)
{
    // The screen ends at x 1440, so both frames lie wholly outside it while still forming a pile
    // with each other.
    a.frame = Rect(5000, 500, 300, 300);
    b.frame = Rect(5000, 520, 300, 300);
    launchWithStack();
    // The shift is measured on a and then required of b, which proves that the pile moved as one
    // and kept its shape.
    const Point offset{frameOf(a).minX() - a.frame.minX(), frameOf(a).minY() - a.frame.minY()};
    EXPECT_EQ(frameOf(b), b.frame.offsetBy(offset.x, offset.y));
    for (const Rect &frame : {frameOf(a), frameOf(b)})
        EXPECT_TRUE(frame.minX() >= 0 && frame.maxX() <= 1440 && frame.minY() >= 0 &&
                    frame.maxY() <= 900);
    // A missing home would come back here as an empty snapshot and fail the checks on its notes
    // and frames.
    const StackDisplayHomeSnapshot home =
        controller().stackDisplays().displacedStackDisplayHomes.value(restored()->id);
    EXPECT_EQ(home.orderedNoteIDs, QList<QUuid>({a.id, b.id}));
    // The home records the frames as stored, from before the move, not where the windows landed.
    EXPECT_EQ(home.columnFrames, (StackDisplayHomeSnapshot::Frames{{a.id, a.frame}, {b.id, b.frame}}));
    EXPECT_TRUE(home.peekFrames.isEmpty() && home.screenFrames.isEmpty());
    // Already a pile: the later repair leaves it where it landed.
    const Rect landed = frameOf(a);
    scheduler.advanceSeconds(3);
    EXPECT_EQ(frameOf(a), landed);
    EXPECT_EQ(frameOf(b), b.frame.offsetBy(offset.x, offset.y));
}

TEST_F(StackRestoreTest, ACollapsedStackComesBackAsItsBubbleInItsSpringAndIsSavedSo)
{
    // A fatal failure inside the helper returns from the helper alone; this wrapper ends the test
    // too, before the stack pointer is used.
    ASSERT_NO_FATAL_FAILURE(launchWithStack(
        R"(,"name":"Errands","isCollapsed":true)",
        QStringLiteral(R"(,"spring":{"x":20,"y":400,"collapsed":true,"arranged":false,)"
                       R"("includesFan":false,"members":[{"stackID":"%1"}]})")
            .arg(stackID)));
    NoteStack *stack = restored();
    EXPECT_TRUE(stack->isCollapsed);
    EXPECT_TRUE(announcements.isEmpty()) << "the user collapsed nothing";
    EXPECT_EQ(stack->name, QStringLiteral("Errands"));
    ASSERT_TRUE(stack->bubblePanel);
    EXPECT_EQ(controller().springState().members(), QList{SpringMemberRef::stack(*stack)});
    EXPECT_FALSE(desktop->window(a.id)->isVisible() || desktop->window(b.id)->isVisible())
        << "no member stands loose";
    scheduler.advanceSeconds(3);
    EXPECT_TRUE(stack->isCollapsed) << "no repair spreads a collapsed pile";

    // Round trip: the name, the collapsed flag and the place in the spring must survive being
    // saved again.
    const StackPersistenceFile written = writtenFile();
    ASSERT_EQ(written.stacks.size(), 1);
    EXPECT_EQ(written.stacks.first().orderedNoteIDs, QList({a.id, b.id}));
    EXPECT_EQ(written.stacks.first().name, QStringLiteral("Errands"));
    EXPECT_EQ(written.stacks.first().isCollapsed, true);
    ASSERT_TRUE(written.spring);
    ASSERT_EQ(written.spring->members.size(), 1);
    EXPECT_EQ(written.spring->members.first().stackID, stack->id);

    // The scattered windows were laid out as a pile for the expand.
    controller().stackCollapsing().expandStack(*stack, false, false);
    // Showing the windows needs both real events and the manual clock, so each poll advances the
    // clock a little.
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.advanceSeconds(0.05);
        return desktop->window(a.id)->isVisible() && desktop->window(b.id)->isVisible();
    }));
    EXPECT_TRUE(piled());
    // What the user collapses is told.
    controller().stackCollapsing().collapseStack(*stack, false);
    EXPECT_EQ(announcements.last(), u"Stack collapsed, 2 notes"_s);
}

TEST_F(StackRestoreTest, ACollapsedStackWithoutTheSpringClosesItsNotesAndKeepsItsRecord)
{
    // Has to be on disk before the launch, so that the controller starts with the spring turned
    // off.
    writeBytes(dataFolder() + u"/preferences.json", R"({"springEnabled":false})");
    launch(R"(,"isCollapsed":true)", {});
    EXPECT_FALSE(restored());
    for (const NoteRecord &member : {a, b}) {
        EXPECT_FALSE(hasWindow(member.id));
        EXPECT_FALSE(stored(member.id).isOpen);
    }
    // No live stack exists, yet the record stays among the saved ones, still marked collapsed, so
    // the stack is not lost.
    const QList<StackPersistenceFile::Entry> entries = controller().savedStacks.entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().isCollapsed, true);
}

// A flight on the stack, a settling drag or a sheet holds the repair; it tries again every
// 0.15 s, 16 times, from 0.35 s after the restore.
struct RepairHold
{
    enum class By { Flight, SettlingDrag, Sheet };

    const char *name;
    By by;
    // Seconds from the restore until the hold is lifted.
    double heldFor;
    bool piledAfterwards;
};

class StackRestoreRepairHoldTest : public StackRestoreTest,
                                   public ::testing::WithParamInterface<RepairHold>
{
};

TEST_P(StackRestoreRepairHoldTest, TheRepairWaitsWithinItsRetries)
{
    const RepairHold &c = GetParam();
    launchWithStack();
    NoteStack *stack = restored();
    // Declared outside the switch because it has to stay open until it is hidden below.
    QWidget sheet;
    switch (c.by) {
    case RepairHold::By::Flight:
        stack->inFlightAnimations = 1;
        break;
    case RepairHold::By::SettlingDrag:
        // Sixty seconds is longer than any wait in this test, so the drag keeps settling until it
        // is cancelled.
        stack->drag.dragSettleWork = scheduler.schedule(Clock::seconds(60), stack, [] {});
        break;
    case RepairHold::By::Sheet:
        sheet.setWindowModality(Qt::ApplicationModal);
        sheet.show();
        break;
    }
    scheduler.advanceSeconds(c.heldFor);
    EXPECT_FALSE(piled());
    // All three holds are lifted whichever one was set; lifting one that was not set changes
    // nothing.
    stack->drag.dragSettleWork.cancel();
    stack->inFlightAnimations = 0;
    sheet.hide();
    // Long enough for any retry still to come, so a pile that is scattered now stays so.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(piled(), c.piledAfterwards);
}

// The last retry falls at 0.35 + 16 × 0.15 = 2.75 s. A hold lifted at 2.7 s leaves that one try,
// which piles the windows; one lifted at 2.8 s has outlasted them all.
INSTANTIATE_TEST_SUITE_P(
    Holds, StackRestoreRepairHoldTest,
    ::testing::Values(
        RepairHold{"FlightEndsBeforeTheLastRetry", RepairHold::By::Flight, 2.7, true},
        RepairHold{"DragSettlesBeforeTheLastRetry", RepairHold::By::SettlingDrag, 2.7, true},
        RepairHold{"SheetClosesBeforeTheLastRetry", RepairHold::By::Sheet, 2.7, true},
        RepairHold{"FlightOutlastsEveryRetry", RepairHold::By::Flight, 2.8, false},
        RepairHold{"SheetOutlastsEveryRetry", RepairHold::By::Sheet, 2.8, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Older records leave the stack's flags out; the members' own flags decide them once.
struct LegacyFlags
{
    const char *name;
    // Member a floats in every case, so this alone decides whether all members float.
    bool bFloats;
    const char *keys;
    bool stackFloats;
    // Whether the notes' own flags stay in the store instead of being cleared once the stack has
    // taken over.
    bool notesKeepFloating;
};

class StackRestoreLegacyFlagsTest : public StackRestoreTest,
                                    public ::testing::WithParamInterface<LegacyFlags>
{
};

TEST_P(StackRestoreLegacyFlagsTest, MemberFlagsMoveToTheStackWhenEveryMemberHasThem)
{
    const LegacyFlags &c = GetParam();
    a.isFloating = true;
    b.isFloating = c.bFloats;
    a.showsOnAllSpaces = b.showsOnAllSpaces = true;
    launchWithStack(QString::fromLatin1(c.keys));
    EXPECT_EQ(restored()->membersFloatOnTop, c.stackFloats);
    EXPECT_EQ(stored(a.id).isFloating, c.notesKeepFloating);
    // A note that never floated must not start to, so b's flag also depends on how it began.
    EXPECT_EQ(stored(b.id).isFloating, c.notesKeepFloating && c.bFloats);
    // Both notes have this flag and no case's record mentions it, so it moves to the stack every
    // time, glued or not.
    EXPECT_TRUE(restored()->membersShowOnAllSpaces);
    EXPECT_FALSE(stored(a.id).showsOnAllSpaces || stored(b.id).showsOnAllSpaces);
}

// A record that names the floating key decides the matter and leaves the notes alone, even when it
// says false. Without the key, unanimous members hand their flags over. On a glued record they are
// still cleared from the notes, but the stack does not float, because glued excludes floating.
INSTANTIATE_TEST_SUITE_P(
    Records, StackRestoreLegacyFlagsTest,
    ::testing::Values(
        LegacyFlags{"EveryMemberFloats", true, "", true, false},
        LegacyFlags{"OneMemberDoesNotFloat", false, "", false, true},
        LegacyFlags{"TheRecordSays", true, R"(,"membersFloatOnTop":false)", false, true},
        LegacyFlags{"GluedRecordStillTakesTheFlags", true, R"(,"membersGluedToDesktop":true)",
                    false, false},
        LegacyFlags{"GluedWinsOverFloating", true,
                    R"(,"membersFloatOnTop":true,"membersGluedToDesktop":true)", false, true}),
    [](const auto &info) { return std::string(info.param.name); });
