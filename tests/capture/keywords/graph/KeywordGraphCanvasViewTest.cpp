/*
 * Exercises the canvas that draws keywords and notes as a graph: layout, camera, selection,
 * search, input, menus and accessibility. Models go in through applyModel() together with a
 * library section; saved places and pins come from the defaults, and what the user does comes out
 * through the recording delegate. Small or fully pinned graphs have their places as soon as
 * applyModel() returns, while a large one shows a spiral until its background layout lands, so a
 * test has to wait for that. Tests that need exact places save them as pins first.
 */
#include "TestSupport.h"
#include "capture/keywords/graph/KeywordGraphCanvasDelegate.h"
#include "capture/keywords/graph/KeywordGraphCanvasView.h"
#include "model/keywords/KeywordGraphSavedLayout.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

using Node = KeywordGraphModel::Node;

// Id, label and keyword id are all the same string, so a test can use one name for the node, its
// text and what the delegate receives. The weight shows up as the number of notes in menus and
// accessible names.
Node keyword(const QString &id, qsizetype weight = 1)
{
    Node node;
    node.id = id;
    node.label = id;
    node.weight = weight;
    node.keywordID = id;
    node.persistenceID = QStringLiteral("keyword:") + id;
    return node;
}

// `count` keywords; `edges` of them joined in a chain, wrapping round as often as needed.
KeywordGraphModel graph(qsizetype count, qsizetype edges = 0, const QString &prefix = QStringLiteral("k"))
{
    KeywordGraphModel model;
    for (qsizetype i = 0; i < count; ++i)
        model.nodes.append(keyword(prefix + QString::number(i)));
    // Round one joins neighbours, and each further round reaches one node further: with 12 nodes,
    // e = 11 joins k11 to k0 and e = 12 joins k0 to k2. Long runs repeat pairs, which still count
    // as edges. `count` must not be 0 when there are edges.
    for (qsizetype e = 0; e < edges; ++e)
        model.edges.append({model.nodes.at(e % count).id, model.nodes.at((e + 1 + e / count) % count).id});
    return model;
}

// Keeps what the canvas reports, in order, so a test can check both that a call came and that none
// did. An empty optional in `selections` stands for a deselection.
class RecordingDelegate final : public KeywordGraphCanvasDelegate
{
public:
    void canvasDidHover(const std::optional<Node> &node) override { hovers.append(node); }
    void canvasDidSelect(const std::optional<QString> &id) override { selections.append(id); }
    void canvasOpenNote(const QUuid &id) override { openedNotes.append(id); }
    void canvasOpenAllNotes(const QString &) override {}
    std::optional<KeywordIndex::Keyword> canvasKeyword(const QString &id) override
    {
        // Answers for any id, so the canvas finds a keyword behind each node. Only the id is
        // filled in, which is why the tests compare ids.
        KeywordIndex::Keyword found;
        found.id = id;
        return found;
    }
    void canvasOpenKeywordDefinition(const KeywordIndex::Keyword &keyword) override
    {
        openedDefinitions.append(keyword.id);
    }

    void canvasConfirmKeywordRemoval(const KeywordIndex::Keyword &keyword) override
    {
        removals.append(keyword.id);
    }

    QList<std::optional<Node>> hovers;
    QStringList removals;
    QList<std::optional<QString>> selections;
    QList<QUuid> openedNotes;
    QStringList openedDefinitions;
};

class KeywordGraphCanvasViewTest : public ::testing::Test
{
protected:
    KeywordGraphCanvasViewTest()
    {
        canvas.setDelegate(&delegate);
        canvas.resize(800, 600);
        canvas.show();
    }

    // The canvas is built with the defaults and keeps a pointer to the delegate, so both are
    // declared before it: members are destroyed in reverse order, and the canvas goes first.
    MemoryUserDefaults defaults;
    RecordingDelegate delegate;
    KeywordGraphCanvasView canvas{defaults};
};

} // namespace

