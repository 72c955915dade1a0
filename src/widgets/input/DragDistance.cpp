#include "widgets/input/DragDistance.h"

#include <QtWidgets/QApplication>

bool DragDistance::reached(QPoint from, QPoint to)
{
    return (to - from).manhattanLength() >= QApplication::startDragDistance();
}
