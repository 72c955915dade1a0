/*
 * Returns the window system's position unchanged; only the QCursor fallback comes in Qt's
 * coordinates and has to be converted.
 */
#include "windows/pickers/PickerScreen.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPointer.h"

#include <QtGui/QCursor>

namespace PickerScreen {

Point pointer()
{
    if (const std::optional<Point> location = GlobalPointer::system().location())
        return *location;
    return ScreenSpace::fromQt(QPointF(QCursor::pos()));
}

} // namespace PickerScreen
