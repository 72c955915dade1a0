#include "MindMapEditingFixture.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QMenu>

namespace {

QPointF ideaPoint(const FloatingMindMapView &view, const QUuid &id)
{
    return view.viewRectForCanvasRect(view.canvasNodeRects().value(id)).center();
}

void clickAt(FloatingMindMapView &view, QPointF at)
{
    sendMouseEvent(view, QEvent::MouseButtonPress, at);
    sendMouseEvent(view, QEvent::MouseButtonRelease, at);
}

// Menus record nothing and close at once instead of running modally.
struct SilentMenus
{
    SilentMenus() { FloatingMindMapView::setMenuRunner([](QMenu &, const QPoint &) {}); }
    ~SilentMenus() { FloatingMindMapView::setMenuRunner({}); }
};

} // namespace

TEST(FloatingMindMapViewEditingTest, EveryWayOfEndingAnEditKeepsOrDropsTheTextAsItShould)
{
    const struct
    {
        const char *name;
        std::function<void(MindMapEditingFixture &)> end;
        const char *stored;
        // Stored as a draft, the editor still open.
        bool staysOpen = false;
    } cases[] = {
        {"Return", [](MindMapEditingFixture &f) { QTest::keyClick(f.editor(), Qt::Key_Return); },
         "Goals"},
        {"Tab", [](MindMapEditingFixture &f) { QTest::keyClick(f.editor(), Qt::Key_Tab); },
         "Goals"},
        {"Escape", [](MindMapEditingFixture &f) { QTest::keyClick(f.editor(), Qt::Key_Escape); },
         "Plan"},
        {"focus loss",
         [](MindMapEditingFixture &f) {
             QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
             QCoreApplication::sendEvent(f.editor(), &out);
         },
         "Goals"},
        {"add child", [](MindMapEditingFixture &f) { f.mapView->addChild(mindMapIdeaID(6)); },
         "Goals"},
        {"add sibling", [](MindMapEditingFixture &f) { f.mapView->addSibling(mindMapIdeaID(6)); },
         "Goals"},
        {"tidy up", [](MindMapEditingFixture &f) { f.mapView->tidyUp(); }, "Goals"},
        {"title editing", [](MindMapEditingFixture &f) { f.mapView->beginTitleEditing(); },
         "Goals"},
        {"map deselected",
         [](MindMapEditingFixture &f) {
             f.hosting.select(std::nullopt);
             EXPECT_TRUE(f.editor()) << "stored on the next turn, not at once";
             QTRY_VERIFY(!f.editor());
         },
         "Goals"},
        {"press on another idea",
         [](MindMapEditingFixture &f) {
             clickAt(*f.mapView, ideaPoint(*f.mapView, mindMapIdeaID(6)));
             EXPECT_EQ(f.mapView->selectedNodeID(), mindMapIdeaID(6));
         },
         "Goals"},
        {"press on the canvas",
         [](MindMapEditingFixture &f) {
             ASSERT_EQ(f.mapView->zoneAt(emptyCanvas)->kind, FloatingMindMapView::Zone::Kind::canvas);
             clickAt(*f.mapView, emptyCanvas);
         },
         "Goals"},
        {"right click",
         [](MindMapEditingFixture &f) {
             const SilentMenus menus;
             const QPoint at = (f.mapView->frameInWidget().topLeft() +
                                ideaPoint(*f.mapView, mindMapIdeaID(6)))
                                   .toPoint();
             QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.mapView->mapToGlobal(at));
             QCoreApplication::sendEvent(f.mapView, &event);
         },
         "Goals"},
        {"add idea", [](MindMapEditingFixture &f) { f.mapView->addIdea(); }, "Goals"},
        {"frame", [](MindMapEditingFixture &f) { f.mapView->toggleFrame(); }, "Goals"},
        {"accessibility",
         [](MindMapEditingFixture &f) {
             f.mapView->performIdeaAccessibleAction(mindMapIdeaID(6),
                                                    QAccessibleActionInterface::pressAction());
             EXPECT_EQ(f.mapView->editingNodeID(), mindMapIdeaID(6));
         },
         "Goals"},
        {"finished", [](MindMapEditingFixture &f) { f.mapView->finishInteractions(true); },
         "Goals"},
        {"stored before export or sync",
         [](MindMapEditingFixture &f) { f.mapView->finishInteractions(false); }, "Goals", true},
        {"idea deleted meanwhile",
         [](MindMapEditingFixture &f) {
             FloatingMindMap without = f.map();
             without.deleteKeepingSubideas(planIdea);
             f.hosting.replace(without, QStringLiteral("Sync"));
         },
         nullptr},
    };
    for (const auto &c : cases) {
        MindMapEditingFixture f(planMap());
        f.hosting.select(f.map().id);
        f.mapView->selectNode(planIdea);
        f.mapView->beginNodeEditing(planIdea);
        ASSERT_TRUE(f.editor()) << c.name;
        EXPECT_EQ(f.editor()->textCursor().selectedText(), QStringLiteral("Plan")) << c.name;
        QTest::keyClicks(f.editor(), QStringLiteral("Goals"));
        c.end(f);
        EXPECT_EQ(f.mapView->editingNodeID() == planIdea, c.staysOpen) << c.name;
        const MindMapNode *edited = f.idea(2);
        if (!c.stored) {
            EXPECT_FALSE(edited) << c.name;
            continue;
        }
        ASSERT_TRUE(edited) << c.name;
        EXPECT_EQ(edited->text, QString::fromUtf8(c.stored)) << c.name;
    }
}

