#include "StacksFixture.h"
#include "model/stacks/RestoredPileGeometry.h"
#include "windows/window/NoteWindow.h"

// The launch restore through the real controller: a stacks file and the notes it names on a
// temporary data folder, the manual clock driving the later repair.
class StackRestoreTest : public StacksFixture
{
protected:
    NoteRecord a = note(QStringLiteral("A"), {100, 500, 300, 300});
    NoteRecord b = note(QStringLiteral("B"), {500, 200, 300, 300});
    const QString stackID = QStringLiteral("5A1C9E2B-7D3F-4B6A-8E0C-1F2D3E4A5B6C");

    // Seeds the two notes, a stacks file listing them with the record's extra keys, and runs
    // the launch until the stacks are restored.
    void launchWithStack(const QString &extraKeys = {})
    {
        seedNotes({a, b});
        writeBytes(dataFolder() + u"/stacks.json",
                   QStringLiteral(R"({"schemaVersion":8,"stacks":[{"id":"%1","orderedNoteIDs":["%2","%3"]%4}]})")
                       .arg(stackID, a.id.toString(QUuid::WithoutBraces),
                            b.id.toString(QUuid::WithoutBraces), extraKeys)
                       .toUtf8());
        startStacks();
        // The repair's flight lands at once.
        controller().flights.reduceMotion = [] { return true; };
        for (int turn = 0; turn < 50 && !controller().persistence.hasFinishedInitialRestore; ++turn)
            scheduler.runDue();
        ASSERT_TRUE(controller().persistence.hasFinishedInitialRestore);
        ASSERT_TRUE(restored());
    }

    NoteStack *restored() { return controller().stackHolding(a.id); }

    Rect frameOf(const NoteRecord &record) { return manager->window(record.id)->frame(); }

    bool piled() { return RestoredPileGeometry::isRegularPile({frameOf(a), frameOf(b)}); }
};

TEST_F(StackRestoreTest, ScatteredMembersArePiledOnTheFrontWindowAfterTheRepairDelay)
{
    launchWithStack();
    const Rect front = frameOf(a);
    scheduler.advanceSeconds(0.34);
    EXPECT_FALSE(piled());
    scheduler.advanceSeconds(0.02);
    ASSERT_TRUE(piled());
    EXPECT_EQ(frameOf(a), front);
    EXPECT_GE(frameOf(b).maxY() - front.maxY(), 20);
}

TEST_F(StackRestoreTest, ARegularStoredPileStaysOnItsFramesWithoutARepair)
{
    b.frame = Rect(100, 520, 300, 300);
    launchWithStack();
    scheduler.advanceSeconds(3);
    EXPECT_EQ(frameOf(a), a.frame);
    EXPECT_EQ(frameOf(b), b.frame);
    EXPECT_FALSE(controller().displacedStackDisplayHomes.contains(restored()->id));
}

TEST_F(StackRestoreTest, APileStoredOffEveryScreenMovesOntoTheScreenAsOneAndKeepsItsHome)
{
    a.frame = Rect(5000, 500, 300, 300);
    b.frame = Rect(5000, 520, 300, 300);
    launchWithStack();
    const Point offset{frameOf(a).minX() - a.frame.minX(), frameOf(a).minY() - a.frame.minY()};
    EXPECT_EQ(frameOf(b), b.frame.offsetBy(offset.x, offset.y));
    for (const Rect &frame : {frameOf(a), frameOf(b)})
        EXPECT_TRUE(frame.minX() >= 0 && frame.maxX() <= 1440 && frame.minY() >= 0 &&
                    frame.maxY() <= 900);
    const StackDisplayHomeSnapshot home =
        controller().displacedStackDisplayHomes.value(restored()->id);
    EXPECT_EQ(home.orderedNoteIDs, QList<QUuid>({a.id, b.id}));
    EXPECT_EQ(home.columnFrames, (StackDisplayHomeSnapshot::Frames{{a.id, a.frame}, {b.id, b.frame}}));
    EXPECT_TRUE(home.peekFrames.isEmpty() && home.screenFrames.isEmpty());
    // Already a pile: the later repair leaves it where it landed.
    const Rect landed = frameOf(a);
    scheduler.advanceSeconds(3);
    EXPECT_EQ(frameOf(a), landed);
    EXPECT_EQ(frameOf(b), b.frame.offsetBy(offset.x, offset.y));
}

// A flight on the stack, a settling drag or a sheet holds the repair; it tries again every
// 0.15 s, 16 times, from 0.35 s after the restore.
struct RepairHold
{
    enum class By { Flight, SettlingDrag, Sheet };

    const char *name;
    By by;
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
    QWidget sheet;
    switch (c.by) {
    case RepairHold::By::Flight:
        stack->inFlightAnimations = 1;
        break;
    case RepairHold::By::SettlingDrag:
        stack->drag.dragSettleWork = scheduler.schedule(Clock::seconds(60), stack, [] {});
        break;
    case RepairHold::By::Sheet:
        sheet.setWindowModality(Qt::ApplicationModal);
        sheet.show();
        break;
    }
    scheduler.advanceSeconds(c.heldFor);
    EXPECT_FALSE(piled());
    stack->drag.dragSettleWork.cancel();
    stack->inFlightAnimations = 0;
    sheet.hide();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(piled(), c.piledAfterwards);
}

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
    bool bFloats;
    const char *keys;
    bool stackFloats;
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
    EXPECT_EQ(stored(b.id).isFloating, c.notesKeepFloating && c.bFloats);
    EXPECT_TRUE(restored()->membersShowOnAllSpaces);
    EXPECT_FALSE(stored(a.id).showsOnAllSpaces || stored(b.id).showsOnAllSpaces);
}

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
