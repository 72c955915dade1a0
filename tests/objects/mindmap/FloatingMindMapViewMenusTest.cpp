#include "MindMapViewTestSupport.h"
#include "PlainCardFixture.h"
#include "objects/mindmap/MindMapHosting.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// The titles of a menu's items, a separator as "-" and a checked item marked "✓".
QStringList titles(const QMenu &menu)
{
    QStringList shown;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            shown.append(QStringLiteral("-"));
        else
            shown.append(action->text() + (action->isChecked() ? QStringLiteral(" ✓") : QString()));
    }
    return shown;
}

QAction *item(const QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

QMenu *colorMenu(const QMenu &menu)
{
    const QAction *color = item(menu, QStringLiteral("Color"));
    return color ? color->menu() : nullptr;
}

// Root over A (collapsed, over A1) and B, a leaf tinted sky.
FloatingMindMap branchingMap()
{
    FloatingMindMap map = placedMap(mindMapOf({{1, 0, "Root", false, 0, -50},
                                               {2, 1, "A", true, -60, 0},
                                               {3, 2, "A1", false, -60, 50},
                                               {4, 1, "B", false, 60, 0}}));
    map.nodes[3].tint = MindMapNodeTint::sky;
    return map;
}

FloatingMindMap withIdeas(FloatingMindMap map, qsizetype count)
{
    while (map.nodes.size() < count)
        map.nodes.append(MindMapNode{QUuid::createUuid(), map.nodes.first().id});
    return map;
}

struct MenuFixture
{
    explicit MenuFixture(const FloatingMindMap &map) : view(map)
    {
        view.setTextMeasurer(measurer);
        view.setDelegate(&host, &host);
        FloatingMindMapView::setMenuRunner([this](QMenu &menu, const QPoint &) {
            shown.append(titles(menu).join(QStringLiteral("|")));
            openWhileShown = view.isMenuOpen();
        });
    }
    ~MenuFixture() { FloatingMindMapView::setMenuRunner({}); }

    void rightClick(QPointF at)
    {
        const QPoint widgetPoint = (view.frameInWidget().topLeft() + at).toPoint();
        QContextMenuEvent event(QContextMenuEvent::Mouse, widgetPoint, view.mapToGlobal(widgetPoint));
        QCoreApplication::sendEvent(&view, &event);
    }

    FixedWidthMeasurer measurer;
    RecordingMapDelegate host;
    FloatingMindMapView view;
    QStringList shown;
    bool openWhileShown = false;
};

using MapFixture = PlainCardFixture<MindMapHosting>;

} // namespace

TEST(FloatingMindMapViewMenusTest, AnIdeaMenuOffersWhatFitsTheIdea)
{
    const struct
    {
        const char *name;
        FloatingMindMap map;
        int idea;
        QStringList items;
    } cases[] = {
        {"the root", branchingMap(), 1,
         {"Add Child", "Edit Text", "Collapse Branch", "-", "Color"}},
        {"a collapsed idea", branchingMap(), 2,
         {"Add Child", "Add Sibling", "Edit Text", "Expand Branch", "-", "Color", "-",
          "Delete Branch…"}},
        {"a leaf", branchingMap(), 4,
         {"Add Child", "Add Sibling", "Edit Text", "-", "Color", "-", "Delete Idea"}},
    };
    for (const auto &c : cases) {
        MenuFixture f(c.map);
        const std::unique_ptr<QMenu> menu = f.view.makeIdeaMenu(mindMapIdeaID(c.idea));
        ASSERT_TRUE(menu) << c.name;
        EXPECT_EQ(titles(*menu), c.items) << c.name;
        EXPECT_TRUE(item(*menu, "Add Child")->isEnabled()) << c.name;
    }
    MenuFixture f(branchingMap());
    EXPECT_FALSE(f.view.makeIdeaMenu(QUuid::createUuid())) << "no menu for an idea not stored";

    MenuFixture full(withIdeas(branchingMap(), FloatingMindMap::maximumNodeCount));
    const std::unique_ptr<QMenu> menu = full.view.makeIdeaMenu(mindMapIdeaID(4));
    EXPECT_FALSE(item(*menu, "Add Child")->isEnabled());
    EXPECT_FALSE(item(*menu, "Add Sibling")->isEnabled());
    EXPECT_TRUE(item(*menu, "Edit Text")->isEnabled());
}

TEST(FloatingMindMapViewMenusTest, TheColorItemsShowAndSetTheTint)
{
    MapFixture f;
    const FloatingMindMap map = branchingMap();
    f.slot.reload({map});
    f.endUndoStep();
    FloatingMindMapView &view = *f.slot.view(map.id);

    std::unique_ptr<QMenu> menu = view.makeIdeaMenu(mindMapIdeaID(4));
    QMenu *colors = colorMenu(*menu);
    ASSERT_TRUE(colors);
    EXPECT_EQ(titles(*colors), (QStringList{"None", "-", "Rose", "Amber", "Mint", "Sky ✓",
                                            "Lavender"}));
    EXPECT_EQ(item(*colors, "Rose")->icon().availableSizes().value(0), QSize(12, 12));
    EXPECT_EQ(titles(*colorMenu(*view.makeIdeaMenu(mindMapIdeaID(1)))).first(), "None ✓");

    // An item carrying something else does nothing.
    QAction *rose = item(*colors, "Rose");
    rose->setData(QVariant::fromValue(mindMapIdeaID(4)));
    rose->trigger();
    EXPECT_EQ(f.slot.records().first().nodes[3].tint, MindMapNodeTint::sky);

    item(*colors, "None")->trigger();
    EXPECT_EQ(f.slot.records().first().nodes[3].tint, std::nullopt);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Color Idea"));
}

