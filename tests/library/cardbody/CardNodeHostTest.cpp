/*
 * Tests the host that turns pointer positions into enter, leave, press, drag and release calls on
 * the nodes of a tree. The host finds the node under the point, tells that node, reports its hover
 * identity to a ledger and sets the cursor. Two fake controls write the calls they get into one
 * log, while the ledger's reports and the cursor shapes go into lists of their own. Several tests
 * swap the tree under a resting pointer, where identities and not addresses decide whether a hover
 * or a press goes on.
 */
#include "library/cardbody/CardHoverLedger.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/cardbody/CardNodeHost.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace {

// An interactive leaf that writes what reaches it into a shared log.
class FakeControl final : public CardNode
{
public:
    // The hover identity also serves as the press identity unless one is given, so only a test
    // about several controls in one element has to pass both.
    FakeControl(QString name, std::optional<QUuid> identity, Qt::CursorShape cursor,
                QStringList &log, std::optional<QUuid> press = std::nullopt)
        : m_name(std::move(name)), m_identity(identity), m_press(press ? press : identity),
          m_cursor(cursor), m_log(log)
    {}

    // Ignores the offered width, so the controls stay at the places the test points count on.
    QSizeF layout(double) override { return {50, 20}; }
    bool isInteractive() const override { return true; }
    std::optional<QUuid> hoverIdentity() const override { return m_identity; }
    std::optional<QUuid> pressIdentity() const override { return m_press; }
    Qt::CursorShape cursorAt(QPointF) const override { return m_cursor; }
    void pointerEntered() override { m_log.append(m_name + " entered"); }
    void pointerLeft() override { m_log.append(m_name + " left"); }
    // The point arrives in the control's own coordinates, and logging it lets the tests check the
    // conversion.
    void pointerPressed(QPointF point) override { m_log.append(m_name + " pressed" + at(point)); }
    void pointerDragged(QPointF point) override { m_log.append(m_name + " dragged" + at(point)); }
    void pointerReleased(QPointF point, bool inside) override
    {
        m_log.append(m_name + (inside ? " released inside" : " released outside") + at(point));
    }

private:
    static QString at(QPointF point)
    {
        return QStringLiteral(" %1,%2").arg(point.x()).arg(point.y());
    }

    QString m_name;
    std::optional<QUuid> m_identity;
    std::optional<QUuid> m_press;
    Qt::CursorShape m_cursor;
    // A reference to the fixture's list, so entries outlast the node that wrote them; the list
    // must outlive every node.
    QStringList &m_log;
};

const QUuid firstID = QUuid::createUuid();
const QUuid secondID = QUuid::createUuid();

class CardNodeHostTest : public testing::Test
{
protected:
    CardNodeHostTest()
    {
        ledger.setReport([this](const QUuid &identity, bool inside) {
            // The identities are new in every run, so they are turned into fixed names that the
            // expected lists can use.
            const QString name = identity == firstID    ? u"first"_qs
                                 : identity == secondID ? u"second"_qs
                                                        : u"other"_qs;
            reports.append(name + (inside ? u" in"_qs : u" out"_qs));
        });
    }

    // Two controls side by side: [0, 50) and [60, 110), 20 high, under a 5-point inset.
    std::unique_ptr<CardNode> tree(std::optional<QUuid> first = firstID,
                                   std::optional<QUuid> second = secondID)
    {
        auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, 10);
        row->add(std::make_unique<FakeControl>("A", first, Qt::PointingHandCursor, events));
        row->add(std::make_unique<FakeControl>("B", second, Qt::OpenHandCursor, events));
        auto root = std::make_unique<CardInsetNode>(std::move(row), QMarginsF(5, 5, 5, 5));
        // Hit testing works on the frames that the layout sets, so the tree must be laid out
        // before the host gets it.
        root->layout(300);
        return root;
    }

    CardHoverLedger ledger;
    QStringList reports;
    QStringList events;
    QList<Qt::CursorShape> cursors;
    // Shares the ledger with the tests, which is why an entry made directly on the ledger is also
    // ended by the host. The ledger is declared first because the host is built with it.
    CardNodeHost host{ledger, [this](Qt::CursorShape shape) {
                          cursors.append(shape);
                      }};
};

