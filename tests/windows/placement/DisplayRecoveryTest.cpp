/*
 * Checks what happens to open notes when displays are unplugged, moved, resized or connected
 * again. A test replaces the fixture's screen layout, runs a recovery pass, and compares window
 * frames with two things DisplayRecovery remembers for each note: the name of its home display
 * and, while it is away, the stashed frame to return to. Most passes are started directly by
 * changeScreens; one test goes through the Qt signals. The y axis points up, so the cascade starts
 * near the top left of the visible area and walks down to the right.
 */
#include "LogCapture.h"
#include "WindowsFixture.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {

// Two displays side by side, each with a 25-point panel along its top.
ScreenInfo monitor(const QString &name, double x, double y, double width = 1440)
{
    return {Rect(x, y, width, 900), Rect(x, y, width, 875), name};
}
const ScreenInfo leftMonitor = monitor(QStringLiteral("L"), 0, 0);
const ScreenInfo rightMonitor = monitor(QStringLiteral("R"), 1440, 0);

} // namespace

class DisplayRecoveryTest : public WindowsFixture
{
protected:
    // The layout is set after the base SetUp, so nothing done there can replace it, and before a
    // test starts its desktop.
    void SetUp() override
    {
        WindowsFixture::SetUp();
        screens = ScreenLayout{{leftMonitor, rightMonitor}, 0, Point(10, 10)};
    }
    // Needs a started desktop. The layout is replaced before the call, since the pass has to see
    // the new screens; no Qt signal is involved, and the result can be checked right away.
    void changeScreens(QList<ScreenInfo> connected)
    {
        screens.screens = std::move(connected);
        desktop->room<DisplayRecovery>().handleScreenParametersChange();
    }
    Rect frameOf(const QUuid &noteID) const { return noteWindowFrame(*desktop->window(noteID)); }
    // The frames of these notes' windows in the order the windows were opened.
    QList<Rect> framesInOpeningOrder(const QList<NoteRecord> &notes) const
    {
        QList<Rect> frames;
        for (const QUuid &noteID : desktop->openWindowIDs()) {
            if (std::any_of(notes.begin(), notes.end(),
                            [&](const NoteRecord &note) { return note.id == noteID; }))
                frames.append(frameOf(noteID));
        }
        return frames;
    }
    void setReturnHome(bool on)
    {
        // The preferences are read, changed and written back whole, so the other settings keep
        // their values.
        AppPreferences preferences = store->preferences();
        preferences.returnNotesToDisplayOnReconnect = on;
        store->setPreferences(preferences);
    }
};

TEST_F(DisplayRecoveryTest, UnpluggedNotesCascadeOnTheOtherDisplayAndReturnWhenItComesBack)
{
    const QList<NoteRecord> onRight = {note(QStringLiteral("a"), {1600, 200, 300, 300}),
                                       note(QStringLiteral("b"), {1900, 100, 300, 300}),
                                       note(QStringLiteral("c"), {2200, 400, 300, 300})};
    const NoteRecord onLeft = note(QStringLiteral("l"), {600, 300, 300, 300});
    seedNotes({onRight.at(0), onRight.at(1), onRight.at(2), onLeft});
    TestDesktop &windows = startDesktop();
    EXPECT_EQ(windows.room<DisplayRecovery>().homeDisplay(onRight.at(0).id), QStringLiteral("R"));

    changeScreens({leftMonitor});
    // The first slot is 24 points in from the left and the visible top: 875 - 24 - 300 = 551. Each
    // further slot moves 28 right and 28 down.
    const QList<Rect> cascade = {{24, 551, 300, 300}, {52, 523, 300, 300}, {80, 495, 300, 300}};
    EXPECT_EQ(framesInOpeningOrder(onRight), cascade);
    for (const NoteRecord &note : onRight) {
        EXPECT_EQ(windows.room<DisplayRecovery>().stashedHomeFrame(note.id), note.frame);
        // The home display stays R while the note is shown on L; that and the stash are what the
        // return relies on.
        EXPECT_EQ(windows.room<DisplayRecovery>().homeDisplay(note.id), QStringLiteral("R"));
    }
    EXPECT_EQ(frameOf(onLeft.id), onLeft.frame);
    scheduler.advanceSeconds(1);
    runDebouncedSave();
    // Expects the home frames on disk, not the cascade, so quitting while the display is unplugged
    // would not lose the notes' places.
    QHash<QUuid, Rect> savedFrames{{onLeft.id, onLeft.frame}};
    for (const NoteRecord &note : onRight)
        savedFrames.insert(note.id, note.frame);
    for (const NoteRecord &note : notesOnDisk())
        EXPECT_EQ(note.frame, savedFrames.value(note.id)) << "recovery frames are not stored";

    // Lets the suppression time of the first change run out, so the return is tested as a
    // separate, later change.
    scheduler.advanceSeconds(DisplayRecovery::displayChangeSuppressionSeconds);
    changeScreens({leftMonitor, rightMonitor});
    for (const NoteRecord &note : onRight) {
        EXPECT_EQ(frameOf(note.id), note.frame);
        EXPECT_EQ(windows.room<DisplayRecovery>().stashedHomeFrame(note.id), std::nullopt);
        EXPECT_EQ(windows.room<DisplayRecovery>().homeDisplay(note.id), QStringLiteral("R"));
    }
}