TEST_F(KeywordGraphCanvasViewTest, SmallGraphsLayOutAtOnceLargeOnesInTheBackground)
{
    // 250 nodes is the most that is laid out at once here; 251 go to the background.
    canvas.applyModel(graph(250, 100), LibrarySection::Kind::all);
    EXPECT_FALSE(canvas.isLayoutPending());
    EXPECT_EQ(canvas.positions().size(), 250);

    canvas.applyModel(graph(251), LibrarySection::Kind::favorites);
    EXPECT_TRUE(canvas.isLayoutPending());
    // A copy of the places shown while the layout is pending, needed to tell later that the result
    // replaced them.
    const KeywordGraphCanvasView::Positions spiral = canvas.positions();
    ASSERT_TRUE(processEventsUntil([&] { return !canvas.isLayoutPending(); }));
    EXPECT_NE(canvas.positions(), spiral) << "the background result landed";
    EXPECT_EQ(canvas.shownPositions(), canvas.positions());

    // Only 12 nodes, so it must be the 5001 edges that send this one to the background.
    canvas.applyModel(graph(12, 5001, QStringLiteral("other")), LibrarySection::Kind::locked);
    EXPECT_TRUE(canvas.isLayoutPending()) << "many edges go to the background too";
    // Waits so that no layout is still running when the canvas is destroyed.
    ASSERT_TRUE(processEventsUntil([&] { return !canvas.isLayoutPending(); }));
}

TEST_F(KeywordGraphCanvasViewTest, AGraphWhoseNodesAreAllPinnedStaysOnTheMainThread)
{
    const KeywordGraphModel model = graph(251);
    QHash<QString, Point> places;
    QSet<QString> pins;
    for (qsizetype i = 0; i < model.nodes.size(); ++i) {
        places.insert(model.nodes.at(i).id, {double(i) * 100, 0});
        pins.insert(model.nodes.at(i).id);
    }
    // Saved before applyModel(), which looks up places and pins. The 251 nodes are over the limit
    // for the main thread, but with each one pinned there is nothing to work out, and k7 comes
    // back at exactly 7 * 100.
    KeywordGraphSavedLayout::save(places, pins, model.nodes, defaults);
    canvas.applyModel(model, LibrarySection::Kind::all);
    EXPECT_FALSE(canvas.isLayoutPending());
    EXPECT_EQ(canvas.positions().value(QStringLiteral("k7")), (Point{700, 0}));
}

TEST_F(KeywordGraphCanvasViewTest, AFreshGraphGetsTheFullBudgetAndANewKeywordAnIncrementalOne)
{
    KeywordGraphModel model = graph(100, 60);
    canvas.applyModel(model, LibrarySection::Kind::all);
    EXPECT_EQ(canvas.lastLayoutIterations(), 240);
    // Copied, since the next applyModel() changes what positions() returns.
    const KeywordGraphCanvasView::Positions settled = canvas.positions();
    const KeywordGraphCamera camera = canvas.camera();

    model.nodes.append(keyword(QStringLiteral("new")));
    model.edges.append({QStringLiteral("new"), QStringLiteral("k0")});
    canvas.applyModel(model, LibrarySection::Kind::all);
    EXPECT_EQ(canvas.lastLayoutIterations(), 80);
    // The comparison is exact: known nodes hold still during the 80 iterations, and only the new
    // one looks for a place.
    for (auto it = settled.cbegin(); it != settled.cend(); ++it)
        EXPECT_EQ(canvas.positions().value(it.key()), *it) << qPrintable(it.key());
    EXPECT_EQ(canvas.camera(), camera) << "an incremental intake does not refit";

    // The same model again changes nothing, and saves nothing new.
    canvas.savePositionsNow();
    canvas.applyModel(model, LibrarySection::Kind::all);
    EXPECT_FALSE(canvas.isSavePending());
}

TEST_F(KeywordGraphCanvasViewTest, AnEmptyModelClearsPlacesSelectionAndHover)
{
    canvas.applyModel(graph(3, 2), LibrarySection::Kind::all);
    canvas.setSelectedID(QStringLiteral("k1"));
    const KeywordGraphCamera camera = canvas.camera();
    canvas.applyModel({}, LibrarySection::Kind::all);
    EXPECT_TRUE(canvas.positions().isEmpty());
    EXPECT_TRUE(canvas.shownPositions().isEmpty());
    EXPECT_EQ(canvas.selectedID(), std::nullopt);
    // With nothing to fit, the camera stays where it was.
    EXPECT_EQ(canvas.camera(), camera);
}