const QPointF overA(20, 10);
const QPointF overB(80, 10);
// Less the inset of 5 this is x = 53, in the gap between 50 and 60.
const QPointF overNothing(58, 10);

} // namespace

TEST_F(CardNodeHostTest, HoverMovesLeaveBeforeEnterAndTheCursorFollowsTheNode)
{
    std::unique_ptr<CardNode> root = tree();
    host.setRoot(root.get());

    host.pointerMoved(overA);
    // Still over A, so neither a second entry nor a second report may follow.
    host.pointerMoved(overA + QPointF(5, 0));
    EXPECT_EQ(reports, QStringList({"first in"}));
    EXPECT_EQ(cursors.last(), Qt::PointingHandCursor);

    host.pointerMoved(overB);
    EXPECT_EQ(reports, QStringList({"first in", "first out", "second in"}));
    EXPECT_EQ(events, QStringList({"A entered", "A left", "B entered"}));
    EXPECT_EQ(cursors.last(), Qt::OpenHandCursor);

    host.pointerMoved(overNothing);
    EXPECT_EQ(reports.last(), "second out");
    EXPECT_EQ(cursors.last(), Qt::ArrowCursor);
    EXPECT_EQ(host.hoveredNode(), nullptr);

    host.pointerMoved(overA);
    host.pointerLeft();
    EXPECT_EQ(reports.last(), "first out");
    EXPECT_EQ(cursors.last(), Qt::ArrowCursor);
}

TEST_F(CardNodeHostTest, PiecesOfOneElementAndNodesWithoutIdentityReportNothing)
{
    // Two nodes of one link text share its identity: moving between them is no new hover.
    std::unique_ptr<CardNode> shared = tree(firstID, firstID);
    host.setRoot(shared.get());
    host.pointerMoved(overA);
    host.pointerMoved(overB);
    EXPECT_EQ(reports, QStringList({"first in"}));
    // The nodes are told of the move one by one although the ledger hears nothing: entering goes
    // by node, reporting by element.
    EXPECT_EQ(events, QStringList({"A entered", "A left", "B entered"}));

    // Without a hover callback a node has no identity: it is still entered, but not reported.
    std::unique_ptr<CardNode> silent = tree(std::nullopt, std::nullopt);
    host.setRoot(silent.get());
    host.pointerMoved(overA);
    // The hover of the shared tree ends with a report, as the new nodes have no identity to carry
    // it on.
    EXPECT_EQ(reports, QStringList({"first in", "first out"}));
    EXPECT_EQ(cursors.last(), Qt::PointingHandCursor);
}

TEST_F(CardNodeHostTest, ARebuiltTreeIsHitTestedAgainWithoutTouchingTheOldOne)
{
    std::unique_ptr<CardNode> root = tree();
    host.setRoot(root.get());
    host.pointerMoved(overA);
    events.clear();

    // The same element in a new tree: nothing to report, and the old node is gone first.
    root = tree();
    // The old tree was destroyed by the assignment above while the host still pointed into it. The
    // host has to find the node again from the remembered pointer position and must not call the
    // old one.
    host.setRoot(root.get());
    EXPECT_EQ(reports, QStringList({"first in"}));
    EXPECT_TRUE(events.isEmpty());
    // The path runs from the inset through the row to its first control.
    EXPECT_EQ(host.hoveredNode(), root->children()[0]->children()[0].get());

    // Another element where the pointer is.
    const QUuid other = QUuid::createUuid();
    root = tree(other, secondID);
    host.setRoot(root.get());
    EXPECT_EQ(reports, QStringList({"first in", "first out", "other in"}));
    // There is no "A left": the old control no longer exists and cannot be told, while the ledger
    // needs only the identity to report the leave.
    EXPECT_EQ(events, QStringList({"A entered"}));

    // Nothing where the pointer is any more.
    root = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    root->layout(300);
    host.setRoot(root.get());
    EXPECT_EQ(reports.last(), "other out");
    EXPECT_EQ(host.hoveredNode(), nullptr);
    EXPECT_EQ(cursors.last(), Qt::ArrowCursor);
}