TEST(FloatingMindMapViewEditingTest, ARenameIsOneStepAndOnlyWhenTheTextChanges)
{
    MindMapEditingFixture f(planMap());
    const int before = f.steps();
    for (const char *same : {"Plan", "  Plan "}) {
        f.mapView->beginNodeEditing(planIdea);
        f.typeAndReturn(QString::fromUtf8(same));
    }
    EXPECT_EQ(f.steps(), before);

    f.mapView->beginNodeEditing(planIdea);
    QTest::keyClick(f.editor(), Qt::Key_Backspace);
    QTest::keyClick(f.editor(), Qt::Key_Return);
    EXPECT_EQ(f.idea(2)->text, QString()) << "an emptied idea stays, showing its placeholder";
    EXPECT_EQ(f.lastStep(), QStringLiteral("Rename Idea"));
    EXPECT_EQ(f.steps(), before + 1);
}

TEST(FloatingMindMapViewEditingTest, ANewChildIsStoredWhenItsEditEndsAndDroppedOnEscape)
{
    MindMapEditingFixture f(planMap());
    const FloatingMindMap before = f.map();
    const int steps = f.steps();

    f.mapView->addChild(planIdea);
    ASSERT_TRUE(f.mapView->provisional());
    const QUuid added = f.mapView->provisional()->id;
    EXPECT_EQ(f.mapView->selectedNodeID(), added);
    EXPECT_EQ(f.mapView->editingNodeID(), added);
    EXPECT_EQ(f.editor()->ideaText(), QString());
    EXPECT_EQ(f.mapView->placeholderText(added), QStringLiteral("Idea"));
    EXPECT_EQ(f.mapView->nodeSize(added), QSizeF(46, 25)) << "the box of the placeholder";
    QTest::keyClick(f.editor(), Qt::Key_Escape);
    EXPECT_EQ(f.map().nodes, before.nodes);
    EXPECT_EQ(f.steps(), steps);
    EXPECT_FALSE(f.mapView->provisional());
    EXPECT_EQ(f.mapView->selectedNodeID(), planIdea);

    f.mapView->addChild(planIdea);
    const QUuid empty = f.mapView->provisional()->id;
    QTest::keyClick(f.editor(), Qt::Key_Return);
    ASSERT_TRUE(f.map().node(empty)) << "Return without typing stores an empty idea";
    EXPECT_EQ(f.map().nodes.last().id, empty) << "a new child goes to the end of the list";
    EXPECT_EQ(f.map().nodes.last().parentID, planIdea);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Add Idea"));
    EXPECT_EQ(f.mapView->selectedNodeID(), empty);
}

TEST(FloatingMindMapViewEditingTest, AChildOfACollapsedIdeaExpandsItFirstAsAStepOfItsOwn)
{
    FloatingMindMap collapsed = planMap();
    collapsed.setCollapsed(true, planIdea);
    MindMapEditingFixture f(collapsed);
    const int steps = f.steps();
    f.mapView->addChild(planIdea);
    EXPECT_FALSE(f.idea(2)->isCollapsed);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Expand Branch"));
    f.typeAndReturn(QStringLiteral("Goals"));
    EXPECT_EQ(f.map().nodes.last().text, QStringLiteral("Goals"));
    EXPECT_EQ(f.lastStep(), QStringLiteral("Add Idea"));
    EXPECT_EQ(f.steps(), steps + 2);
}

