/*
 * Checks the clicker, countdown, mind map, shortcut and focus timer cards. The fixture builds and
 * lays out a card from the preview, and the tests then search its tree for text lines, figures and
 * interactive nodes, or paint it and look at pixels. Figures and plain texts are different node
 * types, so they are read separately. Time comes from the context's manual scheduler, which drives
 * both held buttons and the countdown's refresh, so nothing waits for a real clock.
 */
#include "library/minis/MiniFittedLineNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/widgetcards/CountdownMini.h"
#include "library/minis/widgetcards/WidgetMiniCard.h"
#include "minis/MiniCardFixture.h"
#include "minis/MiniTestSupport.h"
#include "model/previews/minis/MiniColors.h"

#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

using Kind = StructuredCardPreview::Kind;
using ControlKind = FanObjectControl::Kind;

// Painted 2 px in from the image's edges, so what falls outside the node shows too.
QImage paintedWithMargin(const CardNode &node)
{
    QImage image(qCeil(node.frame.width()) + 4, qCeil(node.frame.height()) + 4,
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Moves the node's origin to pixel (2, 2), which makes column 1 the last one outside its
    // leading edge.
    painter.translate(2, 2);
    node.paint(painter);
    return image;
}

QString shownFigure(MiniFittedLineNode &line)
{
    return line.shownText();
}

} // namespace

class WidgetMinisTest : public MiniCardFixture
{
protected:
    std::unique_ptr<CardNode> clicker() { return card(Kind::clicker, WidgetMiniCard::clickerCard); }
    std::unique_ptr<CardNode> countdown()
    {
        return card(Kind::countdown, WidgetMiniCard::countdownCard);
    }
    // The scheduler's own time, so a target set relative to it comes due by advancing the
    // scheduler.
    Date now() const { return context.manualScheduler.clock().now(); }
};

TEST_F(WidgetMinisTest, ClickerShowsItsTitleCountAndGoalLine)
{
    // The second line needs a goal: 7 of 10 gives "of 10", 10 of 10 gives "Goal reached", and
    // without a goal only the title is left. A negative count is written with the minus sign
    // U+2212, not with a hyphen.
    const struct
    {
        std::optional<qint64> count;
        std::optional<qint64> goal;
        QString figure;
        QStringList lines;
    } cases[] = {
        {7, 10, "7", {"Clicker", "of 10"}},
        {10, 10, "10", {"Clicker", "Goal reached"}},
        {-3, std::nullopt, QString(QChar(0x2212)) + "3", {"Clicker"}},
    };
    for (const auto &c : cases) {
        mini.preview.clickerCount = c.count;
        mini.preview.clickerGoal = c.goal;
        std::unique_ptr<CardNode> node = clicker();
        const std::vector<MiniFittedLineNode *> figures = nodesOfType<MiniFittedLineNode>(*node);
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(shownFigure(*figures.front()), c.figure);
        EXPECT_EQ(shownTexts(*node), c.lines);
    }
}

TEST_F(WidgetMinisTest, ClickerCountShrinksToHalfThenIsCut)
{
    // Thirteen digits are too wide for a card of 90 even at the smallest font, so the count is cut
    // after it has shrunk.
    mini.preview.clickerCount = 1'234'567'890'123;
    std::unique_ptr<CardNode> node = card(Kind::clicker, WidgetMiniCard::clickerCard, 90);
    MiniFittedLineNode &figure = *nodesOfType<MiniFittedLineNode>(*node).front();
    EXPECT_LE(figure.shownFont().pixelSize(), 10);
    EXPECT_TRUE(shownFigure(figure).endsWith(QChar(0x2026)));
    EXPECT_LE(figure.frame.width(), node->frame.width());
}

TEST_F(WidgetMinisTest, ClickerStepsReportAndRepeatWhileHeld)
{
    std::unique_ptr<CardNode> plain = clicker();
    // A card that takes no actions has no buttons at all, rather than disabled ones.
    EXPECT_TRUE(interactiveNodes(*plain).empty());

    takeActions();
    std::unique_ptr<CardNode> node = clicker();
    const std::vector<CardNode *> buttons = interactiveNodes(*node);
    ASSERT_EQ(buttons.size(), 2u);
    // Told apart by name first, so that the comparison of their left edges below really tests the
    // order.
    CardNode *minus =
        buttons.front()->accessibleName() == "Decrease" ? buttons.front() : buttons.back();
    CardNode *plus = minus == buttons.front() ? buttons.back() : buttons.front();
    EXPECT_EQ(minus->accessibleName(), QStringLiteral("Decrease"));
    EXPECT_EQ(plus->accessibleName(), QStringLiteral("Increase"));
    EXPECT_LT(minus->rootFrame().left(), plus->rootFrame().left());

    // A release inside the button counts as a click even without a press before it.
    minus->pointerReleased({1, 1}, true);
    EXPECT_EQ(reported, QList{FanObjectControl::of(ControlKind::clickerDecrease)});
    reported.clear();

    context.buttons.pressed = true;
    plus->pointerPressed({11, 11});
    // 0.45 s of holding is long enough for one repeat and too short for a second.
    context.manualScheduler.advanceSeconds(0.45);
    context.buttons.pressed = false;
    plus->pointerReleased({11, 11}, true);
    // Another second with the button up shows that the repeating has stopped; the release itself
    // added no clickerIncrease either.
    context.manualScheduler.advanceSeconds(1);
    EXPECT_EQ(reported, QList{FanObjectControl::repeat(ControlKind::clickerRepeat, true)});
}

