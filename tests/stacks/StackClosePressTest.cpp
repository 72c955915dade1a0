#include "StackCloseButtonFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/press/MemberPresses.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <functional>

// A press on a stack member's title close button, tracked by the controller: the moves and the
// release go through the real application event loop to the member's window.
class StackClosePressTest : public StackCloseButtonFixture
{
protected:
    // Press on the button's centre, the pointer then at each point in turn, released at the last.
    void pressAndRelease(const QUuid &noteID, const QList<Point> &path, bool passThrough = false)
    {
        QWidget &button = closeButton(noteID);
        pointerTo(centreOf(button));
        controller().memberPresses().beginPendingStackClose(button, noteID, passThrough);
        for (qsizetype i = 0; i + 1 < path.size(); ++i)
            moveWithButtonHeld(noteID, path[i]);
        releaseAt(noteID, path.last());
    }

    // The close has begun: the member fades out of its stack, or its window is already gone.
    bool closeBegan(const QUuid &noteID)
    {
        return processEventsUntil([&] {
            return controller().closeFadeGenerations.contains(noteID) || !desktop->window(noteID);
        });
    }

    bool closeStaysUnbegun(const QUuid &noteID)
    {
        runOneTurn();
        return !controller().closeFadeGenerations.contains(noteID) && desktop->window(noteID);
    }

    // The items of the peeked member's menu that `act` popped up, closed again; none when no
    // such menu came up.
    static QStringList peekedMenuItems(const std::function<void()> &act)
    {
        QStringList items;
        QTimer watch;
        watch.setSingleShot(true);
        QObject::connect(&watch, &QTimer::timeout, [&items] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || menu->objectName() != u"peekedMemberMenu")
                return;
            for (const QAction *action : menu->actions())
                items.append(action->text());
            menu->close();
        });
        watch.start(0);
        act();
        return items;
    }
};

TEST_F(StackClosePressTest, AReleaseOnTheGlyphAfterASmallMoveClosesTheNote)
{
    ASSERT_TRUE(openPile());
    const Point centre = centreOf(closeButton(b.id));

    QWidget &button = closeButton(b.id);
    pointerTo(centre);
    controller().memberPresses().beginPendingStackClose(button, b.id, false);
    EXPECT_TRUE(isPressedLook(button));
    moveWithButtonHeld(b.id, {centre.x + 3, centre.y});
    EXPECT_TRUE(isPressedLook(button));
    releaseAt(b.id, {centre.x + 3, centre.y});

    EXPECT_FALSE(isPressedLook(button));
    EXPECT_FALSE(controller().memberPresses().pendingStackCloseMonitor);
    EXPECT_TRUE(closeBegan(b.id));
    endFades();
    EXPECT_FALSE(stored(b.id).isOpen);
    EXPECT_TRUE(stored(a.id).isOpen);
}

TEST_F(StackClosePressTest, StrayingPastTheSlopCancelsForGoodAndUnpressesAtOnce)
{
    ASSERT_TRUE(openPile());
    QWidget &button = closeButton(b.id);
    const Point centre = centreOf(button);
    pointerTo(centre);
    controller().memberPresses().beginPendingStackClose(button, b.id, false);

    moveWithButtonHeld(b.id, {centre.x + 5, centre.y});
    EXPECT_FALSE(isPressedLook(button));
    moveWithButtonHeld(b.id, centre);
    releaseAt(b.id, centre);

    EXPECT_TRUE(closeStaysUnbegun(b.id));
}

TEST_F(StackClosePressTest, TheReleaseCountsUpToTheSlopOutsideTheButton)
{
    NoteStack *stack = openPile();
    ASSERT_TRUE(stack);
    // Peeked out, a counted release offers the menu and the note stays for the next case.
    stack->peekedOutIDs.append(b.id);
    const QWidget &button = closeButton(b.id);
    const Point centre = centreOf(button);
    const double rightEdge = centre.x + button.width() / 2.0;
    const double bottomEdge = centre.y - button.height() / 2.0;
    struct Case
    {
        Point release;
        bool counts;
    };
    const QList<Case> cases{{{rightEdge + 4, centre.y}, true},
                            {{centre.x, bottomEdge - 4}, true},
                            {{rightEdge + 4.5, centre.y}, false},
                            {{centre.x, bottomEdge - 4.5}, false}};
    for (const Case &c : cases) {
        // Released without moving first: the press's own slop is measured from the press.
        const QStringList items = peekedMenuItems([&] { pressAndRelease(b.id, {c.release}); });
        EXPECT_EQ(!items.isEmpty(), c.counts) << c.release.x << "," << c.release.y;
        EXPECT_TRUE(desktop->window(b.id));
    }
}

TEST_F(StackClosePressTest, TheTourNoteIsKept)
{
    tour.active = true;
    tour.target = b.id;
    ASSERT_TRUE(openPile());

    pressAndRelease(b.id, {centreOf(closeButton(b.id))});

    EXPECT_TRUE(closeStaysUnbegun(b.id));
}

TEST_F(StackClosePressTest, APeekedOutMemberOffersItsCloseMenuInstead)
{
    NoteStack *stack = openPile();
    ASSERT_TRUE(stack);
    stack->peekedOutIDs.append(b.id);

    const QStringList items =
        peekedMenuItems([&] { pressAndRelease(b.id, {centreOf(closeButton(b.id))}); });
    EXPECT_EQ(items, (QStringList{QStringLiteral("Remove from Stack"), QStringLiteral("Close Note")}));
    EXPECT_TRUE(closeStaysUnbegun(b.id));
}

TEST_F(StackClosePressTest, ANewPressEndsTheOneBeforeAndAGoneButtonOnlyEndsThePress)
{
    ASSERT_TRUE(openPile());
    QWidget &first = closeButton(a.id);
    QWidget &second = closeButton(b.id);
    pointerTo(centreOf(first));
    controller().memberPresses().beginPendingStackClose(first, a.id, false);
    pointerTo(centreOf(second));
    controller().memberPresses().beginPendingStackClose(second, b.id, false);
    EXPECT_FALSE(isPressedLook(first));
    EXPECT_TRUE(isPressedLook(second));

    delete &second;
    releaseAt(a.id, centreOf(first));

    EXPECT_FALSE(controller().memberPresses().pendingStackCloseMonitor);
    EXPECT_FALSE(controller().memberPresses().pendingStackCloseButton);
    EXPECT_TRUE(closeStaysUnbegun(a.id));
    EXPECT_TRUE(closeStaysUnbegun(b.id));
}

TEST_F(StackClosePressTest, TheMovesAndReleaseReachTheWindowOnlyWithPassThrough)
{
    ASSERT_TRUE(openPile());
    for (const bool passThrough : {false, true}) {
        int seen = 0;
        EventCounter counter(*desktop->windowWidget(a.id)->windowHandle(), seen);
        const Point centre = centreOf(closeButton(a.id));
        pointerTo(centre);
        controller().memberPresses().beginPendingStackClose(closeButton(a.id), a.id, passThrough);
        moveWithButtonHeld(a.id, {centre.x + 1, centre.y});
        // Released away from the button, so the note stays for the next round.
        releaseAt(a.id, {centre.x + 40, centre.y});
        EXPECT_EQ(seen, passThrough ? 2 : 0) << passThrough;
    }
}
