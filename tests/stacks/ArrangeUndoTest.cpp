/*
 * Checks that a layout captured before an arranging command can be brought back, by a timely
 * Escape or by a later call of restorePreviousLayout. A test captures a snapshot, moves or stacks
 * the notes as a command would, then undoes that and compares. Two states are followed apart from
 * each other: the snapshot, which a restore spends, and the Escape monitor, which can go while the
 * snapshot stays. Time advances by hand through the scheduler, and flown windows reach their
 * frames when the fake animator lands them, so start() has to run first and landFlights() before
 * restored frames are compared.
 */
#include "../windows/FullPictureSteps.h"
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/arrange/ArrangeEscapeMonitor.h"
#include "stacks/arrange/ArrangeUndo.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtTest/QTest>

namespace ArrangeUndoCases {

// A focused window of the program that records the keys reaching it.
class KeyWindow : public QWidget
{
public:
    KeyWindow()
    {
        setFocusPolicy(Qt::StrongFocus);
        resize(200, 100);
    }
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // QTest::keyClick with a modifier also sends a press of the modifier key itself. Without
        // this filter Ctrl+Escape would be recorded as two keys, Control and Escape, instead of
        // one.
        static const QList<int> modifiers = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
                                             Qt::Key_Meta};
        if (!modifiers.contains(event->key()))
            keys.append(event->key());
    }
};

class ArrangeUndoTest : public StacksFixture
{
protected:
    // The four frames do not overlap, and no two share an origin, so a note restored to another
    // note's place fails the comparison. GoogleTest builds a new fixture for each test, so changes
    // to these records do not carry over.
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {450, 100, 300, 400});
    NoteRecord c = note(QStringLiteral("c"), {800, 100, 300, 400});
    NoteRecord d = note(QStringLiteral("d"), {1100, 300, 300, 400});
    // Null until start() has run; landFlights() dereferences it unchecked.
    FakeFrameAnimator *animator = nullptr;
    KeyWindow keyWindow;

    void start()
    {
        seedNotes({a, b, c, d});
        startStacks();
        animator = installFakeAnimator();
        keyWindow.show();
        keyWindow.setFocus();
    }

    // Needs an open window, as the pointer is dereferenced unchecked. Once a note has been closed,
    // ask desktop->window(id) instead, which the tests below expect to be null.
    NoteWindow &window(const NoteRecord &record) { return *desktop->window(record.id); }
    Rect frameOf(const NoteRecord &record) { return noteWindowFrame(window(record)); }

    // Every flight started since the last landing reaches its frames.
    void landFlights() { animator->landNew(); }

    // Takes the snapshot and moves nothing. The ids pass through a set, so the order given here is
    // lost and the entries must be looked up by note id, not by position.
    void capture(const QList<QUuid> &noteIDs)
    {
        controller().arrangeUndo().captureArrangeSnapshot(
            QSet<QUuid>(noteIDs.cbegin(), noteIDs.cend()), screens.screens.first());
    }


    // What an arranging command does after its capture: the notes end in one new pile.
    NoteStack *stackEverything(const QList<NoteRecord> &notes)
    {
        // A note may still belong to a stack from an earlier step, and that stack has to go before
        // the note joins the new pile. For notes sharing a stack, the first one dissolves it and
        // the rest find none.
        for (const NoteRecord &record : notes) {
            if (NoteStack *stack = controller().stackHolding(record.id))
                controller().stackLifecycle().dissolveStack(stack, false, false, false);
        }
        // The pile climbs in steps of 20: three notes stand at y 300, 320 and 340. Its size of 305
        // by 455 differs from the recorded 300 by 400, so a restore has to bring back the size as
        // well as the place.
        QList<std::pair<QUuid, Rect>> pile;
        for (qsizetype i = 0; i < notes.size(); ++i)
            pile.append({notes[i].id, Rect(28, 300 + 20 * double(i), 305, 455)});
        return stackAt(pile);
    }

    // Tells only whether Escape is being watched for. A snapshot can outlive its monitor, so
    // hasArrangementSnapshot() has to be asked separately.
    bool isArmed() { return !controller().arrangeUndo().escapeMonitor.isNull(); }

    // Allows a difference of up to 1 in each of origin and size: x 100 against 100.6 passes, 100
    // against 101.5 does not.
    static bool near(const Rect &x, const Rect &y)
    {
        return std::abs(x.minX() - y.minX()) <= 1 && std::abs(x.minY() - y.minY()) <= 1 &&
               std::abs(x.width() - y.width()) <= 1 && std::abs(x.height() - y.height()) <= 1;
    }

    // Compares with the seeded frames, so it fits only tests that captured before anything was
    // moved.
    void expectAtRecordedFrames(const QList<NoteRecord> &notes)
    {
        for (const NoteRecord &record : notes)
            EXPECT_TRUE(near(frameOf(record), record.frame)) << record.text.toStdString();
    }
};