TEST_F(KeywordGraphCanvasViewTest, AFittedViewRefitsWhenResizedByMoreThan24Points)
{
    // Narrow, so the width decides the fit.
    canvas.resize(300, 900);
    canvas.applyModel(graph(30, 29), LibrarySection::Kind::all);
    ASSERT_TRUE(canvas.hasFittedOnce());
    const KeywordGraphCamera fitted = canvas.camera();
    // At the largest zoom a wider view could not zoom in further, and the check after the second
    // resize would fail for the wrong reason.
    ASSERT_LT(fitted.zoom, KeywordGraphCamera::largestFitZoom);
    // The change is measured from the width that was fitted, not from the last resize. 324 - 300 =
    // 24 is still allowed; 325 - 300 = 25 refits, though the step itself is only 1.
    canvas.resize(324, 900);
    EXPECT_EQ(canvas.camera(), fitted);
    canvas.resize(325, 900);
    EXPECT_GT(canvas.camera().zoom, fitted.zoom);

    // Moved away from the fit, resizing leaves the camera.
    canvas.zoomBy(1.25);
    const KeywordGraphCamera moved = canvas.camera();
    canvas.resize(600, 500);
    EXPECT_EQ(canvas.camera(), moved);
}

// Focusing raises a zoom below 1 to 1 and leaves a larger one alone: 0.5 becomes 1, while 2 stays
// 2. An unknown id returns false.
TEST_F(KeywordGraphCanvasViewTest, FocusingCentresTheNodeAtZoomOneAtLeast)
{
    canvas.applyModel(graph(4, 3), LibrarySection::Kind::all);
    EXPECT_FALSE(canvas.focusNode(QStringLiteral("missing")));
    canvas.setCamera({{0, 0}, 0.5});
    ASSERT_TRUE(canvas.focusNode(QStringLiteral("k2")));
    EXPECT_EQ(canvas.camera().zoom, 1);
    EXPECT_EQ(canvas.selectedID(), QStringLiteral("k2"));
    EXPECT_TRUE(delegate.selections.isEmpty()) << "the host's own selection is not reported";
    const Point centre = canvas.canvasToView(canvas.positions().value(QStringLiteral("k2")));
    EXPECT_NEAR(centre.x, canvas.viewport().midX(), 1e-9);
    EXPECT_NEAR(centre.y, canvas.viewport().midY(), 1e-9);
    canvas.setCamera({{0, 0}, 2});
    ASSERT_TRUE(canvas.focusNode(QStringLiteral("k1")));
    EXPECT_EQ(canvas.camera().zoom, 2);
}

// Cameras are kept by section. Going to favorites and back must bring back the zoomed camera
// instead of a new fit.
TEST_F(KeywordGraphCanvasViewTest, ACameraMovedInOneSectionComesBackWithIt)
{
    canvas.applyModel(graph(4, 3), LibrarySection::Kind::all);
    canvas.zoomBy(1.25);
    const KeywordGraphCamera moved = canvas.camera();
    canvas.applyModel(graph(5, 4), LibrarySection::Kind::favorites);
    EXPECT_NE(canvas.camera(), moved);
    canvas.applyModel(graph(4, 3), LibrarySection::Kind::all);
    EXPECT_EQ(canvas.camera(), moved);
}

TEST_F(KeywordGraphCanvasViewTest, TheSearchDimsTheNodesItMisses)
{
    KeywordGraphModel model = graph(2, 1);
    // The label has accents, capitals and two spaces in a row, while the search has none of these,
    // so a hit shows that all three are evened out. Hits are listed by node id, which the new
    // label does not change.
    model.nodes[0].label = QStringLiteral("Café  Crème");
    canvas.applyModel(model, LibrarySection::Kind::all);
    // A search of spaces alone is no search, so it yields no hits.
    canvas.setFilter(QStringLiteral("   "));
    EXPECT_TRUE(canvas.filterHits().isEmpty());
    canvas.setFilter(QStringLiteral("cafe creme"));
    EXPECT_EQ(canvas.filterHits(), QSet<QString>{QStringLiteral("k0")});
    EXPECT_EQ(canvas.nodeAlpha(QStringLiteral("k0"), true), 1);
    EXPECT_DOUBLE_EQ(canvas.nodeAlpha(QStringLiteral("k1"), true), 0.3);
}

