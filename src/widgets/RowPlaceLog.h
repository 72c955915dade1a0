#pragma once

#include <QtGui/qwindowdefs.h>

class QMenu;
class QRect;
class QString;
class QUuid;
class QWidget;

// Logs where the titled rows of a shown panel or menu sit in its window, so that scripts driving
// the program find a row by its title instead of counting rows. Rows showing what the user wrote
// go by their identifier: no note content reaches the log.
namespace RowPlaceLog {

// One row of a fixed text: "<kind> <window> row "<title>" at x y width height".
void log(const QString &kind, WId window, const QString &title, const QRect &place);
// One row of user content, a note or a folder: "<kind> <window> <what> <ID> at x y width
// height", the identifier in capitals without braces.
void logIdentified(const QString &kind, WId window, const QString &what, const QUuid &id,
                   const QRect &place);
// The menu's rows each time it shows, as kind "menu"; inside an untitled widget item, its named
// rows.
void logWhenShown(QMenu &menu);
// Rows inside a widget that is moving them (a page sliding) stand nowhere yet: none is logged
// until it clears the mark and asks its window for a layout.
void markRowsInMotion(QWidget &moving, bool inMotion);
bool isInMotion(const QWidget &row);

} // namespace RowPlaceLog
