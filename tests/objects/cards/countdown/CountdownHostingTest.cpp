/*
 * Drives countdown cards through their hosting object inside a note text view, using synthetic
 * mouse input and a scheduler that tests move by hand. Records are loaded through the slot or made
 * with insert(), and the checks then compare the stored record with the view drawn for it. The two
 * can differ: a gesture changes the frame at once and the record only on release. A stored
 * position is the top-left of the card's body, while the frame reaches 6 further out on every
 * side, so a body 205 wide has a frame 217 wide. Undo action names are read only after
 * endHostingUndoStep().
 */
#include "HostingTestSupport.h"
#include "NoteTextViewDriver.h"
#include "TestKindSlot.h"
#include "objects/cards/countdown/CountdownDatePrompt.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/countdown/FloatingCountdownView.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/host/FloatingHostReach.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QTextEdit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Answers as a user would: a fixed date and name, or a cancel.
class ScriptedDatePrompt final : public CountdownDatePrompt
{
public:
    std::optional<Answer> ask(QWidget *, const Request &request) override
    {
        // Kept so that a test can check the wording and the proposed date after insert() has
        // returned.
        asked.append({request.title, request.message});
        lastProposed = request.initial;
        // In these tests the prompt is reached through insert(), and a new card needs a name as
        // well as a date, so a request without one fails here.
        EXPECT_TRUE(request.asksName);
        return answer;
    }

    // Empty means a cancel, which is how a fresh prompt starts out.
    std::optional<Answer> answer;
    QList<QStringList> asked;
    Date lastProposed;
};

// Each call makes a new id, so cards at the same place stay distinct. A missing scale becomes 1
// here, before the hosting sees the record.
FloatingCountdown countdownAt(double x, double y, std::optional<double> scale = std::nullopt)
{
    FloatingCountdown countdown;
    countdown.id = QUuid::createUuid();
    countdown.x = x;
    countdown.y = y;
    countdown.scale = scale.value_or(1);
    return countdown;
}

// The base is built before these members, so host() is ready when both initialisers run. They work
// on the same host: a change made through hosting shows up in the records, views and selection
// read from countdowns.
struct CountdownFixture : NoteTextViewFixture
{
    CountdownHosting &hosting = *CountdownHosting::of(host());
    TestKindSlot<FloatingCountdown, FloatingCountdownView> countdowns{host()};
};

} // namespace

TEST(CountdownHostingTest, TheFrameRuleClampsScaleAndShrinksInANarrowNote)
{
    CountdownFixture f;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A scale of 5 is cut to 3, a frame of 205 * 3 + 12 = 627; 0.5 is raised to 0.75, a frame of
    // 165.75. NaN needs care because every ordering comparison with it is false, so it can slip
    // through a plain clamp.
    struct Case
    {
        std::optional<double> scale;
        double drawn;
    } cases[] = {{5, 3}, {0.5, 0.75}, {nan, 1}, {std::nullopt, 1}, {2, 2}};
    // Wide enough to keep the narrow-note limit out of these cases, whose largest body is 615.
    f.area.resize(1200, f.area.height());
    for (const auto &c : cases)
        EXPECT_EQ(f.hosting.frameFor(countdownAt(40, 40, c.scale)).width(), 205 * c.drawn + 12);

    const int inset = int(textInsetOf(*f.view).width());
    // Adds the text inset and the widget's frame back on both sides, so that exactly 100 is left
    // for the layout. The expected numbers below hold for that width alone.
    f.area.resize(100 + 2 * inset + 2 * f.area.frameWidth(), f.area.height());
    ASSERT_EQ(layoutWidthOf(*f.view), 100);
    // The body may be 100 + 18 = 118 wide, so the scale drops to 118 / 205 although the record
    // asks for 1. The height follows the same ratio: 102 * 118 / 205 is about 58.7, plus 12 for
    // the frame.
    const Rect narrow = f.hosting.frameFor(countdownAt(40, 40, 1));
    EXPECT_EQ(narrow.width(), 118 + 12) << "at most layout width + 18";
    EXPECT_DOUBLE_EQ(narrow.height(), 102 * 118.0 / 205 + 12);
}

TEST(CountdownHostingTest, AFarLeftCardIsDrawnAtTheLimitAndKeepsItsRecord)
{
    CountdownFixture f;
    const FloatingCountdown far = countdownAt(-500, 40);
    f.countdowns.reload({far});
    const double inset = textInsetOf(*f.view).width();
    ASSERT_NE(f.countdowns.view(far.id), nullptr);
    // The body may hang 9 past the left edge of the text, and the frame begins another 6 to the
    // left of the body.
    EXPECT_EQ(f.countdowns.view(far.id)->frame().minX(), inset - 9 - 6);
    // The limit applies to drawing alone. Storing the limited value would overwrite the card's own
    // position merely because it was loaded.
    EXPECT_EQ(f.countdowns.records().first().x, -500);
}