TEST_F(DisplayRecoveryTest, ABurstOfScreenSignalsMakesOnePassOnTheNextTurn)
{
    const NoteRecord away = note(QStringLiteral("a"), {1600, 200, 300, 300});
    seedNotes({away});
    startDesktop();
    // Created after the desktop has started, so just the lines logged during the burst are
    // counted.
    LogCapture log("com.mirvo.app.Windows");
    screens.screens = {leftMonitor};
    QScreen *primary = QGuiApplication::primaryScreen();
    // Two different signals stand for one change. The layout above has already been replaced; the
    // signals only report that something happened.
    Q_EMIT primary->geometryChanged(primary->geometry());
    Q_EMIT qGuiApp->primaryScreenChanged(primary);
    EXPECT_EQ(frameOf(away.id), away.frame) << "not inside the signal";

    // Runs the queued pass. One log line shows that both signals were merged into it.
    scheduler.runDue();
    EXPECT_EQ(frameOf(away.id), Rect(24, 551, 300, 300));
    EXPECT_EQ(log.lines().filter(QStringLiteral("displays changed")).size(), 1);
}

TEST_F(DisplayRecoveryTest, WithReturnOffNotesStayStashedUntilAChangeFindsItOn)
{
    const NoteRecord away = note(QStringLiteral("a"), {1600, 200, 300, 300});
    seedNotes({away});
    TestDesktop &windows = startDesktop();
    setReturnHome(false);

    changeScreens({leftMonitor});
    changeScreens({leftMonitor, rightMonitor});
    EXPECT_EQ(frameOf(away.id), Rect(24, 551, 300, 300));
    // The home frame has to survive a reconnection that didn't use it, or the later pass would
    // have nowhere to send the note.
    EXPECT_EQ(windows.room<DisplayRecovery>().stashedHomeFrame(away.id), away.frame);

    setReturnHome(true);
    // The screens are the same as before: a pass that finds the setting on is enough, and no
    // display needs to be connected anew.
    changeScreens({leftMonitor, rightMonitor});
    EXPECT_EQ(frameOf(away.id), away.frame);
}

TEST_F(DisplayRecoveryTest, AnEvacuatedNoteMovedByHandStaysWhereTheUserPutIt)
{
    const NoteRecord away = note(QStringLiteral("a"), {1600, 200, 300, 300});
    seedNotes({away});
    TestDesktop &windows = startDesktop();
    changeScreens({leftMonitor});

    // The move comes after the suppression time has run out, so it counts as the user's own and
    // not as a side effect of the display change.
    scheduler.advanceSeconds(DisplayRecovery::displayChangeSuppressionSeconds + 0.1);
    moveByHand(*windows.windowWidget(away.id), QPoint(100, 0));
    // The move by hand drops the stash and makes L the new home, which is why reconnecting R below
    // leaves the note at 24 + 100 = 124.
    EXPECT_EQ(windows.room<DisplayRecovery>().stashedHomeFrame(away.id), std::nullopt);
    EXPECT_EQ(windows.room<DisplayRecovery>().homeDisplay(away.id), QStringLiteral("L"));

    changeScreens({leftMonitor, rightMonitor});
    EXPECT_EQ(frameOf(away.id), Rect(124, 551, 300, 300));
}

TEST_F(DisplayRecoveryTest, ANoteOpenedAwayFromItsMissingDisplayGoesThereWhenItIsConnected)
{
    screens.screens = {leftMonitor};
    const NoteRecord away = note(QStringLiteral("a"), {1800, 200, 300, 300});
    seedNotes({away});
    TestDesktop &windows = startDesktop();
    EXPECT_NE(frameOf(away.id), away.frame);
    // The display the note was saved on has not been seen in this run, so there is no name to
    // remember. The saved frame is stashed instead, and it alone finds the place again.
    EXPECT_EQ(windows.room<DisplayRecovery>().homeDisplay(away.id), std::nullopt);
    EXPECT_EQ(windows.room<DisplayRecovery>().stashedHomeFrame(away.id), away.frame);

    changeScreens({leftMonitor, rightMonitor});
    EXPECT_EQ(frameOf(away.id), away.frame);
    // Once the note is back, its home display is known by name.
    EXPECT_EQ(windows.room<DisplayRecovery>().homeDisplay(away.id), QStringLiteral("R"));
}