TEST_F(WidgetMinisTest, ClickerTitleStripStaysInsideTheRoundedCorners)
{
    mini.textColor = QColor(0, 0, 0);
    std::unique_ptr<CardNode> node = clicker();
    const QImage image = paintedOnWhite(*node);
    // The corner pixel keeps the white background, while the strip colours the top edge's middle.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_NE(image.pixelColor(int(node->frame.width() / 2), 4), QColor(Qt::white));
}

TEST_F(WidgetMinisTest, CountdownShowsDaysHoursAndMinutesOverTheirUnits)
{
    // One day, two hours, three minutes and 59 seconds. The seconds are dropped, not rounded up to
    // a fourth minute, and hours and minutes get two digits while days do not.
    mini.preview.countdownTarget = now().addingSeconds(86'400 + 2 * 3'600 + 3 * 60 + 59);
    std::unique_ptr<CardNode> node = countdown();
    CountdownFaceNode &face = *nodesOfType<CountdownFaceNode>(*node).front();
    QStringList figures;
    for (MiniFittedLineNode *figure : nodesOfType<MiniFittedLineNode>(face.content()))
        figures.append(shownFigure(*figure));
    EXPECT_EQ(figures, (QStringList{"1", "02", "03"}));
    EXPECT_EQ(shownTexts(face.content()), (QStringList{"DAYS", "HRS", "MINS"}));
    // The face's content does not turn up when the card's tree is searched, which is why it is
    // searched on its own above.
    EXPECT_EQ(shownTexts(*node), QStringList{"Countdown"});
}

TEST_F(WidgetMinisTest, CountdownWithoutATargetIsCompleted)
{
    std::unique_ptr<CardNode> node = countdown();
    CountdownFaceNode &face = *nodesOfType<CountdownFaceNode>(*node).front();
    // No target counts as one already reached, not as an empty countdown.
    EXPECT_TRUE(face.face().isDone());
    EXPECT_EQ(shownTexts(face.content()), QStringList{"Completed"});
}

TEST_F(WidgetMinisTest, CountdownRefreshesEveryTenSecondsOnlyWhileShown)
{
    QWidget body;
    // The countdown follows this widget's visibility, so showing and hiding it starts and stops
    // the refresh.
    context.ownerObject = &body;
    mini.preview.countdownTarget = now().addingSeconds(15);
    std::unique_ptr<CardNode> node = countdown();
    CountdownFaceNode &face = *nodesOfType<CountdownFaceNode>(*node).front();

    // Built while hidden: nothing runs.
    EXPECT_EQ(context.manualScheduler.pendingCount(), 0);
    context.manualScheduler.advanceSeconds(20);
    // The target passed five seconds ago, but a hidden face keeps what it had when it was built.
    EXPECT_FALSE(face.face().isDone());

    // Shown: brought up to date at once, then every ten seconds.
    body.show();
    EXPECT_TRUE(face.face().isDone());
    // The change to completed alters what is shown, so the card asks for one new layout.
    EXPECT_EQ(context.relayouts, 1);
    EXPECT_EQ(context.manualScheduler.pendingCount(), 1);
    body.hide();
    EXPECT_EQ(context.manualScheduler.pendingCount(), 0);
    body.show();
    // One refresh is waiting again, not two: hiding took the earlier one away.
    EXPECT_EQ(context.manualScheduler.pendingCount(), 1);

    // Gone with its node.
    node.reset();
    // A refresh left in the scheduler would outlive the face it belongs to.
    EXPECT_EQ(context.manualScheduler.pendingCount(), 0);
}

TEST_F(WidgetMinisTest, ShownCountdownTurnsCompletedAtTheFirstRefreshAfterItsTarget)
{
    mini.preview.countdownTarget = now().addingSeconds(15);
    std::unique_ptr<CardNode> node = countdown();
    CountdownFaceNode &face = *nodesOfType<CountdownFaceNode>(*node).front();
    context.manualScheduler.advanceSeconds(10);
    EXPECT_FALSE(face.face().isDone());
    // Five seconds remain at the first refresh, and a refresh that leaves the face unfinished asks
    // for no layout.
    EXPECT_EQ(context.relayouts, 0);
    // The target at 15 s falls between two refreshes, so the change shows at 20 s.
    context.manualScheduler.advanceSeconds(10);
    EXPECT_TRUE(face.face().isDone());
    EXPECT_EQ(context.relayouts, 1);
    // The context only counts the request, so the test does the layout itself before it reads the
    // new text.
    node->layout(200);
    EXPECT_EQ(shownTexts(face.content()), QStringList{"Completed"});
}