TEST_F(KeywordGraphCanvasViewTest, RearrangeForgetsSavedPlacesAndLaysOutAfresh)
{
    const KeywordGraphModel model = graph(5, 4);
    canvas.applyModel(model, LibrarySection::Kind::all);
    // Saved first, so that there are places for rearrange() to forget.
    canvas.savePositionsNow();
    EXPECT_FALSE(KeywordGraphSavedLayout::load(defaults).positions.isEmpty());
    const KeywordGraphCanvasView::Positions before = canvas.positions();
    canvas.rearrange();
    // Equal only because the layout has no chance in it: the same nodes from the same starting
    // places end at the same points.
    EXPECT_EQ(canvas.positions(), before) << "the same model lays out the same way from the spiral";
    EXPECT_TRUE(canvas.isSavePending());
}

TEST_F(KeywordGraphCanvasViewTest, PointerSelectsDragsOpensAndPans)
{
    KeywordGraphModel model = graph(2, 1);
    Node note;
    note.id = QStringLiteral("note:1");
    note.kind = Node::Kind::note;
    note.label = QStringLiteral("A note");
    note.noteID = QUuid::createUuid();
    note.persistenceID = note.id;
    model.nodes.append(note);
    model.edges.append({QStringLiteral("k0"), note.id});
    canvas.applyModel(model, LibrarySection::Kind::all);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));

    // Gives the pixel at the middle of a node. The frame is in canvas coordinates, so it goes
    // through the camera before it is rounded for a mouse event.
    const auto viewCentre = [&](const QString &id) {
        const Rect frame = canvas.nodeFrame(id);
        return canvas.canvasToView({frame.midX(), frame.midY()}).toQPointF().toPoint();
    };
    const QPoint k0 = viewCentre(QStringLiteral("k0"));
    ASSERT_EQ(canvas.nodeAt(Point::from(k0))->id, QStringLiteral("k0"));

    QTest::mouseClick(&canvas, Qt::LeftButton, {}, k0);
    ASSERT_EQ(delegate.selections.size(), 1);
    EXPECT_EQ(delegate.selections.last(), QStringLiteral("k0"));
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, k0);
    EXPECT_EQ(delegate.openedDefinitions, QStringList{QStringLiteral("k0")});
    // Called directly with the note node: a note opens by its noteID, where a keyword opens its
    // definition.
    canvas.activateNode(note);
    EXPECT_EQ(delegate.openedNotes, QList<QUuid>{*note.noteID});

    // A drag past 3 points moves the node under the pointer and saves later.
    const Point start = canvas.positions().value(QStringLiteral("k1"));
    const QPoint from = viewCentre(QStringLiteral("k1"));
    QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
    // Sent by hand to control its buttons: a drag's move has no button that changed, but the left
    // one is held down.
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(40, 0)),
                     canvas.mapToGlobal(QPointF(from + QPoint(40, 0))), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&canvas, &move);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, from + QPoint(40, 0));
    // The node follows the full 40 pixels, with the 3 that start the drag not taken off. Divided
    // by the zoom they become canvas units; at zoom 2 the node would move by 20.
    EXPECT_NEAR(canvas.positions().value(QStringLiteral("k1")).x,
                start.x + 40 / canvas.camera().zoom, 1e-6);
    EXPECT_TRUE(canvas.isSavePending());

    // A click on the background deselects and tells the delegate.
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(delegate.selections.last(), std::nullopt);
}

