/*
 * Runs the mind map view's commands for deleting, adding, tinting and tidying ideas, and checks
 * the ideas left, the selection and the undo steps. Each case starts from a fresh
 * MindMapEditingFixture, calls mapView, and compares the map and the step count with those before.
 * Deleting an idea that has sub-ideas only opens a question and returns, so openQuestion finds the
 * box and the test answers it before looking at the result.
 */
#include "MindMapEditingFixture.h"
#include "ModalAnswers.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

namespace {


// Searches the whole application, so it needs no parent to start from. The visibility check
// matters after an answer: a closed box may still exist as a widget, and it must count as gone.
// Gives null when no question is open.
QMessageBox *openQuestion()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->objectName() == QLatin1String("deleteIdeaConfirmation") &&
            box->isVisible())
            return box;
    }
    return nullptr;
}

// Keeps the order in which the box returns its buttons, which the comparison below depends on.
QStringList buttonTitles(const QMessageBox &box)
{
    QStringList titles;
    for (const QAbstractButton *button : box.buttons())
        titles.append(button->text());
    return titles;
}

} // namespace

// The map is Root (1) over Plan (2) and Other (6), Plan over P1 (3) and P2 (4), and P2 over P21
// (5).
TEST(FloatingMindMapViewCommandsTest, ABranchIsDeletedOnlyAfterAskingAndReturnKeepsItsSubideas)
{
    // The number of texts also tells the outcomes apart below: 6 is a cancelled question, 5 means
    // only Plan went, 2 means its whole branch did. In the list for Return, P21 stands before P1
    // and P2 although it is still under P2, so the order is not that of the tree.
    const struct
    {
        const char *name;
        std::function<void(QMessageBox &)> answer;
        QStringList texts;
    } cases[] = {
        {"Return", ModalAnswer::pressKey(Qt::Key_Return),
         {"Root", "P21", "P1", "P2", "Other"}},
        {"Escape", ModalAnswer::pressKey(Qt::Key_Escape),
         {"Root", "Plan", "P1", "P2", "P21", "Other"}},
        {"Delete Branch", ModalAnswer::clickButton(QStringLiteral("Delete Branch")),
         {"Root", "Other"}},
    };
    for (const auto &c : cases) {
        MindMapEditingFixture f(planMap());
        const int steps = f.steps();
        f.mapView->confirmDeleteIdea(planIdea);
        QMessageBox *box = openQuestion();
        ASSERT_TRUE(box) << c.name;
        // The count takes in all levels: P1 and P2, and P21 below P2.
        EXPECT_EQ(box->text(), QStringLiteral("Delete \u201CPlan\u201D and its 3 sub-ideas?"));
        EXPECT_EQ(box->informativeText(),
                  QStringLiteral("Keep Sub-ideas moves them up one level instead."));
        EXPECT_EQ(buttonTitles(*box),
                  (QStringList{"Delete Branch", "Keep Sub-ideas", "Cancel"}));
        EXPECT_EQ(f.texts().size(), 6) << "nothing goes before the answer";
        c.answer(*box);
        EXPECT_FALSE(openQuestion()) << c.name;
        EXPECT_EQ(f.texts(), c.texts) << c.name;
        // Cancelled: no step may be added, and the checks after this do not apply.
        if (c.texts.size() == 6) {
            EXPECT_EQ(f.steps(), steps) << c.name;
            continue;
        }
        EXPECT_EQ(f.lastStep(), QStringLiteral("Delete Idea")) << c.name;
        EXPECT_EQ(f.steps(), steps + 1) << c.name;
        // Other is Plan's next sibling and is selected whether the sub-ideas were kept or not.
        EXPECT_EQ(f.mapView->selectedNodeID(), mindMapIdeaID(6)) << c.name;
        if (c.texts.size() == 5) {
            // Only the direct children move up to the root; P21 keeps P2 as its parent and so
            // moves along with it.
            EXPECT_EQ(f.idea(3)->parentID, rootIdea);
            EXPECT_EQ(f.idea(4)->parentID, rootIdea);
            EXPECT_EQ(f.idea(5)->parentID, mindMapIdeaID(4));
        }
    }
    {
        MindMapEditingFixture f(planMap());
        const int steps = f.steps();
        // Asked for the root first: it must open no box, or openQuestion could find that one
        // instead of P2's.
        f.mapView->confirmDeleteIdea(rootIdea);
        f.mapView->confirmDeleteIdea(mindMapIdeaID(4));
        EXPECT_EQ(f.idea(4)->parentID, planIdea) << "Plan took P2's place before the question";
        // Asking alone changes neither the tree nor the selection.
        EXPECT_EQ(f.mapView->selectedNodeID(), std::nullopt);
        QMessageBox *box = openQuestion();
        ASSERT_TRUE(box) << "the root is never deleted, P2 asks";
        EXPECT_EQ(box->text(), QStringLiteral("Delete \u201CP2\u201D and its 1 sub-ideas?"));
        // The record changed while the question was open: the answer acts on it as it is.
        FloatingMindMap without = f.map();
        without.deleteBranch(mindMapIdeaID(4));
        f.hosting.replace(without, QStringLiteral("Sync"));
        // Counted after the sync, so the comparison below measures the answer alone. That the sync
        // did add a step is checked last.
        const int synced = f.steps();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(f.steps(), synced);
        EXPECT_GT(synced, steps);
    }
}