TEST_F(ArrangeUndoTest, LooseNotesGiveOneEntryPerShownWindowAndNoGroups)
{
    start();
    // Three of the five captured ids must yield no entry, each for its own reason: c is ordered
    // out, d is shown but has alpha 0, and the random id has no window at all.
    orderOutNoteWindow(window(c));
    setNoteWindowAlpha(window(d), 0);
    capture({a.id, b.id, c.id, d.id, QUuid::createUuid()});

    // A reference into the controller's own snapshot, not a copy: it must not be read after a
    // restore or another capture. value() throws if nothing was captured, which ends the test
    // here.
    const ArrangeLayoutSnapshot &snapshot = controller().arrangeUndo().lastSnapshot.value();
    EXPECT_FALSE(snapshot.wasStacked);
    EXPECT_TRUE(snapshot.stackGroups.isEmpty());
    QHash<QUuid, Rect> entries;
    for (const ArrangeLayoutSnapshot::Entry &entry : snapshot.entries) {
        entries.insert(entry.noteID, entry.frame);
        // The test screen reports no display number, nor does the command's.
        EXPECT_FALSE(entry.screenNumber.has_value());
    }
    EXPECT_EQ(entries, (QHash<QUuid, Rect>{{a.id, a.frame}, {b.id, b.frame}}));
    EXPECT_EQ(snapshot.timestamp, scheduler.clock().now());
    EXPECT_TRUE(controller().arrangeUndo().hasArrangementSnapshot());
    EXPECT_TRUE(isArmed());
}

TEST_F(ArrangeUndoTest, AStackOfOneCapturedNoteIsTakenWholeHiddenMembersIncluded)
{
    start();
    const QUuid windowless = QUuid::createUuid();
    const Rect restA(28, 300, 300, 400), restB(28, 320, 300, 400), restC(28, 340, 300, 400);
    NoteStack *stack = stackAt({{a.id, restA}, {b.id, restB}, {c.id, restC}});
    // Put straight into the order, this id has a place in the stack but neither a window nor a
    // resting frame. It must therefore survive in orderedNoteIDs and be absent from restingFrames.
    stack->orderedNoteIDs.append(windowless);
    stack->name = QStringLiteral("Work");
    stack->preStackFrames = {{a.id, a.frame}};
    orderOutNoteWindow(window(b));
    orderOutNoteWindow(window(d));
    // Only a is named from the stack, yet b and c must be captured with it. d is named too, but is
    // loose and hidden, so it is dropped.
    capture({a.id, d.id});

    const ArrangeLayoutSnapshot &snapshot = controller().arrangeUndo().lastSnapshot.value();
    EXPECT_TRUE(snapshot.wasStacked);
    ASSERT_EQ(snapshot.stackGroups.size(), 1);
    const ArrangeLayoutSnapshot::StackGroup &group = snapshot.stackGroups.first();
    EXPECT_EQ(group.stackID, stack->id);
    EXPECT_EQ(group.orderedNoteIDs, QList<QUuid>({a.id, b.id, c.id, windowless}));
    EXPECT_EQ(group.restingFrames,
              (QHash<QUuid, Rect>{{a.id, restA}, {b.id, restB}, {c.id, restC}}));
    EXPECT_EQ(group.name, QStringLiteral("Work"));
    EXPECT_EQ(group.ordinal, stack->ordinal);
    EXPECT_EQ(group.preStackFrames, stack->preStackFrames);
    // The hidden member has its entry at its resting frame; the hidden loose note none.
    QHash<QUuid, Rect> entries;
    for (const ArrangeLayoutSnapshot::Entry &entry : snapshot.entries)
        entries.insert(entry.noteID, entry.frame);
    EXPECT_EQ(entries, (QHash<QUuid, Rect>{{a.id, restA}, {b.id, restB}, {c.id, restC}}));
    // The windowless member counts here although it has no entry: the ids of the groups are
    // included, not just those of the entries.
    EXPECT_EQ(snapshot.allNoteIDs(), QSet<QUuid>({a.id, b.id, c.id, windowless}));
}