TEST_F(DisplayRecoveryTest, NotesFollowADisplayThatMovedHiddenOnesToo)
{
    const NoteRecord shown = note(QStringLiteral("s"), {1600, 200, 300, 300});
    const NoteRecord hidden = note(QStringLiteral("h"), {2000, 200, 300, 300});
    const NoteRecord onLeft = note(QStringLiteral("l"), {600, 300, 300, 300});
    seedNotes({shown, hidden, onLeft});
    startDesktop();
    desktop->windowWidget(hidden.id)->hide();

    // R moves from (1440, 0) to (1600, 100), a shift of 160 and 100. The shown note goes from
    // (1600, 200) to (1760, 300), and the hidden one gets the same shift.
    changeScreens({leftMonitor, monitor(QStringLiteral("R"), 1600, 100)});
    EXPECT_EQ(frameOf(shown.id), Rect(1760, 300, 300, 300));
    EXPECT_EQ(frameOf(hidden.id), Rect(2160, 300, 300, 300));
    EXPECT_EQ(frameOf(onLeft.id), onLeft.frame);
}

// After a resolution change a note is rescued when less than 80 points of it show.
TEST_F(DisplayRecoveryTest, ANoteLeftOffScreenByAResolutionChangeIsRescued)
{
    screens.screens = {monitor(QStringLiteral("L"), 0, 0, 2880)};
    // On the narrower screen 79 points of this note would show and 80 of the next, one on each
    // side of the limit.
    const NoteRecord barely = note(QStringLiteral("b"), {1440 - 79, 200, 300, 300});
    const NoteRecord enough = note(QStringLiteral("e"), {1440 - 80, 500, 300, 300});
    seedNotes({barely, enough});
    TestDesktop &windows = startDesktop();

    changeScreens({leftMonitor});
    EXPECT_EQ(frameOf(barely.id), Rect(24, 551, 300, 300));
    // A rescued note is treated like one from an unplugged display: its old frame is stashed, so
    // it can go back when the width returns.
    EXPECT_EQ(windows.room<DisplayRecovery>().stashedHomeFrame(barely.id), barely.frame);
    EXPECT_EQ(frameOf(enough.id), enough.frame);
    EXPECT_EQ(windows.room<DisplayRecovery>().stashedHomeFrame(enough.id), std::nullopt);
}

TEST_F(DisplayRecoveryTest, NoScreenAtAllMovesNothing)
{
    const NoteRecord onRight = note(QStringLiteral("r"), {1600, 200, 300, 300});
    seedNotes({onRight});
    TestDesktop &windows = startDesktop();

    changeScreens({});
    // With nowhere to go, notes are neither moved nor stashed, and the home display is kept for
    // the next change.
    EXPECT_EQ(frameOf(onRight.id), onRight.frame);
    EXPECT_EQ(windows.room<DisplayRecovery>().homeDisplay(onRight.id), QStringLiteral("R"));
    EXPECT_EQ(windows.room<DisplayRecovery>().stashedHomeFrame(onRight.id), std::nullopt);
}

TEST_F(DisplayRecoveryTest, CountsGoByMidpointAndGatheringCascadesTheShownNotes)
{
    // Its midpoint is 1300 + 150 = 1450, past the border at 1440, so it counts for the right
    // display though its left part is on the other one.
    const NoteRecord straddling = note(QStringLiteral("s"), {1300, 200, 300, 300}); // mid 1450
    const NoteRecord onLeft = note(QStringLiteral("l"), {600, 300, 300, 300});
    const NoteRecord onRight = note(QStringLiteral("r"), {2000, 200, 300, 300});
    const NoteRecord hidden = note(QStringLiteral("h"), {2200, 200, 300, 300});
    seedNotes({straddling, onLeft, onRight, hidden});
    TestDesktop &windows = startDesktop();
    windows.windowWidget(hidden.id)->hide();

    EXPECT_EQ(windows.room<DisplayRecovery>().noteCountsOnScreen(leftMonitor),
              (DisplayRecovery::NoteCounts{1, 0}));
    // Straddling and onRight make two; the hidden note lies on this display too but isn't counted.
    EXPECT_EQ(windows.room<DisplayRecovery>().noteCountsOnScreen(rightMonitor),
              (DisplayRecovery::NoteCounts{2, 0}));

    // Gathering also takes onLeft, which was already on this display, and gives it a cascade slot
    // like the others.
    windows.room<DisplayRecovery>().gatherNotes(leftMonitor);
    EXPECT_EQ(framesInOpeningOrder({straddling, onLeft, onRight}),
              (QList<Rect>{{24, 551, 300, 300}, {52, 523, 300, 300}, {80, 495, 300, 300}}));
    EXPECT_EQ(frameOf(hidden.id), hidden.frame);
    EXPECT_EQ(windows.room<DisplayRecovery>().noteCountsOnScreen(leftMonitor),
              (DisplayRecovery::NoteCounts{3, 0}));
}
