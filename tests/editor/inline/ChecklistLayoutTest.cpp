/*
 * Checks the geometry, colours and spoken label of inline checklists on hand-built records, with
 * no view or controller involved. Small helpers turn rows into a record, and the first test
 * derives its expected rectangles from font metrics, so it does not depend on the exact font the
 * platform supplies. The other numbers are the layout's own limits, paddings and gaps, written out
 * here so that changing one shows up as a failure.
 */
#include "platform/desktop/PointPaintDevice.h"
#include "editor/inline/checklists/ChecklistLayout.h"
#include "editor/inline/checklists/ChecklistPalette.h"
#include "editor/inline/checklists/InlineChecklistHandler.h"
#include "model/inline/InlineChecklist.h"

#include <QtGui/QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QFont rowFont()
{
    QFont font;
    font.setPointSizeF(14);
    return font;
}

InlineChecklist checklistOf(const QList<InlineChecklistItem> &items)
{
    InlineChecklist checklist;
    checklist.id = QUuid::createUuid();
    checklist.items = items;
    return checklist;
}

InlineChecklistItem row(const QString &text, int indent = 0, bool checked = false)
{
    InlineChecklistItem item = InlineChecklistItem::make(text);
    item.indent = indent;
    item.isChecked = checked;
    return item;
}

} // namespace

TEST(ChecklistLayoutTest, OneRowSitsInsideThePaddingWithItsCircleOnTheFirstLine)
{
    const QFont font = rowFont();
    // The rectangles below are compared exactly, so these metrics are taken on the shared point
    // device; another device's resolution could round them differently.
    const QFontMetricsF metrics(font, &PointPaintDevice::shared());
    const double circle = std::max(10.0, metrics.capHeight()) + 8;
    const double lineHeight = std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());

    const InlineChecklist checklist = checklistOf({row(QStringLiteral("Milk"))});
    const ChecklistLayout layout = ChecklistLayout::compute(checklist, font, 300);
    ASSERT_EQ(layout.rows.size(), 1);
    const ChecklistItemLayout &only = layout.rows.first();
    const double textX = 16 + circle + 12;
    EXPECT_EQ(only.itemID, checklist.items[0].id);
    // The circle is centred on the first line, but the offset never goes below zero. With a line
    // of 17 and a circle of 18 the half difference is -0.5, so the circle starts at 12, the top
    // padding.
    EXPECT_EQ(only.circleRect,
              QRectF(16, 12 + std::max((lineHeight - circle) / 2, 0.0), circle, circle));
    // Text gets what the circle and paddings leave: a circle of 18 puts textX at 46, so 300 - 46 -
    // 16 = 238 remain.
    EXPECT_EQ(only.textRect, QRectF(textX, 12, 300 - textX - 16, lineHeight));
    EXPECT_EQ(only.rowHeight, std::max(circle, lineHeight));
    EXPECT_EQ(layout.width, 300);
    EXPECT_EQ(layout.height, 12 + only.rowHeight + 12);
}

TEST(ChecklistLayoutTest, RowsIndentsWidthsAndWrapping)
{
    const QFont font = rowFont();
    const InlineChecklist checklist =
        checklistOf({row(QStringLiteral("Parent")), row(QStringLiteral("Sub"), 1, true),
                     row(QStringLiteral("a long row that wraps onto more than one line of text "
                                        "in the narrowest checklist there is"))});
    const ChecklistLayout layout = ChecklistLayout::compute(checklist, font, 100);
    EXPECT_EQ(layout.width, 220) << "never narrower than 220";
    EXPECT_EQ(ChecklistLayout::compute(checklist, font, 1000).width, 720);
    ASSERT_EQ(layout.rows.size(), 3);
    // 16 of left padding plus one indent of 22.
    EXPECT_EQ(layout.rows[1].circleRect.x(), 38) << "a subtask's circle moves in by 22";
    EXPECT_TRUE(layout.rows[1].isChecked);
    EXPECT_EQ(layout.rows[1].indent, 1);
    EXPECT_EQ(layout.rows[1].rowTopY, layout.rows[0].rowTopY + layout.rows[0].rowHeight + 8);
    // The 1 taken off is slack for rounding: with lines of 17 the row must be taller than 33,
    // which two lines satisfy.
    EXPECT_GT(layout.rows[2].textRect.height(), 2 * layout.rows[0].textRect.height() - 1)
        << "a long text wraps by word";
    const ChecklistItemLayout &last = layout.rows.last();
    EXPECT_EQ(layout.height, last.rowTopY + last.rowHeight + 12);

    // Without rows only the two paddings of 12 remain, and no gap of 8 is added.
    EXPECT_EQ(ChecklistLayout::compute(checklistOf({}), font, 300).height, 24);
}