TEST(FloatingMindMapViewEditingTest, TheIdeaLimitRefusesANewIdeaAndSaysSo)
{
    {
        MindMapEditingFixture f(mapOfIdeas(400));
        const FloatingMindMap before = f.map();
        f.mapView->addChild(mindMapIdeaID(1));
        EXPECT_EQ(f.beeps, 1);
        EXPECT_FALSE(f.mapView->provisional());
        EXPECT_FALSE(f.editor());
        EXPECT_EQ(f.map(), before);
    }
    {
        MindMapEditingFixture f(mapOfIdeas(399));
        f.mapView->addChild(mindMapIdeaID(1));
        f.typeAndReturn(QStringLiteral("last"));
        EXPECT_EQ(f.map().nodes.size(), 400);
        EXPECT_EQ(f.beeps, 0);
    }
    {
        // The map filled up while the new idea was typed: its text cannot be stored.
        MindMapEditingFixture f(mapOfIdeas(399));
        f.mapView->addChild(mindMapIdeaID(1));
        FloatingMindMap full = f.map();
        full.nodes.append(MindMapNode{mindMapIdeaID(5000), mindMapIdeaID(1)});
        f.hosting.replace(full, QStringLiteral("Sync"));
        ASSERT_TRUE(f.editor()) << "a record change keeps the new idea's editor";
        f.typeAndReturn(QStringLiteral("lost"));
        EXPECT_EQ(f.map(), full);
        EXPECT_EQ(f.beeps, 1);
        EXPECT_EQ(f.mapView->selectedNodeID(), mindMapIdeaID(1));
    }
}

TEST(FloatingMindMapViewEditingTest, ADraftIsStoredWhileTheEditorStaysOpen)
{
    MindMapEditingFixture f(planMap());
    f.mapView->addChild(planIdea);
    const QUuid added = f.mapView->provisional()->id;
    f.mapView->persistNodeEditorDraft();
    EXPECT_FALSE(f.map().node(added)) << "an empty draft of a new idea stores nothing";
    QTest::keyClicks(f.editor(), QStringLiteral("Go"));
    f.mapView->persistNodeEditorDraft();
    ASSERT_TRUE(f.map().node(added));
    EXPECT_EQ(f.lastStep(), QStringLiteral("Add Idea"));
    EXPECT_TRUE(f.editor());
    QTest::keyClicks(f.editor(), QStringLiteral("als"));
    QTest::keyClick(f.editor(), Qt::Key_Return);
    EXPECT_EQ(f.map().node(added)->text, QStringLiteral("Goals"));
    EXPECT_EQ(f.lastStep(), QStringLiteral("Rename Idea"));
}

TEST(FloatingMindMapViewEditingTest, TheEditorScalesWithTheZoomAndNeverOpensBelowZoomOne)
{
    FloatingMindMap zoomed = placedMap(mindMapOf(
        {{1, 0, "Root"}, {2, 1, "a text long enough to wrap over more than one line", false, 0, 40}}));
    zoomed.zoom = 2;
    MindMapEditingFixture f(zoomed);
    f.mapView->beginNodeEditing(mindMapIdeaID(2));
    EXPECT_EQ(f.editor()->font().pixelSize(), 24);
    EXPECT_EQ(f.editor()->font().weight(), QFont::Normal);
    EXPECT_EQ(f.editor()->lineWrapColumnOrWidth(), 300);
    QTest::keyClick(f.editor(), Qt::Key_Escape);
    f.mapView->beginNodeEditing(mindMapIdeaID(1));
    EXPECT_EQ(f.editor()->font().pixelSize(), 25);
    EXPECT_EQ(f.editor()->font().weight(), QFont::DemiBold);
    QTest::keyClick(f.editor(), Qt::Key_Escape);

    FloatingMindMap small = zoomed;
    small.zoom = 0.5;
    small.panX = 4;
    small.panY = -6;
    f.hosting.commitViewport(small);
    const QPointF panned = f.mapView->pan();
    f.mapView->beginNodeEditing(mindMapIdeaID(1));
    EXPECT_EQ(f.mapView->zoom(), 1);
    EXPECT_EQ(f.map().zoom, 1) << "stored at once";
    EXPECT_EQ(f.mapView->pan(), panned);
    EXPECT_EQ(f.editor()->font().pixelSize(), 13);
}

TEST(FloatingMindMapViewEditingTest, SelectingAndCollapsing)
{
    MindMapEditingFixture f(planMap());
    f.mapView->selectNode(planIdea);
    f.mapView->selectNode(mindMapIdeaID(77));
    EXPECT_EQ(f.mapView->selectedNodeID(), planIdea) << "an unknown idea keeps the selection";
    EXPECT_EQ(f.area.focusWidget(), f.mapView);

    const int steps = f.steps();
    f.mapView->toggleCollapse(mindMapIdeaID(3));
    EXPECT_EQ(f.mapView->selectedNodeID(), planIdea) << "an idea without children is not selected";
    EXPECT_EQ(f.steps(), steps);
    f.mapView->toggleCollapse(mindMapIdeaID(4));
    EXPECT_TRUE(f.idea(4)->isCollapsed);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Collapse Branch"));
    EXPECT_EQ(f.mapView->selectedNodeID(), mindMapIdeaID(4));
    f.mapView->toggleCollapse(mindMapIdeaID(4));
    EXPECT_EQ(f.lastStep(), QStringLiteral("Expand Branch"));
}