TEST_F(ArrangeUndoTest, ASecondCaptureReplacesTheSnapshotAndItsMonitor)
{
    start();
    capture({a.id});
    // A QPointer turns null when its object is deleted, so it can show that the first monitor is
    // gone without touching freed memory.
    const QPointer<ArrangeEscapeMonitor> first = controller().arrangeUndo().escapeMonitor;
    scheduler.advanceSeconds(1);
    capture({b.id});
    // An object passed to deleteLater() goes only when its DeferredDelete event is delivered. No
    // event loop has run since the capture, so those events are sent by hand before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(isArmed());
    // The second capture replaces the first instead of adding to it: a, captured before, has no
    // entry any more.
    ASSERT_EQ(controller().arrangeUndo().lastSnapshot->entries.size(), 1);
    EXPECT_EQ(controller().arrangeUndo().lastSnapshot->entries.first().noteID, b.id);
    // One restore runs, then nothing is armed.
    setNoteWindowFrame(window(b), Rect(600, 500, 300, 400));
    QTest::keyClick(&keyWindow, Qt::Key_Escape);
    landFlights();
    EXPECT_EQ(frameOf(b), b.frame);
    EXPECT_FALSE(isArmed());
    EXPECT_TRUE(keyWindow.keys.isEmpty());
}

TEST_F(ArrangeUndoTest, EscapeWithinFiveSecondsTakesTheStackingBackAndIsConsumed)
{
    start();
    const QList<NoteRecord> notes = {a, b, c};
    capture({a.id, b.id, c.id});
    NoteStack *made = stackEverything(notes);
    // The restore may delete the stack, which would leave the raw pointer dangling. The QPointer
    // gives null in that case, and isLive() has to answer false either way.
    const QPointer<NoteStack> madeStack(made);
    scheduler.advanceSeconds(3);

    QTest::keyClick(&keyWindow, Qt::Key_Escape);
    // Checked before the flights land: the key is swallowed and the stack is gone at once, while
    // the windows are still on their way to their frames.
    EXPECT_TRUE(keyWindow.keys.isEmpty());
    EXPECT_FALSE(controller().isLive(madeStack.data()));
    EXPECT_TRUE(controller().stacks.isEmpty());
    landFlights();
    expectAtRecordedFrames(notes);
    EXPECT_FALSE(controller().arrangeUndo().hasArrangementSnapshot());
    EXPECT_FALSE(isArmed());
    // The next Escape is the window's again.
    QTest::keyClick(&keyWindow, Qt::Key_Escape);
    EXPECT_EQ(keyWindow.keys, QList<int>({Qt::Key_Escape}));
}

TEST_F(ArrangeUndoTest, EscapeAfterFiveSecondsOnlyDisarmsAndTheMenuStillRestores)
{
    start();
    const QList<NoteRecord> notes = {a, b, c};
    capture({a.id, b.id, c.id});
    stackEverything(notes);
    // Six seconds lie past the five-second limit, while the snapshot itself has not expired and
    // can still be restored by the direct call below.
    scheduler.advanceSeconds(6);

    QTest::keyClick(&keyWindow, Qt::Key_Escape);
    EXPECT_EQ(keyWindow.keys, QList<int>({Qt::Key_Escape}));
    EXPECT_FALSE(isArmed());
    EXPECT_EQ(controller().stacks.size(), 1);
    EXPECT_TRUE(controller().arrangeUndo().hasArrangementSnapshot());

    controller().arrangeUndo().restorePreviousLayout();
    landFlights();
    expectAtRecordedFrames(notes);
    EXPECT_TRUE(controller().stacks.isEmpty());
    EXPECT_FALSE(controller().arrangeUndo().hasArrangementSnapshot());
}

// What reaches the program within the undo window, and what follows from it.
struct WithinWindow
{
    const char *name;
    std::function<void(QWidget &)> act;
    bool fullPictureOpen;
    bool restored;
    // Never true together with restored, since a restore also disarms. Both are false when the
    // monitor gave up but the snapshot remains, as after a click.
    bool armedAfterwards;
    // What keyWindow recorded, without modifier keys. It is empty where Escape was consumed by the
    // restore.
    QList<int> keysArrived;
};