TEST(FloatingMindMapViewMenusTest, TheSettingsMenuFollowsTheZoomTheLimitAndTheFrame)
{
    const struct
    {
        const char *name;
        FloatingMindMap map;
        QStringList items;
        bool addIdea;
        bool fit;
    } cases[] = {
        {"at actual size, every idea in view", threeLevelMap(),
         {"Add Idea", "-", "Tidy Up", "Fit to View", "-", "Rename", "Color", "Show Frame ✓", "-",
          "Delete Mind Map"},
         true, false},
        {"zoomed out", [] {
             FloatingMindMap map = threeLevelMap();
             map.zoom = 0.5;
             map.showsFrame = false;
             return map;
         }(),
         {"Add Idea", "-", "Tidy Up", "Fit to View", "Actual Size", "-", "Rename", "Color",
          "Show Frame", "-", "Delete Mind Map"},
         true, true},
        {"399 ideas", withIdeas(threeLevelMap(), 399), {}, true, false},
        {"400 ideas", withIdeas(threeLevelMap(), 400), {}, false, false},
    };
    for (const auto &c : cases) {
        MenuFixture f(c.map);
        const std::unique_ptr<QMenu> menu = f.view.makeSettingsMenu();
        if (!c.items.isEmpty()) {
            EXPECT_EQ(titles(*menu), c.items) << c.name;
        }
        EXPECT_EQ(item(*menu, "Add Idea")->isEnabled(), c.addIdea) << c.name;
        EXPECT_EQ(item(*menu, "Fit to View")->isEnabled(), c.fit) << c.name;
        EXPECT_TRUE(item(*menu, "Tidy Up") && item(*menu, "Rename")) << c.name;
    }
}

TEST(FloatingMindMapViewMenusTest, TheSettingsMenuActsOnTheMap)
{
    MapFixture f;
    f.setLayoutWidth(500);
    FloatingMindMap map = threeLevelMap();
    map.zoom = 0.5;
    map.panX = 12;
    f.slot.reload({map});
    f.endUndoStep();
    FloatingMindMapView &view = *f.slot.view(map.id);

    item(*view.makeSettingsMenu(), "Actual Size")->trigger();
    EXPECT_EQ(f.slot.records().first().zoom, 1);
    EXPECT_EQ(f.slot.records().first().panX, 12);
    EXPECT_FALSE(item(*view.makeSettingsMenu(), "Actual Size")) << "absent at zoom 1";

    item(*view.makeSettingsMenu(), "Show Frame")->trigger();
    EXPECT_FALSE(f.slot.records().first().showsFrame);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Hide Frame"));
    item(*view.makeSettingsMenu(), "Show Frame")->trigger();
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Show Frame"));

    // Ideas far out of view: the fit zooms out, never in, and centres them.
    FloatingMindMap wide = f.slot.records().first();
    wide.nodes[2].x = 2000;
    f.hosting.replace(wide, QStringLiteral("Spread"));
    item(*view.makeSettingsMenu(), "Fit to View")->trigger();
    EXPECT_LT(f.slot.records().first().zoom, 0.2);
    EXPECT_FALSE(view.hasIdeasOutsideCanvas());

    item(*view.makeSettingsMenu(), "Delete Mind Map")->trigger();
    EXPECT_TRUE(f.slot.records().isEmpty());
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Mind Map"));
    f.undo().undo();
    EXPECT_EQ(f.slot.records().size(), 1);
}

TEST(FloatingMindMapViewMenusTest, ARightClickOpensTheMenuOfWhatItHits)
{
    MenuFixture f(branchingMap());
    const QPointF leafB = f.view.viewRectForCanvasRect(
        f.view.canvasNodeRects().value(mindMapIdeaID(4))).center();
    f.rightClick(leafB);
    ASSERT_EQ(f.shown.size(), 1);
    EXPECT_TRUE(f.shown[0].startsWith("Add Child|Add Sibling")) << f.shown[0].toStdString();
    EXPECT_EQ(f.view.selectedNodeID(), mindMapIdeaID(4));
    EXPECT_TRUE(f.openWhileShown);
    EXPECT_FALSE(f.view.isMenuOpen());

    f.rightClick({20, 200});
    ASSERT_EQ(f.shown.size(), 2);
    EXPECT_TRUE(f.shown[1].startsWith("Add Idea|")) << "the canvas opens the settings";
    f.rightClick({284, 20});
    EXPECT_TRUE(f.shown.value(2).startsWith("Add Idea|")) << "so does the gear";
    EXPECT_EQ(f.host.calls.count("select"), 3) << "every right-click asks for the map";

    // Nothing while a gesture runs.
    sendMouseEvent(f.view, QEvent::MouseButtonPress, {20, 200});
    f.rightClick(leafB);
    EXPECT_EQ(f.shown.size(), 3);
}
