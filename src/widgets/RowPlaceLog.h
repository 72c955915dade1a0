#pragma once

#include <QtGui/qwindowdefs.h>

class QMenu;
class QRect;
class QString;

// Logs where the titled rows of a shown panel or menu sit in its window, so that scripts driving
// the program find a row by its title instead of counting rows.
namespace RowPlaceLog {

// One row: "<kind> <window> row "<title>" at x y width height".
void log(const QString &kind, WId window, const QString &title, const QRect &place);
// The menu's rows each time it shows, as kind "menu"; inside an untitled widget item, its named
// rows.
void logWhenShown(QMenu &menu);

} // namespace RowPlaceLog