class ArrangeUndoWithinWindowTest : public ArrangeUndoTest,
                                    public ::testing::WithParamInterface<WithinWindow>
{
};

TEST_P(ArrangeUndoWithinWindowTest, OnlyAPlainEscapeRestores)
{
    const WithinWindow &w = GetParam();
    start();
    if (w.fullPictureOpen)
        showFullPicture();
    capture({a.id, b.id});
    stackEverything({a, b});
    // Two seconds leave the limit unreached for the event under test and also for the second
    // Escape below, as the clock is not advanced again.
    scheduler.advanceSeconds(2);

    w.act(keyWindow);
    landFlights();
    EXPECT_EQ(controller().stacks.isEmpty(), w.restored);
    // Works in both directions: without a restore, a must still stand in the pile at x 28 and not
    // at its seeded x 100.
    EXPECT_EQ(frameOf(a) == a.frame, w.restored);
    EXPECT_EQ(isArmed(), w.armedAfterwards);
    EXPECT_EQ(keyWindow.keys, w.keysArrived);
    // The two must be opposites: the snapshot is spent exactly when the restore ran.
    EXPECT_NE(controller().arrangeUndo().hasArrangementSnapshot(), w.restored);

    // Still armed, a plain Escape once the overview closed restores.
    if (w.armedAfterwards) {
        // Runs for each case that stays armed, including those that never opened the overview.
        closeFullPicture();
        QTest::keyClick(&keyWindow, Qt::Key_Escape);
        landFlights();
        EXPECT_TRUE(controller().stacks.isEmpty());
        EXPECT_EQ(frameOf(b), b.frame);
    }
}

