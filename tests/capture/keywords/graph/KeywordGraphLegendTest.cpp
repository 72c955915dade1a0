/*
 * Checks that the legend's texts follow its two switches, its width and the node held by the hover
 * object it was built with, which the test changes from outside.
 */
#include "capture/keywords/graph/KeywordGraphHover.h"
#include "capture/keywords/graph/KeywordGraphLegend.h"

#include <gtest/gtest.h>

TEST(KeywordGraphLegend, ItListsTheLinesTheSwitchesShowOrNamesTheHoveredNode)
{
    KeywordGraphHover hover;
    KeywordGraphLegend legend(hover);
    legend.resize(900, KeywordGraphLegend::legendHeight);
    EXPECT_EQ(legend.shownTexts(), QStringList{QStringLiteral("Same paragraph")});
    legend.setSwitches(true, true);
    EXPECT_EQ(legend.shownTexts(), (QStringList{QStringLiteral("Same paragraph"),
                                                QStringLiteral("Same note"),
                                                QStringLiteral("Note link")}));
    // Both switches are still on, but 120 is too narrow, so one general text replaces the three.
    legend.resize(120, KeywordGraphLegend::legendHeight);
    EXPECT_EQ(legend.shownTexts(), QStringList{QStringLiteral("Keyword connections")});

    KeywordGraphModel::Node node;
    node.id = QStringLiteral("api");
    node.label = QStringLiteral("API");
    // A hovered node takes precedence even at this width.
    hover.setNode(node);
    EXPECT_EQ(legend.shownTexts(),
              (QStringList{QStringLiteral("API"), QStringLiteral("Double-click to open")}));
    hover.setNode(std::nullopt);
    // The legend is still 120 wide, so the narrow text returns, not the list of lines.
    EXPECT_EQ(legend.shownTexts(), QStringList{QStringLiteral("Keyword connections")});
}
