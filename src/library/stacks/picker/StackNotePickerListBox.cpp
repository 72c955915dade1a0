/*
 * Puts a list view inside a fixed-height panel and paints the rounded frame behind it. The
 * constructor hands the list to a layout whose margins keep it clear of the frame. Painting lays
 * down the fill, then the hairline, both tinted from the palette's window text colour.
 */
#include "library/stacks/picker/StackNotePickerListBox.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int stackPickerListMargin = 4;
constexpr double stackPickerListRadius = 10;
constexpr double stackPickerListFillOpacity = 0.025;
constexpr double stackPickerListStrokeOpacity = 0.1;

} // namespace

StackNotePickerListBox::StackNotePickerListBox(QListView &list, QWidget *parent) : QWidget(parent)
{
    // The margins come out of this height: 288 - 2 * 4 leaves the list 280.
    setFixedHeight(listHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(stackPickerListMargin, stackPickerListMargin, stackPickerListMargin,
                               stackPickerListMargin);
    // The layout makes this box the list's parent, so the box deletes it.
    layout->addWidget(&list);
}

void StackNotePickerListBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), stackPickerListRadius, stackPickerListRadius);
    QColor fill = primary;
    fill.setAlphaF(float(stackPickerListFillOpacity));
    painter.fillPath(shape, fill);
    // Stroked inside the edge: the line's centre lies half a point in.
    QColor stroke = primary;
    stroke.setAlphaF(float(stackPickerListStrokeOpacity));
    painter.setPen(QPen(stroke, 1));
    painter.setBrush(Qt::NoBrush);
    const QRectF inner = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The radius shrinks with the rectangle, 10 to 9.5, so both curves share a centre.
    painter.drawRoundedRect(inner, stackPickerListRadius - 0.5, stackPickerListRadius - 0.5);
}