TEST(CountdownHostingTest, InsertAsksPlacesSelectsAndUndoes)
{
    CountdownFixture f;
    ScriptedDatePrompt prompt;
    f.hosting.datePrompt = &prompt;

    // A cancel has to leave no trace: no id, no record and nothing to undo, though the question
    // was asked once.
    EXPECT_EQ(f.hosting.insert(), std::nullopt) << "cancelled";
    EXPECT_TRUE(f.countdowns.records().isEmpty());
    EXPECT_FALSE(f.undo().canUndo());
    ASSERT_EQ(prompt.asked.size(), 1);
    EXPECT_EQ(prompt.asked.first(), (QStringList{QStringLiteral("New Countdown"),
                                                 QStringLiteral("Count down to when?")}));
    // A week ahead, at the start of its hour.
    const double weekAhead = f.scheduler.clock().now().secondsSinceReference() + 604800;
    // 604800 is 7 * 86400. Cutting to the hour takes off less than 3600, so the proposal may equal
    // the upper bound but must stay above the lower one.
    EXPECT_LE(prompt.lastProposed.secondsSinceReference(), weekAhead);
    EXPECT_GT(prompt.lastProposed.secondsSinceReference(), weekAhead - 3600);
    // Read in local time, because in a zone with a half-hour offset a whole UTC hour falls at
    // minute 30.
    EXPECT_EQ(prompt.lastProposed.toQDateTime().toLocalTime().time().minute(), 0);

    prompt.answer = CountdownDatePrompt::Answer{Date(1e9), QStringLiteral("Launch")};
    const auto id = f.hosting.insert();
    ASSERT_TRUE(id);
    ASSERT_EQ(f.countdowns.records().size(), 1);
    const FloatingCountdown &made = f.countdowns.records().first();
    EXPECT_EQ(made.title, QStringLiteral("Launch"));
    EXPECT_EQ(made.targetDate, Date(1e9));
    EXPECT_EQ(f.countdowns.selectedID(), id);
    ASSERT_NE(f.countdowns.view(*id), nullptr);
    EXPECT_TRUE(f.countdowns.view(*id)->isSelected());
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Countdown"));

    f.undo().undo();
    EXPECT_TRUE(f.countdowns.records().isEmpty());
    EXPECT_EQ(f.countdowns.view(*id), nullptr);
    f.undo().redo();
    // Redo must bring back the original id, not make a new one, or anything that still refers to
    // the card by id would lose it.
    EXPECT_EQ(f.countdowns.records().first().id, *id) << "the same card comes back";
}

TEST(CountdownHostingTest, InsertingTwiceAvoidsTheFirstCard)
{
    CountdownFixture f;
    // Leaves room for two cards of 217 by 114, so the second insert can find a free place.
    f.area.resize(600, 500);
    ScriptedDatePrompt prompt;
    prompt.answer = CountdownDatePrompt::Answer{Date(1e9), std::nullopt};
    f.hosting.datePrompt = &prompt;
    const auto first = f.hosting.insert();
    const auto second = f.hosting.insert();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(
        f.countdowns.view(*first)->frame().intersects(f.countdowns.view(*second)->frame()));
}

TEST(CountdownHostingTest, DraggingMovesLiveAndCommitsOneMoveStep)
{
    CountdownFixture f;
    const FloatingCountdown card = countdownAt(40, 40);
    f.countdowns.reload({card});
    endHostingUndoStep();
    QWidget *viewport = textEditOf(*f.view).viewport();
    // Lands 20 inside the body, whose top-left is at (40, 40). The move that follows is 10 across
    // and 30 down.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(viewport, QPoint(70, 90));
    FloatingCountdownView *view = f.countdowns.view(card.id);
    EXPECT_TRUE(view->isDragging());
    // The body's top goes from 40 to 70 and the frame sits 6 above it, at 64.
    EXPECT_EQ(view->frame().minY(), 40 - 6 + 30);
    EXPECT_EQ(f.countdowns.records().first().y, 40) << "nothing stored while dragging";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(70, 90));
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(f.countdowns.records().first().y, 70);
    EXPECT_EQ(f.countdowns.records().first().x, 50);
    EXPECT_EQ(f.countdowns.selectedID(), card.id) << "the press selected it";
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Countdown"));
    f.undo().undo();
    EXPECT_EQ(view->frame().minY(), 34) << "undo puts the card back at once";
}