TEST_F(WidgetMinisTest, MindMapOutlineIndentsWholeLevelsAndCountsFurtherIdeas)
{
    // Two spaces make a level and an odd one is ignored: 0, 2, 3 and 4 spaces give levels 0, 1, 1
    // and 2, at 10 pt each.
    mini.preview.mindMapLines = {"- A", "  - B", "   - C", "    - D", "  - E"};
    mini.preview.mindMapIdeaCount = 12;
    std::unique_ptr<CardNode> node = card(Kind::mindMap, WidgetMiniCard::mindMapCard);
    EXPECT_EQ(node->frame.width(), 200);
    const std::vector<MiniTextLineNode *> lines = nodesOfType<MiniTextLineNode>(*node);
    // Five ideas and a last line for the rest, 12 less the 5 listed, which is "+7".
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.back()->shownText(), QStringLiteral("+7"));
    // Each row's dot starts at its indent; the root's dot is the larger one.
    QList<double> indents;
    for (int row = 0; row < 4; ++row) {
        // The parent of a text line holds its dot and text together, so its left edge is the row's
        // indent.
        const CardNode &content = *lines[row]->parent;
        indents.append(content.rootFrame().left() - lines[0]->parent->rootFrame().left());
    }
    EXPECT_EQ(indents, (QList<double>{0, 10, 10, 20}));
    EXPECT_EQ(lines[0]->parent->children().front()->frame.width(), 6);
    EXPECT_EQ(lines[1]->parent->children().front()->frame.width(), 4);
    EXPECT_EQ(lines[0]->parent->rootFrame().left(), 9);
}

TEST_F(WidgetMinisTest, ShortcutRunsOnlyWhenBoundAndTheCardTakesActions)
{
    takeActions();
    mini.preview.shortcutName = QStringLiteral("Backup");
    std::unique_ptr<CardNode> unbound = card(Kind::shortcut, WidgetMiniCard::shortcutCard);
    // Taking actions is not enough: without a bound shortcut the card shows its name but cannot be
    // pressed.
    EXPECT_TRUE(interactiveNodes(*unbound).empty());
    EXPECT_EQ(shownTexts(*unbound), QStringList{"Backup"});

    mini.preview.shortcutIsBound = true;
    std::unique_ptr<CardNode> bound = card(Kind::shortcut, WidgetMiniCard::shortcutCard);
    const std::vector<CardNode *> buttons = interactiveNodes(*bound);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons.front()->accessibleName(), QStringLiteral("Run Shortcut"));
    EXPECT_EQ(buttons.front()->cursorAt({1, 1}), Qt::PointingHandCursor);
    // The button covers the whole card, so a press anywhere on it runs the shortcut.
    EXPECT_EQ(buttons.front()->frame.size(), bound->frame.size());
    buttons.front()->pointerPressed({5, 5});
    buttons.front()->pointerReleased({5, 5}, true);
    EXPECT_EQ(reported, QList{FanObjectControl::of(ControlKind::runShortcut)});

    mini.onObjectControlTap = {};
    std::unique_ptr<CardNode> silent = card(Kind::shortcut, WidgetMiniCard::shortcutCard);
    EXPECT_TRUE(interactiveNodes(*silent).empty());
    // Losing the button must not change the card's size.
    EXPECT_EQ(silent->frame.size(), bound->frame.size());
}

TEST_F(WidgetMinisTest, FocusTimerOutlineLiesInsideItsCardWhileOthersStraddleTheEdge)
{
    mini.textColor = QColor(0, 0, 0);
    std::unique_ptr<CardNode> focus = card(Kind::focusTimer, WidgetMiniCard::focusTimerCard);
    std::unique_ptr<CardNode> mindMap = card(Kind::mindMap, WidgetMiniCard::mindMapCard);
    const QImage inside = paintedWithMargin(*focus);
    const QImage straddling = paintedWithMargin(*mindMap);
    // The pixel just outside the card's leading edge.
    const int middle = qMin(inside.height(), straddling.height()) / 2;
    EXPECT_EQ(inside.pixelColor(1, middle), QColor(Qt::white));
    // An outline centred on the edge puts part of its width outside, which colours column 1.
    EXPECT_NE(straddling.pixelColor(1, middle), QColor(Qt::white));
    // Column 2 is the first one inside the card, so the focus timer's outline does start right at
    // the edge.
    EXPECT_NE(inside.pixelColor(2, middle), QColor(Qt::white));
}