TEST(FloatingMindMapViewCommandsTest, AnUnnamedBranchIsThisIdea)
{
    // Each entry is an id, the parent's id and the text, with 0 for no parent. Idea 2 has an empty
    // text, so the question has no name to quote.
    MindMapEditingFixture f(placedMap(mindMapOf({{1, 0, "Root"}, {2, 1, ""}, {3, 2, "A"}})));
    f.mapView->confirmDeleteIdea(mindMapIdeaID(2));
    QMessageBox *box = openQuestion();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Delete this idea and its 1 sub-ideas?"));
    QTest::keyClick(box, Qt::Key_Escape);
}

TEST(FloatingMindMapViewCommandsTest, ALeafGoesAtOnceAndTheNextSiblingIsSelected)
{
    // The three cases are the fallbacks in turn: P1 has a next sibling, P2; Other is the last one,
    // so the sibling before it, Plan, is taken; P21 has no sibling, so its parent P2 is.
    const struct
    {
        int deleted;
        int selected;
    } cases[] = {{3, 4}, {6, 2}, {5, 4}};
    for (const auto &c : cases) {
        MindMapEditingFixture f(planMap());
        f.mapView->confirmDeleteIdea(mindMapIdeaID(c.deleted));
        // An idea without sub-ideas is deleted inside the call, with no box to answer.
        EXPECT_FALSE(openQuestion());
        EXPECT_FALSE(f.idea(c.deleted)) << c.deleted;
        EXPECT_EQ(f.lastStep(), QStringLiteral("Delete Idea"));
        EXPECT_EQ(f.mapView->selectedNodeID(), mindMapIdeaID(c.selected)) << c.deleted;
    }
}

TEST(FloatingMindMapViewCommandsTest, ANewSiblingFollowsItsIdeaInOneStepThatUndoRemoves)
{
    MindMapEditingFixture f(planMap());
    const FloatingMindMap before = f.map();
    f.mapView->selectNode(mindMapIdeaID(3));
    // Shift and Tab together arrive in Qt as Key_Backtab.
    f.press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Until Return the new idea exists only in the view, already with P1's parent.
    ASSERT_TRUE(f.mapView->provisional());
    EXPECT_EQ(f.mapView->provisional()->parentID, planIdea);
    f.typeAndReturn(QStringLiteral("x"));
    ASSERT_EQ(f.map().nodes.size(), 7);
    // P1 is at index 2, so index 3 is the place right after it, ahead of P2.
    EXPECT_EQ(f.map().nodes[3].text, QStringLiteral("x"));
    EXPECT_EQ(f.map().nodes[3].parentID, planIdea);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Add Idea"));
    f.undo().undo();
    // Compares whole nodes and not just texts, so one undo also has to bring back their places.
    EXPECT_EQ(f.map().nodes, before.nodes);
}