namespace {

// Nodes where the test puts them, all held by saved pins so no layout moves them.
KeywordGraphModel placed(KeywordGraphCanvasView &canvas, MemoryUserDefaults &defaults,
                         const QList<std::pair<QString, Point>> &places)
{
    KeywordGraphModel model;
    QHash<QString, Point> positions;
    QSet<QString> pins;
    for (const auto &[id, at] : places) {
        // Only a node named "heavy" gets weight 3, which is what brings "Open All 3 Notes" into
        // its menu. Nodes keep the order of the list, and the keyboard tests count on it.
        model.nodes.append(keyword(id, id == u"heavy" ? 3 : 1));
        positions.insert(id, at);
        pins.insert(id);
    }
    // The save has to come before applyModel(), or the canvas would lay the nodes out itself.
    KeywordGraphSavedLayout::save(positions, pins, model.nodes, defaults);
    canvas.applyModel(model, LibrarySection::Kind::all);
    return model;
}

QStringList actionTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

TEST_F(KeywordGraphCanvasViewTest, ArrowsMoveTheSelectionToTheNearestNodeThatWay)
{
    placed(canvas, defaults,
           {{u"origin"_qs, {0, 0}}, {u"far"_qs, {100, 0}}, {u"slant"_qs, {60, 50}},
            {u"close"_qs, {1, 0}}});
    canvas.setFocus();
    // With nothing selected the direction does not matter; the first node of the model is taken.
    QTest::keyClick(&canvas, Qt::Key_Left);
    EXPECT_EQ(canvas.selectedID(), u"origin"_qs) << "the first press picks the first node";
    // A node's score is its distance along the arrow plus one and a half times its distance to the
    // side, and the lowest wins. From the origin, slant scores 60 + 1.5 * 50 = 135 against 100 for
    // far.
    QTest::keyClick(&canvas, Qt::Key_Right);
    EXPECT_EQ(canvas.selectedID(), u"far"_qs) << "score 100 beats 60 + 75; (1, 0) is too near";
    // y grows downwards. From far at (100, 0) only slant lies lower, so it is taken although it is
    // 40 to the left.
    QTest::keyClick(&canvas, Qt::Key_Down);
    EXPECT_EQ(canvas.selectedID(), u"slant"_qs);
    QTest::keyClick(&canvas, Qt::Key_Down);
    EXPECT_EQ(canvas.selectedID(), u"slant"_qs) << "nothing further down";
    QTest::keyClick(&canvas, Qt::Key_Escape);
    EXPECT_EQ(canvas.selectedID(), std::nullopt);
    QTest::keyClick(&canvas, Qt::Key_Escape);
    EXPECT_EQ(delegate.selections.last(), std::nullopt) << "told even with nothing selected";
}

TEST_F(KeywordGraphCanvasViewTest, TabWalksTheNodesInOrderAndLeavesPastTheEnd)
{
    QWidget host;
    // Widgets that accept focus on both sides give the focus somewhere to go when Tab leaves the
    // canvas.
    auto *before = new QWidget(&host);
    before->setFocusPolicy(Qt::StrongFocus);
    canvas.setParent(&host);
    auto *after = new QWidget(&host);
    after->setFocusPolicy(Qt::StrongFocus);
    host.show();
    canvas.show();
    host.activateWindow();
    // Key focus needs an active window, so hasFocus() would mean nothing before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    placed(canvas, defaults, {{u"a"_qs, {0, 0}}, {u"b"_qs, {100, 0}}});
    canvas.setFocus();
    QTest::keyClick(&canvas, Qt::Key_Tab);
    EXPECT_EQ(canvas.selectedID(), u"a"_qs);
    QTest::keyClick(&canvas, Qt::Key_Tab);
    EXPECT_EQ(canvas.selectedID(), u"b"_qs);
    QTest::keyClick(&canvas, Qt::Key_Tab);
    EXPECT_EQ(canvas.selectedID(), u"b"_qs);
    EXPECT_FALSE(canvas.hasFocus()) << "past the last node the focus moves on";
    // Cleared so that Shift+Tab starts from no selection and picks the last node, not the one
    // before b.
    canvas.setSelectedID(std::nullopt);
    canvas.setFocus();
    QTest::keyClick(&canvas, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(canvas.selectedID(), u"b"_qs) << "Shift+Tab starts at the last node";
    // The canvas is a member of the fixture. Left as a child, it would be deleted by the host at
    // the end of this test and then destroyed a second time.
    canvas.setParent(nullptr);
}

TEST_F(KeywordGraphCanvasViewTest, CtrlKeysZoomAboutTheCentre)
{
    placed(canvas, defaults, {{u"a"_qs, {0, 0}}, {u"b"_qs, {100, 0}}});
    canvas.setFocus();
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        double zoom;
    };
    // One step in is 1.25 and one step out is 1 / 1.25 = 0.8. Plus comes with Shift held and has
    // to work like Equal, while Alt together with Ctrl must leave the zoom at 1.
    for (const Case &c : {Case{Qt::Key_Equal, Qt::ControlModifier, 1.25},
                          Case{Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1.25},
                          Case{Qt::Key_Minus, Qt::ControlModifier, 0.8},
                          Case{0x2212, Qt::ControlModifier, 0.8},
                          Case{Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier, 1}}) {
        SCOPED_TRACE(c.key);
        // Set back for each case, so that every factor starts from zoom 1.
        canvas.setCamera({{7, 3}, 1});
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(&canvas, &press);
        EXPECT_DOUBLE_EQ(canvas.camera().zoom, c.zoom);
    }
    canvas.setCamera({{7, 3}, 2.5});
    QTest::keyClick(&canvas, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(canvas.camera(), (KeywordGraphCamera{{7, 3}, 1})) << "the pan stays";
}

TEST_F(KeywordGraphCanvasViewTest, TheContextMenuFitsTheKindUnderThePointer)
{
    placed(canvas, defaults, {{u"light"_qs, {-200, 0}}, {u"heavy"_qs, {200, 0}}});
    const auto at = [&](const QString &id) {
        return canvas.canvasToView(canvas.positions().value(id));
    };
    // The caller owns the menu that contextMenuAt() returns, hence the unique_ptr.
    std::unique_ptr<QMenu> background(canvas.contextMenuAt({2, 2}));
    EXPECT_EQ(actionTexts(*background), (QStringList{u"Fit to View"_qs, u"Rearrange"_qs}));
    std::unique_ptr<QMenu> light(canvas.contextMenuAt(at(u"light"_qs)));
    // A keyword of weight 1 has no Open All entry. For heavy that entry sits at index 1 and moves
    // Copy Keyword to index 2.
    EXPECT_EQ(actionTexts(*light), (QStringList{u"Open Definition"_qs, u"Copy Keyword"_qs, u"-"_qs,
                                                u"Remove Keyword Everywhere…"_qs}));
    EXPECT_EQ(delegate.selections.last(), u"light"_qs) << "selected before the menu opens";
    std::unique_ptr<QMenu> heavy(canvas.contextMenuAt(at(u"heavy"_qs)));
    ASSERT_EQ(actionTexts(*heavy).at(1), u"Open All 3 Notes"_qs);
    heavy->actions().at(2)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"heavy"_qs);
    // The canvas only asks the delegate to confirm the removal, and the delegate here records the
    // id.
    heavy->actions().last()->trigger();
    EXPECT_EQ(delegate.removals, QStringList{u"heavy"_qs});
}

TEST_F(KeywordGraphCanvasViewTest, EachNodeIsAButtonThatAPressSelectsAndItsActionOpens)
{
    KeywordGraphModel model = graph(2, 1);
    model.nodes[1].weight = 3;
    canvas.applyModel(model, LibrarySection::Kind::all);
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(&canvas);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), u"Keyword graph"_qs);
    ASSERT_EQ(group->childCount(), 2);
    // Children follow the order of the model's nodes, so index 1 is k1, whose weight of 3 gives
    // the "3 notes" in its name.
    QAccessibleInterface *second = group->child(1);
    EXPECT_EQ(second->role(), QAccessible::Button);
    EXPECT_EQ(second->text(QAccessible::Name), u"k1, keyword, 3 notes"_qs);
    EXPECT_FALSE(second->rect().isEmpty());
    QAccessibleActionInterface *actions = second->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(), u"Open Keyword"_qs}));
    // A press counts as the user's own choice, so it is reported to the delegate, unlike
    // focusNode(), which selects silently.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(canvas.selectedID(), u"k1"_qs);
    EXPECT_EQ(delegate.selections.last(), u"k1"_qs);
    EXPECT_TRUE(second->state().selected);
    EXPECT_TRUE(delegate.openedDefinitions.isEmpty()) << "a press selects, it does not open";
    actions->doAction(u"Open Keyword"_qs);
    EXPECT_EQ(delegate.openedDefinitions, QStringList{u"k1"_qs});
}

TEST_F(KeywordGraphCanvasViewTest, ANodeTakesTheSizeOfItsLabelAsItIsNowNotAsItWas)
{
    KeywordGraphModel model = graph(2);
    canvas.applyModel(model, LibrarySection::Kind::all);
    const double shortWidth = canvas.nodeFrame(QStringLiteral("k0")).size.width;
    // The two labels are equally wide, so one number serves for both nodes below.
    EXPECT_EQ(canvas.nodeFrame(QStringLiteral("k1")).size.width, shortWidth);

    // Same node, longer label; the other node takes the first one's old label.
    model.nodes[0].label = QStringLiteral("a much longer label");
    model.nodes[1].label = QStringLiteral("k0");
    canvas.applyModel(model, LibrarySection::Kind::all);
    EXPECT_GT(canvas.nodeFrame(QStringLiteral("k0")).size.width, shortWidth);
    EXPECT_EQ(canvas.nodeFrame(QStringLiteral("k1")).size.width, shortWidth);
}
