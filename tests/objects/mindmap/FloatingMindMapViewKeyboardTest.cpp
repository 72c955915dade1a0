#include "MindMapEditingFixture.h"

TEST(FloatingMindMapViewKeyboardTest, WithoutASelectedIdeaTheNavigationKeysSelectTheRoot)
{
    const struct
    {
        int key;
        const char *text;
        bool consumed;
    } cases[] = {{Qt::Key_Down, "", true},   {Qt::Key_Left, "", true}, {Qt::Key_Return, "\r", true},
                 {Qt::Key_Tab, "\t", true},  {Qt::Key_X, "x", false},  {Qt::Key_Space, " ", false}};
    for (const auto &c : cases) {
        MindMapEditingFixture f(planMap());
        f.press(c.key, Qt::NoModifier, QString::fromUtf8(c.text));
        EXPECT_EQ(f.keyPassedOn, !c.consumed) << c.key;
        EXPECT_EQ(f.mapView->selectedNodeID(),
                  c.consumed ? std::optional(rootIdea) : std::nullopt)
            << c.key;
        EXPECT_FALSE(f.editor()) << c.key;
        EXPECT_FALSE(f.mapView->provisional()) << c.key;
    }
}

TEST(FloatingMindMapViewKeyboardTest, TypingOnAnIdeaReplacesItsText)
{
    const struct
    {
        Qt::KeyboardModifiers modifiers;
        const char *text;
        bool types;
    } cases[] = {{Qt::NoModifier, "x", true},
                 {Qt::ShiftModifier, "X", true},
                 {Qt::AltModifier, "x", false},
                 {Qt::ControlModifier, "x", false}};
    for (const auto &c : cases) {
        MindMapEditingFixture f(planMap());
        f.mapView->selectNode(planIdea);
        f.press(Qt::Key_X, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(f.keyPassedOn, !c.types) << c.text;
        if (!c.types) {
            EXPECT_FALSE(f.editor());
            continue;
        }
        ASSERT_TRUE(f.editor());
        EXPECT_EQ(f.mapView->editingNodeID(), planIdea);
        EXPECT_EQ(f.editor()->ideaText(), QString::fromUtf8(c.text));
        QTest::keyClicks(f.editor(), QStringLiteral("yz"));
        QTest::keyClick(f.editor(), Qt::Key_Return);
        EXPECT_EQ(f.idea(2)->text, QString::fromUtf8(c.text) + QStringLiteral("yz"));
    }
}

TEST(FloatingMindMapViewKeyboardTest, TheKeysOnASelectedIdea)
{
    const struct
    {
        const char *name;
        int selected;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *text;
        std::function<void(MindMapEditingFixture &)> check;
    } cases[] = {
        {"Return edits", 2, Qt::Key_Return, {}, "\r",
         [](MindMapEditingFixture &f) { EXPECT_EQ(f.mapView->editingNodeID(), planIdea); }},
        {"keypad Enter edits", 2, Qt::Key_Enter, Qt::KeypadModifier, "\r",
         [](MindMapEditingFixture &f) { EXPECT_EQ(f.mapView->editingNodeID(), planIdea); }},
        {"Tab adds a child", 2, Qt::Key_Tab, {}, "\t",
         [](MindMapEditingFixture &f) {
             ASSERT_TRUE(f.mapView->provisional());
             EXPECT_EQ(f.mapView->provisional()->parentID, planIdea);
             EXPECT_EQ(f.mapView->provisional()->afterSibling, std::nullopt);
         }},
        {"Shift-Tab on the root adds a child", 1, Qt::Key_Backtab, Qt::ShiftModifier, "",
         [](MindMapEditingFixture &f) {
             ASSERT_TRUE(f.mapView->provisional());
             EXPECT_EQ(f.mapView->provisional()->parentID, rootIdea);
             EXPECT_EQ(f.mapView->provisional()->afterSibling, std::nullopt);
         }},
        {"+ adds a child", 2, Qt::Key_Plus, Qt::ShiftModifier, "+",
         [](MindMapEditingFixture &f) {
             ASSERT_TRUE(f.mapView->provisional());
             EXPECT_EQ(f.mapView->provisional()->parentID, planIdea);
         }},
        {"Space collapses", 2, Qt::Key_Space, {}, " ",
         [](MindMapEditingFixture &f) { EXPECT_TRUE(f.idea(2)->isCollapsed); }},
        {"Space on a leaf is kept", 3, Qt::Key_Space, {}, " ",
         [](MindMapEditingFixture &f) {
             EXPECT_FALSE(f.editor());
             EXPECT_FALSE(f.idea(3)->isCollapsed);
         }},
        {"Backspace deletes a leaf", 3, Qt::Key_Backspace, {}, "\b",
         [](MindMapEditingFixture &f) { EXPECT_FALSE(f.idea(3)); }},
        {"Delete deletes a leaf", 6, Qt::Key_Delete, {}, "",
         [](MindMapEditingFixture &f) { EXPECT_FALSE(f.idea(6)); }},
        {"Up goes to the parent", 3, Qt::Key_Up, Qt::KeypadModifier, "",
         [](MindMapEditingFixture &f) { EXPECT_EQ(f.mapView->selectedNodeID(), planIdea); }},
        {"Right goes to the next sibling", 3, Qt::Key_Right, {}, "",
         [](MindMapEditingFixture &f) {
             EXPECT_EQ(f.mapView->selectedNodeID(), mindMapIdeaID(4));
         }},
        {"Escape deselects and gives the note the keyboard", 2, Qt::Key_Escape, {}, "\x1b",
         [](MindMapEditingFixture &f) {
             EXPECT_EQ(f.mapView->selectedNodeID(), std::nullopt);
             EXPECT_EQ(f.area.focusWidget(), &textEditOf(*f.view));
         }},
    };
    for (const auto &c : cases) {
        MindMapEditingFixture f(planMap());
        f.mapView->selectNode(mindMapIdeaID(c.selected));
        f.press(c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_FALSE(f.keyPassedOn) << c.name;
        SCOPED_TRACE(c.name);
        c.check(f);
    }
}

TEST(FloatingMindMapViewKeyboardTest, AtFourHundredIdeasTabBeepsAndNothingChanges)
{
    MindMapEditingFixture f(mapOfIdeas(400));
    const FloatingMindMap before = f.map();
    const int steps = f.steps();
    f.mapView->selectNode(mindMapIdeaID(2));
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier)}})
        f.press(key, modifiers);
    EXPECT_EQ(f.beeps, 2);
    EXPECT_FALSE(f.mapView->provisional());
    EXPECT_FALSE(f.editor());
    EXPECT_EQ(f.map(), before);
    EXPECT_EQ(f.steps(), steps);
    EXPECT_EQ(f.mapView->selectedNodeID(), mindMapIdeaID(2));
}