TEST(FloatingMindMapViewCommandsTest, AnUnchangedTintIsNoStep)
{
    MindMapEditingFixture f(planMap());
    f.mapView->setIdeaTint(MindMapNodeTint::mint, planIdea);
    EXPECT_EQ(f.idea(2)->tint, MindMapNodeTint::mint);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Color Idea"));
    // Taken after the first tint, so setting mint again must leave the count as it is.
    const int tinted = f.steps();
    f.mapView->setIdeaTint(MindMapNodeTint::mint, planIdea);
    EXPECT_EQ(f.steps(), tinted);

    f.mapView->tidyUp();
    EXPECT_EQ(f.lastStep(), QStringLiteral("Tidy Up"));
}

// Plan's branch is wider than Other: the row is unbalanced under the root.
TEST(FloatingMindMapViewCommandsTest, ASecondTidyUpOfAnUnbalancedMapMovesNothing)
{
    MindMapEditingFixture f(planMap());
    // A copy, since tidying changes the record that idea() reads from.
    const MindMapNode root = *f.idea(1);
    f.mapView->tidyUp();
    EXPECT_EQ(f.lastStep(), QStringLiteral("Tidy Up"));
    EXPECT_EQ((Point{f.idea(1)->x, f.idea(1)->y}), (Point{root.x, root.y}))
        << "the root keeps its place";
    const QList<MindMapNode> tidied = f.map().nodes;
    // The first pass may move ideas, the second must find nothing left to do. An algorithm that
    // shifted the row a little each time would add a step here.
    const int steps = f.steps();
    f.mapView->tidyUp();
    EXPECT_EQ(f.steps(), steps);
    EXPECT_EQ(f.map().nodes, tidied);

    // The selected idea's "···" button stays clear of its neighbour at actual size.
    f.mapView->setViewport({1, f.map().panX, f.map().panY});
    // Selected first, because the button belongs to the selected idea.
    f.mapView->selectNode(planIdea);
    const QHash<QUuid, QRectF> rects = f.mapView->canvasNodeRects();
    const QRectF other = f.mapView->viewRectForCanvasRect(rects.value(mindMapIdeaID(6)));
    const QRectF plan = f.mapView->viewRectForCanvasRect(rects.value(planIdea));
    using Zone = FloatingMindMapView::Zone;
    // 13 to the right of Plan's edge is still the button, while 1 inside Other's left edge already
    // belongs to Other, so the two zones do not overlap there.
    EXPECT_EQ(f.mapView->zoneAt({plan.right() + 13, plan.center().y()}),
              (Zone{Zone::Kind::more, planIdea}));
    EXPECT_EQ(f.mapView->zoneAt({other.left() + 1, other.center().y()}),
              (Zone{Zone::Kind::node, mindMapIdeaID(6)}));
}

TEST(FloatingMindMapViewCommandsTest, TidyUpOnATidyMapIsNoStepButStillFitsItIntoView)
{
    // Two equal children: the root already stands over them.
    MindMapEditingFixture f(placedMap(mindMapOf({{1, 0, "Root"}, {2, 1, "A"}, {3, 1, "B"}})));
    f.mapView->tidyUp();
    EXPECT_EQ(f.lastStep(), QStringLiteral("Tidy Up"));
    // Taken before the pan is changed, so the later comparison shows that neither committing the
    // viewport nor the second tidy adds a step.
    const int tidied = f.steps();
    FloatingMindMap panned = f.map();
    panned.panX = 50;
    f.hosting.commitViewport(panned);
    f.mapView->tidyUp();
    EXPECT_EQ(f.steps(), tidied);
    EXPECT_NE(f.map().panX, 50) << "fitted into view again";
    EXPECT_FALSE(f.mapView->hasIdeasOutsideCanvas());
}