// The three flags of a row are fullPictureOpen, restored and armedAfterwards. Escape with Shift
// restores just as the bare key does, while Ctrl or Alt lets the key through and leaves the
// monitor armed.
INSTANTIATE_TEST_SUITE_P(
    Events, ArrangeUndoWithinWindowTest,
    ::testing::Values(
        WithinWindow{"CtrlEscape",
                     [](QWidget &w) { QTest::keyClick(&w, Qt::Key_Escape, Qt::ControlModifier); },
                     false, false, true, {Qt::Key_Escape}},
        WithinWindow{"AltEscape",
                     [](QWidget &w) { QTest::keyClick(&w, Qt::Key_Escape, Qt::AltModifier); },
                     false, false, true, {Qt::Key_Escape}},
        WithinWindow{"Typing", [](QWidget &w) { QTest::keyClicks(&w, QStringLiteral("ok")); },
                     false, false, true, {Qt::Key_O, Qt::Key_K}},
        WithinWindow{"ShiftEscape",
                     [](QWidget &w) { QTest::keyClick(&w, Qt::Key_Escape, Qt::ShiftModifier); },
                     false, true, false, {}},
        WithinWindow{"ClickThenEscape",
                     [](QWidget &w) {
                         // The click alone ends the watch, so the Escape after it reaches the
                         // window and restores nothing. The snapshot is kept.
                         QTest::mouseClick(&w, Qt::LeftButton);
                         QTest::keyClick(&w, Qt::Key_Escape);
                     },
                     false, false, false, {Qt::Key_Escape}},
        WithinWindow{"EscapeOverTheFullPicture",
                     [](QWidget &w) { QTest::keyClick(&w, Qt::Key_Escape); }, true, false,
                     true, {Qt::Key_Escape}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ArrangeUndoTest, ANamedStackComesBackWithItsIdNameOrderAndRestingFrames)
{
    start();
    const Rect restA(28, 300, 300, 400), restB(28, 320, 300, 400), restC(28, 340, 300, 400);
    NoteStack *stack = stackAt({{a.id, restA}, {b.id, restB}, {c.id, restC}});
    stack->name = QStringLiteral("Work");
    // Not the number a first stack would get, which is 1, so finding 3 again shows that the
    // ordinal came from the snapshot.
    stack->ordinal = 3;
    stack->preStackFrames = {{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}};
    stack->membersFloatOnTop = true;
    // Copied now because the stack is dissolved before the comparison and must not be read
    // afterwards.
    const QUuid stackID = stack->id;
    capture({a.id, b.id, c.id, d.id});
    // The arrangement: the stack goes and every note stands somewhere else.
    controller().stackLifecycle().dissolveStack(stack, false, false, false);
    for (const NoteRecord &record : {a, b, c, d})
        setNoteWindowFrame(window(record), record.frame.offsetBy(40, -60));

    controller().arrangeUndo().restorePreviousLayout();
    landFlights();
    ASSERT_EQ(controller().stacks.size(), 1);
    NoteStack *rebuilt = controller().stacks.first();
    EXPECT_EQ(rebuilt->id, stackID);
    EXPECT_EQ(rebuilt->name, QStringLiteral("Work"));
    EXPECT_EQ(rebuilt->ordinal, 3);
    EXPECT_TRUE(rebuilt->membersFloatOnTop);
    EXPECT_EQ(rebuilt->orderedNoteIDs, QList<QUuid>({a.id, b.id, c.id}));
    EXPECT_EQ(rebuilt->preStackFrames.value(b.id), b.frame);
    EXPECT_EQ(controller().memberFrames(*rebuilt),
              (QHash<QUuid, Rect>{{a.id, restA}, {b.id, restB}, {c.id, restC}}));
    EXPECT_EQ(frameOf(a), restA);
    EXPECT_EQ(frameOf(c), restC);
    // A member returns to its resting frame in the stack, while d, captured loose, returns to its
    // own frame: from (1140, 240) back to (1100, 300).
    EXPECT_EQ(frameOf(d), d.frame);
    EXPECT_TRUE(desktop->room<NoteChromeStates>().isTitleForcedVisible(b.id));

    // The snapshot is spent: a second restore moves nothing.
    setNoteWindowFrame(window(d), Rect(10, 10, 300, 400));
    controller().arrangeUndo().restorePreviousLayout();
    landFlights();
    EXPECT_EQ(frameOf(d), Rect(10, 10, 300, 400));
    EXPECT_EQ(controller().stacks.size(), 1);
}

TEST_F(ArrangeUndoTest, StacksComeBackWithTheMembersStillOpenWhenTwoRemain)
{
    start();
    NoteStack *three = stackAt({{a.id, Rect(28, 300, 300, 400)},
                                {b.id, Rect(28, 320, 300, 400)},
                                {c.id, Rect(28, 340, 300, 400)}});
    const QUuid threeID = three->id;
    capture({a.id, b.id, c.id});
    controller().stackLifecycle().dissolveStack(three, false, false, false);
    desktop->closeNote(c.id, false, false);
    ASSERT_FALSE(desktop->window(c.id));

    controller().arrangeUndo().restorePreviousLayout();
    landFlights();
    ASSERT_EQ(controller().stacks.size(), 1);
    EXPECT_EQ(controller().stacks.first()->id, threeID);
    // Closing c leaves two of three members, enough for a stack, so it is rebuilt under its old id
    // with c dropped from the order.
    EXPECT_EQ(controller().stacks.first()->orderedNoteIDs, QList<QUuid>({a.id, b.id}));
    EXPECT_FALSE(controller().memberFrames(*controller().stacks.first()).contains(c.id));
    EXPECT_FALSE(desktop->window(c.id));

    // A stack of two that lost one stays apart; the other goes back as a loose note.
    NoteStack *two = stackEverything({a, b});
    capture({a.id, b.id});
    // The place of a within the pile, which is what the second snapshot holds. The restore must
    // lead here and not to the frame a was seeded with.
    const Rect restedA = frameOf(a);
    controller().stackLifecycle().dissolveStack(two, false, false, false);
    setNoteWindowFrame(window(a), Rect(900, 100, 300, 400));
    desktop->closeNote(b.id, false, false);
    controller().arrangeUndo().restorePreviousLayout();
    landFlights();
    EXPECT_TRUE(controller().stacks.isEmpty());
    EXPECT_EQ(frameOf(a), restedA);
}

TEST_F(ArrangeUndoTest, ACollapsedStackComesBackCollapsedWithoutFlying)
{
    start();
    const Rect restA(28, 300, 300, 400), restB(28, 320, 300, 400);
    NoteStack *stack = stackAt({{a.id, restA}, {b.id, restB}});
    controller().stackCollapsing().collapseStack(*stack, false);
    ASSERT_FALSE(isNoteWindowVisible(window(a)));
    // Captured while a and b are hidden inside the collapsed stack, so their places must come from
    // their resting frames. c is loose and shown.
    capture({a.id, b.id, c.id});
    // Dissolving shows the members again where the command left them.
    controller().stackLifecycle().dissolveStack(stack, false, false, false);
    setNoteWindowFrame(window(a), Rect(700, 500, 300, 400));
    setNoteWindowFrame(window(b), Rect(900, 500, 300, 400));
    setNoteWindowFrame(window(c), Rect(100, 600, 300, 400));
    ASSERT_TRUE(isNoteWindowVisible(window(a)));

    controller().arrangeUndo().restorePreviousLayout();
    // Looked at before landing, while the legs still show who flies. Members of a collapsed stack
    // must be placed without a flight, so c is the one window allowed to move here. std::as_const
    // keeps the loop from detaching the Qt container.
    for (const FakeFrameAnimator::Leg &leg : std::as_const(animator->legs)) {
        for (const FrameMove &move : leg.moves)
            EXPECT_EQ(move.window, asWidget(&window(c)));
    }
    landFlights();
    ASSERT_EQ(controller().stacks.size(), 1);
    EXPECT_TRUE(controller().stacks.first()->isCollapsed);
    EXPECT_EQ(frameOf(a), restA);
    EXPECT_EQ(frameOf(b), restB);
    EXPECT_FALSE(isNoteWindowVisible(window(a)));
    EXPECT_FALSE(isNoteWindowVisible(window(b)));
    EXPECT_EQ(frameOf(c), c.frame);
}

TEST_F(ArrangeUndoTest, RestoredFramesKeepToTheWindowsOwnLimits)
{
    start();
    capture({a.id, b.id});
    // The first entry has a position too far out and a width too small; the second adds a height
    // beyond reason. Changing the snapshot directly feeds the restore values that no captured
    // window would have.
    controller().arrangeUndo().lastSnapshot->entries[0].frame = Rect(5e7, 100, 40, 400);
    controller().arrangeUndo().lastSnapshot->entries[1].frame = Rect(-5e7, 100, 300, 1e9);
    // The capture went through a set, so which note holds entry 0 is not fixed. The ids are read
    // back instead of assuming a and b.
    const QUuid narrowed = controller().arrangeUndo().lastSnapshot->entries[0].noteID;
    const QUuid absurd = controller().arrangeUndo().lastSnapshot->entries[1].noteID;
    const Rect absurdBefore = noteWindowFrame(*desktop->window(absurd));

    controller().arrangeUndo().restorePreviousLayout();
    landFlights();
    // Each value is limited by itself: x falls from 50000000 to 1000000 and the width rises from
    // 40 to 220, while y 100 and height 400 pass unchanged.
    EXPECT_EQ(noteWindowFrame(*desktop->window(narrowed)), Rect(1000000, 100, 220, 400));
    // A size no one chose is refused whole: the window stays.
    EXPECT_EQ(noteWindowFrame(*desktop->window(absurd)), absurdBefore);
}

TEST_F(ArrangeUndoTest, AnOrdinalTakenMeanwhileGivesTheNextFreeOne)
{
    start();
    NoteStack *stack = stackAt({{a.id, Rect(28, 300, 300, 400)}, {b.id, Rect(28, 320, 300, 400)}});
    ASSERT_EQ(stack->ordinal, 1);
    capture({a.id, b.id});
    controller().stackLifecycle().dissolveStack(stack, false, false, false);
    // Dissolving the first stack freed ordinal 1, and this one takes it. The restored stack then
    // finds 1 in use and gets 2. It is also listed after this one.
    NoteStack *other = stackAt({{c.id, Rect(500, 300, 300, 400)}, {d.id, Rect(500, 320, 300, 400)}});
    ASSERT_EQ(other->ordinal, 1);

    controller().arrangeUndo().restorePreviousLayout();
    ASSERT_EQ(controller().stacks.size(), 2);
    EXPECT_EQ(controller().stacks.at(0), other);
    EXPECT_EQ(controller().stacks.at(1)->orderedNoteIDs, QList<QUuid>({a.id, b.id}));
    EXPECT_EQ(controller().stacks.at(1)->ordinal, 2);
}

} // namespace ArrangeUndoCases
