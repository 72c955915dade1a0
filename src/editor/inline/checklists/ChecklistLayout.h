#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QUuid>

class QFont;
class QTextLayout;
struct InlineChecklist;

// Where one row of an inline checklist sits, in the checklist's own coordinates (top-left
// origin, y downwards).
struct ChecklistItemLayout
{
    QUuid itemID;
    QRectF circleRect;
    QRectF textRect;
    double rowHeight = 0;
    double rowTopY = 0;
    bool isChecked = false;
    int indent = 0;

    bool operator==(const ChecklistItemLayout &) const = default;
};

// The row geometry of an inline checklist at one width: every row, collapsed subtasks too.
struct ChecklistLayout
{
    static constexpr double minimumWidth = 220;
    static constexpr double maximumWidth = 720;

    double width = 0;
    double height = 0;
    QList<ChecklistItemLayout> rows;

    bool operator==(const ChecklistLayout &) const = default;

    // Measures each row's text wrapped by word in `font`, laid out one point to a pixel.
    static ChecklistLayout compute(const InlineChecklist &checklist, const QFont &font,
                                   double width);
    // Lays out a row's text wrapped by word into `width`, each line with the font's leading,
    // the lines stacked from the top; their height.
    static double layOutRowText(QTextLayout &layout, double width);
};
