/*
 * Tests that sortedForExport returns objects by rising y, keeps the stored order for equal y and
 * leaves its input alone. It is run on text boxes and on shapes.
 */
#include "model/export/markdown/ExportOrder.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/FloatingTextBox.h"

#include <gtest/gtest.h>

namespace {

// Each box's text is its place in the input, counted from 1, so a sorted list reads as a string of
// digits.
QList<FloatingTextBox> boxes(std::initializer_list<std::pair<double, double>> positions)
{
    QList<FloatingTextBox> list;
    int n = 0;
    for (const auto &[x, y] : positions) {
        FloatingTextBox box;
        box.text = QString::number(++n);
        box.x = x;
        box.y = y;
        list.append(box);
    }
    return list;
}

QString texts(const QList<FloatingTextBox> &list)
{
    QString joined;
    for (const FloatingTextBox &box : list)
        joined += box.text;
    return joined;
}

} // namespace

TEST(ExportOrder, ListsObjectsFromTheTopDownKeepingTheNotesOrderAtEqualHeights)
{
    EXPECT_TRUE(sortedForExport(QList<FloatingTextBox>{}).isEmpty());
    EXPECT_EQ(texts(sortedForExport(boxes({{5, 10}}))), u"1");
    // Equal heights keep their stored order whatever their x; a negative y comes first.
    EXPECT_EQ(texts(sortedForExport(boxes({{300, 40}, {0, 40}, {10, -5}, {0, 20}}))), u"3412");
    EXPECT_EQ(texts(sortedForExport(boxes({{0, 1}, {0, 2}, {0, 3}}))), u"123");
    EXPECT_EQ(texts(sortedForExport(boxes({{0, 3}, {0, 2}, {0, 1}}))), u"321");
}

TEST(ExportOrder, LeavesTheGivenListAsItWas)
{
    QList<FloatingShape> shapes(2);
    shapes[0].y = 50;
    shapes[1].y = 10;
    const QList<FloatingShape> sorted = sortedForExport(shapes);
    // The copy is reordered while the source still starts with 50.
    EXPECT_EQ(sorted[0].y, 10);
    EXPECT_EQ(shapes[0].y, 50);
}