TEST(ChecklistLayoutTest, WidthInTheLine)
{
    InlineChecklist manual = checklistOf({row(QStringLiteral("x"))});
    // Six points come off the line first. Without a manual width 84% of the rest is used: 1200
    // gives 1002.96, cut to 720, and 100 gives 78.96, raised to 220. A manual width is limited by
    // the rest instead, but the minimum wins last: in a line of 200 only 194 fit, yet the answer
    // is 220.
    const struct
    {
        double lineWidth;
        std::optional<double> manualWidth;
        double width;
    } cases[] = {
        {300, std::nullopt, 294 * 0.84},
        {1200, std::nullopt, 720},
        {100, std::nullopt, 220},
        {300, 500, 294},
        {200, 230, 220},
        {900, 500, 500},
    };
    for (const auto &c : cases) {
        manual.manualWidth = c.manualWidth;
        EXPECT_DOUBLE_EQ(InlineChecklistHandler::width(&manual, c.lineWidth), c.width)
            << c.lineWidth;
    }
    // A null record is sized like one without a manual width.
    EXPECT_DOUBLE_EQ(InlineChecklistHandler::width(nullptr, 300), 294 * 0.84);
}

TEST(ChecklistPaletteTest, TheTickReadsOnTheFilledCircle)
{
    const ChecklistPalette dark = ChecklistPalette::make(QColor(30, 30, 40));
    EXPECT_EQ(dark.checkmark, QColor(Qt::white));
    EXPECT_NEAR(dark.fill.alphaF(), 0.07, 1e-4) << "QColor keeps 16 bits of alpha";
    EXPECT_NEAR(dark.textCompletedColor.alphaF(), 0.5, 1e-4);
    // The colour passed in also fills the circle, which is why the tick turns white for a dark one
    // and nearly black for a light one. rgb() leaves alpha out of the comparison.
    EXPECT_EQ(dark.circleFill.rgb(), QColor(30, 30, 40).rgb());

    const ChecklistPalette light = ChecklistPalette::make(QColor(240, 235, 220));
    EXPECT_EQ(light.checkmark, QColor::fromRgbF(0.1f, 0.08f, 0.04f));
    EXPECT_NEAR(light.strikethrough.alphaF(), 0.75, 1e-4);
}

TEST(ChecklistAccessibilityTest, TheLabelCountsDoneRowsAndReadsEachRow)
{
    InlineChecklistItem milk = row(QStringLiteral("Milk"), 0, true);
    InlineChecklistItem eggs = row(QStringLiteral(" Eggs\n"));
    eggs.progressEnabled = true;
    eggs.progressType = ChecklistProgressType::goalCount;
    eggs.progressCurrent = 2;
    eggs.progressTotal = 4;
    // The blank row counts towards the 3 but is not read out, and the spaces and newline around
    // "Eggs" are trimmed.
    const InlineChecklist checklist = checklistOf({milk, eggs, row(QStringLiteral("  "))});
    EXPECT_EQ(InlineChecklistHandler::accessibilityLabel(&checklist),
              QStringLiteral("Checklist, 1 of 3 done, Milk, Checked, Eggs, 2 of 4 times"));
    EXPECT_EQ(InlineChecklistHandler::accessibilityLabel(nullptr), QStringLiteral("Checklist"));
}