TEST(CountdownHostingTest, DeletingBySelectionAndByCard)
{
    CountdownFixture f;
    const FloatingCountdown a = countdownAt(40, 40);
    const FloatingCountdown b = countdownAt(40, 200);
    f.countdowns.reload({a, b});

    // False tells the caller that this kind had nothing to delete, so another handler may take the
    // command.
    EXPECT_FALSE(f.hosting.deleteSelected()) << "nothing selected: the chain goes on";
    EXPECT_FALSE(deleteSelectedFloatingObject(f.host()));

    f.hosting.select(a.id);
    EXPECT_TRUE(deleteSelectedFloatingObject(f.host()));
    EXPECT_EQ(f.countdowns.records(), QList<FloatingCountdown>{b});
    EXPECT_EQ(f.countdowns.selectedID(), std::nullopt);

    // The card's own delete when its record went meanwhile (its view leaves later).
    QPointer<FloatingCountdownView> stale = f.countdowns.view(b.id);
    f.countdowns.reload({});
    // Selects an id whose record has just gone, to set up the state that deleteCard() must still
    // clear.
    f.hosting.select(b.id);
    const int steps = f.undo().stepCount();
    ASSERT_TRUE(stale);
    f.hosting.deleteCard(*stale);
    EXPECT_EQ(f.countdowns.selectedID(), std::nullopt) << "cleared even with the record gone";
    endHostingUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps) << "nothing to delete, no step";
}

TEST(CountdownHostingTest, ACardTicksOnlyWhileItCanBeSeen)
{
    CountdownFixture f;
    // Ticking depends on visibility, so the window must be on screen before the first check, and
    // again after show().
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.area));
    const FloatingCountdown card = countdownAt(40, 40);
    f.countdowns.reload({card});
    FloatingCountdownView *view = f.countdowns.view(card.id);
    EXPECT_TRUE(view->isTicking());
    f.scheduler.advanceSeconds(3);
    EXPECT_TRUE(view->isTicking()) << "each tick arms the next";
    f.area.hide();
    EXPECT_FALSE(view->isTicking());
    f.area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.area));
    EXPECT_TRUE(view->isTicking());
}

TEST(CountdownHostingTest, ACornerResizeHoldsTheFrameThenStoresTheScale)
{
    CountdownFixture f;
    const FloatingCountdown card = countdownAt(40, 40);
    f.countdowns.reload({card});
    endHostingUndoStep();
    QWidget *viewport = textEditOf(*f.view).viewport();
    FloatingCountdownView *view = f.countdowns.view(card.id);

    // The handles are there once the card is selected; the bottom-right one sits on the body's
    // corner, 40 + 205, 40 + 102. Only the drag's part along the diagonal counts.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(245, 142));
    QTest::mouseMove(viewport, QPoint(286, 142));
    EXPECT_TRUE(view->isResizing());
    // The pointer moves 41 right and 0 down. Projected onto the diagonal (205, 102), that widens
    // the body by 41 / (1 + (102 / 205)^2), about 32.9.
    const double grown = 41 / (1 + std::pow(102.0 / 205, 2));
    EXPECT_DOUBLE_EQ(view->frame().width(), 205 + grown + 12);
    // Reloads the unchanged record in mid-gesture. Its scale is still 1, so applying it would snap
    // the card back to 217 wide under the pointer.
    f.countdowns.reload(f.countdowns.records());
    EXPECT_DOUBLE_EQ(view->frame().width(), 205 + grown + 12)
        << "a reload leaves the resized frame alone";

    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(286, 142));
    EXPECT_FALSE(view->isResizing());
    const FloatingCountdown stored = f.countdowns.records().first();
    // About 237.9 / 205 = 1.16. The top-left corner is the fixed point, so x stays 40.
    EXPECT_DOUBLE_EQ(stored.scale, (205 + grown) / 205);
    EXPECT_EQ(stored.x, 40);
    endHostingUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Countdown"));
    f.undo().undo();
    EXPECT_EQ(view->frame().width(), 205 + 12);
}

TEST(CountdownHostingTest, AMultiDragIsToldOfEveryStepAndEndsBeforeTheCardCommits)
{
    CountdownFixture f;
    const FloatingCountdown card = countdownAt(40, 40);
    f.countdowns.reload({card});
    QStringList calls;
    f.host().continueMultiDrag = [&](const QUuid &id) {
        EXPECT_EQ(id, card.id);
        calls << QStringLiteral("continue");
    };
    f.host().endMultiDrag = [&](const QUuid &) {
        // Records the stored y at the moment of the call: 40 shows that the card has not committed
        // its own move yet.
        calls << QStringLiteral("end y=%1").arg(f.countdowns.records().first().y);
        return true;
    };
    QWidget *viewport = textEditOf(*f.view).viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseMove(viewport, QPoint(60, 70));
    QTest::mouseMove(viewport, QPoint(60, 80));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(60, 80));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("continue"), QStringLiteral("continue"),
                                  QStringLiteral("end y=40")}));
    // The card still commits its 20 down, although endMultiDrag returned true.
    EXPECT_EQ(f.countdowns.records().first().y, 60);
}
