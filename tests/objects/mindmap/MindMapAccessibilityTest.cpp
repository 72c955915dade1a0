/*
 * Checks what a screen reader gets from a mind map: one group for the map, a child element for
 * each visible idea, and named actions on both. The fixture reaches the elements through Qt's
 * accessibility query, so actions run through the view to the recording host or the menu runner.
 * Names are built from the current record and change with it, while an idea's element has to
 * remain the same object. Elements exist only while the view is shown.
 */
#include "MindMapViewTestSupport.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// "Plans": Root over A (collapsed over A1, A2, A3) and B, seven ideas, four shown.
FloatingMindMap plans()
{
    FloatingMindMap map = placedMap(mindMapOf({{1, 0, "", false, 0, -50},
                                               {2, 1, "A", true, -60, 0},
                                               {3, 2, "A1", false, -60, 50},
                                               {4, 2, "A2", false, -90, 50},
                                               {5, 4, "A3", false, -90, 90},
                                               {6, 1, "B", false, 60, 0},
                                               {7, 6, "", false, 60, 50}}));
    map.title = QStringLiteral(" Plans ");
    return map;
}

struct AccessibleFixture
{
    explicit AccessibleFixture(const FloatingMindMap &map) : view(map)
    {
        view.setTextMeasurer(measurer);
        view.setDelegate(&host, &host);
        // Needed before any query for children: a hidden view reports none, as the last test
        // shows.
        view.show();
        FloatingMindMapView::setMenuRunner(
            [this](QMenu &menu, const QPoint &) { menus.append(menu.actions().first()->text()); });
    }
    // The runner is shared by the class and captures this fixture, so it must be taken back before
    // the fixture is gone.
    ~AccessibleFixture() { FloatingMindMapView::setMenuRunner({}); }

    QAccessibleInterface *map() { return QAccessible::queryAccessibleInterface(&view); }
    QStringList childLabels()
    {
        QStringList labels;
        for (int i = 0; i < map()->childCount(); ++i)
            labels.append(map()->child(i)->text(QAccessible::Name));
        return labels;
    }
    // Finds an idea by its full spoken name, including any suffix such as ", 1 hidden", so the
    // label to ask for changes when a branch is collapsed. Returns null when no child has that
    // name.
    QAccessibleInterface *ideaElement(const QString &label)
    {
        for (int i = 0; i < map()->childCount(); ++i)
            if (map()->child(i)->text(QAccessible::Name) == label)
                return map()->child(i);
        return nullptr;
    }

    FixedWidthMeasurer measurer;
    RecordingMapDelegate host;
    FloatingMindMapView view;
    QStringList menus;
};

} // namespace

TEST(MindMapAccessibilityTest, TheMapIsAGroupNamedWithItsIdeaCount)
{
    AccessibleFixture f(plans());
    QAccessibleInterface *map = f.map();
    EXPECT_EQ(map->role(), QAccessible::Grouping);
    EXPECT_EQ(map->text(QAccessible::Name), QStringLiteral("Plans, 7 ideas"));
    EXPECT_EQ(map->actionInterface()->actionNames(),
              (QStringList{"Add Idea", "Tidy Up", "Fit to View", "Rename", "Mind Map Settings",
                           "Delete Mind Map"}));
    EXPECT_EQ(f.childLabels(), (QStringList{"Start here, main idea", "A, 3 hidden", "B",
                                            "Untitled idea"}))
        << "hidden ideas count in the name but get no element";

    map->actionInterface()->doAction("Mind Map Settings");
    EXPECT_EQ(f.menus, QStringList{"Add Idea"});
    // The host only records the request, so the map is still there and can take a new record
    // below.
    map->actionInterface()->doAction("Delete Mind Map");
    EXPECT_EQ(f.host.calls, QStringList{"remove"});

    FloatingMindMap untitled = plans();
    untitled.title = QStringLiteral("   ");
    f.view.setRecord(untitled);
    EXPECT_EQ(map->text(QAccessible::Name), QStringLiteral("Mind Map, 7 ideas"));
}

TEST(MindMapAccessibilityTest, AnIdeaIsAButtonWithItsOwnActions)
{
    // Closing the root and opening A makes the root the only collapsed idea. All six others then
    // count as hidden below it.
    FloatingMindMap collapsedRoot = plans();
    collapsedRoot.nodes[0].isCollapsed = true;
    collapsedRoot.nodes[1].isCollapsed = false;
    const struct
    {
        const char *name;
        FloatingMindMap map;
        QString label;
        QStringList actions;
    } cases[] = {
        {"a collapsed root", collapsedRoot, "Start here, main idea, 6 hidden",
         {"Press", "Add Child", "Edit Text", "Idea Options", "Expand Branch"}},
        {"a collapsed idea", plans(), "A, 3 hidden",
         {"Press", "Add Child", "Edit Text", "Idea Options", "Expand Branch", "Delete Idea"}},
        {"an open idea", plans(), "B",
         {"Press", "Add Child", "Edit Text", "Idea Options", "Collapse Branch", "Delete Idea"}},
        {"a leaf", plans(), "Untitled idea",
         {"Press", "Add Child", "Edit Text", "Idea Options", "Delete Idea"}},
    };
    for (const auto &c : cases) {
        AccessibleFixture f(c.map);
        QAccessibleInterface *idea = f.ideaElement(c.label);
        ASSERT_TRUE(idea) << c.name << ": " << f.childLabels().join(" / ").toStdString();
        EXPECT_EQ(idea->role(), QAccessible::Button) << c.name;
        EXPECT_EQ(idea->parent(), f.map()) << c.name;
        EXPECT_EQ(idea->actionInterface()->actionNames(), c.actions) << c.name;
        EXPECT_FALSE(idea->rect().isEmpty()) << c.name;
    }
}

TEST(MindMapAccessibilityTest, AnIdeaKeepsItsElementWhileItStaysVisible)
{
    AccessibleFixture f(plans());
    QAccessibleInterface *b = f.ideaElement("B");
    ASSERT_TRUE(b);
    EXPECT_EQ(f.ideaElement("B"), b) << "the same object on the next query";
    EXPECT_FALSE(b->state().selected);

    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f.host.calls, QStringList{"select"}) << "an unselected map is selected first";
    EXPECT_EQ(f.view.selectedNodeID(), mindMapIdeaID(6));
    EXPECT_TRUE(b->state().selected);

    b->actionInterface()->doAction("Idea Options");
    EXPECT_EQ(f.menus, QStringList{"Add Child"});

    FloatingMindMap collapsed = plans();
    // Index 5 is B, whose id is 6. Collapsing it changes its name to "B, 1 hidden", yet the
    // pointer must stay the same, so elements are tied to the idea and not to the label.
    collapsed.nodes[5].isCollapsed = true;
    f.view.setRecord(collapsed);
    EXPECT_EQ(f.childLabels(), (QStringList{"Start here, main idea", "A, 3 hidden", "B, 1 hidden"}))
        << "B's leaf is hidden now";
    EXPECT_EQ(f.ideaElement("B, 1 hidden"), b);

    f.view.hide();
    EXPECT_EQ(f.map()->childCount(), 0) << "no elements off screen";
}
