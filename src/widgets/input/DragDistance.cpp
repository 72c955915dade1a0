/*
 * Measures the move as horizontal plus vertical travel, so 6 across and 4 down count as 10.
 */
#include "widgets/input/DragDistance.h"

#include <QtWidgets/QApplication>

bool DragDistance::reached(QPointF from, QPointF to)
{
    return (to - from).manhattanLength() >= QApplication::startDragDistance();
}