TEST_F(CardNodeHostTest, ARebuildPuttingAnotherControlOfTheElementUnderThePointerEntersIt)
{
    const QUuid call = QUuid::createUuid();
    const QUuid email = QUuid::createUuid();
    // Builds one control that belongs to the same element each time, with only its press identity
    // differing.
    const auto buttonOf = [this](const QUuid &control) {
        auto root = std::make_unique<CardInsetNode>(
            std::make_unique<FakeControl>("A", firstID, Qt::PointingHandCursor, events, control),
            QMarginsF(5, 5, 5, 5));
        root->layout(300);
        return root;
    };
    std::unique_ptr<CardNode> root = buttonOf(call);
    host.setRoot(root.get());
    host.pointerMoved(overA);
    events.clear();

    root = buttonOf(call);
    host.setRoot(root.get());
    EXPECT_TRUE(events.isEmpty()) << "the same control is not entered again";
    root = buttonOf(email);
    host.setRoot(root.get());
    // The press identity tells the two controls apart, so the new one is entered; the shared hover
    // identity keeps the ledger quiet.
    EXPECT_EQ(events, QStringList({"A entered"}));
    EXPECT_EQ(reports, QStringList({"first in"})) << "the element was never left";
}

TEST_F(CardNodeHostTest, PressDragAndReleaseGoToThePressedNode)
{
    std::unique_ptr<CardNode> root = tree();
    host.setRoot(root.get());
    // Pressed without a move before it: the press itself enters A first, as the log below shows.
    host.pointerPressed(overA);
    host.pointerMoved(overB);
    EXPECT_EQ(reports, QStringList({"first in"})) << "no hover moves while a press lasts";
    EXPECT_EQ(cursors.last(), Qt::PointingHandCursor);

    host.pointerReleased(overB);
    // A starts at (5, 5) in the tree, so overA (20, 10) becomes 15,5 and overB (80, 10) becomes
    // 75,5. The hover catches up only after the release, leaving A before entering B.
    EXPECT_EQ(events, QStringList({"A entered", "A pressed 15,5", "A dragged 75,5",
                                   "A released outside 75,5", "A left", "B entered"}));
    EXPECT_EQ(reports, QStringList({"first in", "first out", "second in"}));

    events.clear();
    host.pointerPressed(overB);
    host.pointerReleased(overB + QPointF(1, 0));
    // B starts at x = 5 + 50 + 10 = 65, so 80 becomes 15 and 81 becomes 16. It is already hovered
    // and is not entered again.
    EXPECT_EQ(events, QStringList({"B pressed 15,5", "B released inside 16,5"}));
}

TEST_F(CardNodeHostTest, APressOutlivesARebuildOfTheSameElementOnly)
{
    std::unique_ptr<CardNode> root = tree();
    host.setRoot(root.get());
    host.pointerPressed(overA);
    root = tree();
    host.setRoot(root.get());
    // The press has moved to the new node with the same press identity, so the release below
    // reaches it.
    EXPECT_EQ(host.pressedNode(), root->children()[0]->children()[0].get());
    host.pointerReleased(overA);
    EXPECT_EQ(events.filter("released"), QStringList({"A released inside 15,5"}));

    host.pointerPressed(overA);
    root = tree(QUuid::createUuid(), secondID);
    host.setRoot(root.get());
    // No node in the new tree carries the pressed identity, so the press is dropped at once and
    // not held until the release.
    EXPECT_EQ(host.pressedNode(), nullptr);
    host.pointerReleased(overA);
    EXPECT_EQ(events.filter("released").size(), 1) << "a release reaches no node it was not for";
}

TEST_F(CardNodeHostTest, EndingAllLetsGoOfThePressAndEveryHover)
{
    std::unique_ptr<CardNode> root = tree();
    host.setRoot(root.get());
    host.pointerPressed(overA);
    ledger.enter(secondID); // an element that reported its own entry stays counted
    host.endAll();
    // The release counts as outside although 15,5 lies within A, so a press that is broken off
    // does not pass for a click.
    EXPECT_EQ(events,
              QStringList({"A entered", "A pressed 15,5", "A released outside 15,5", "A left"}));
    // The host was never over the second element, yet its entry in the ledger is closed as well,
    // after that of the hovered node.
    EXPECT_EQ(reports, QStringList({"first in", "second in", "first out", "second out"}));
    EXPECT_EQ(cursors.last(), Qt::ArrowCursor);
    EXPECT_EQ(host.pressedNode(), nullptr);
}
