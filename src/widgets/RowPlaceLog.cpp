/*
 * Writes one log line per row, with its place in the coordinates the caller gives or, for menus,
 * those of the menu. Hooking a menu makes it report after each opening: titled actions by their
 * text, and untitled ones through the named widgets inside them. A separate mark on a widget tells
 * whether rows below it are still moving.
 */
#include "widgets/RowPlaceLog.h"

#include "model/values/Identifier.h"
#include "model/values/Logging.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

namespace RowPlaceLog {

namespace {

void rowPlaceLogLine(const QString &kind, WId window, const QString &name, const QRect &place)
{
    // The name is appended, not substituted: a "%1" in it stays as written.
    qCInfo(lcWindows).noquote() << QStringLiteral("%1 %2 ").arg(kind, QString::number(window)) +
                                       name +
                                       QStringLiteral(" at %1 %2 %3 %4")
                                           .arg(place.x())
                                           .arg(place.y())
                                           .arg(place.width())
                                           .arg(place.height());
}

} // namespace

void log(const QString &kind, WId window, const QString &title, const QRect &place)
{
    rowPlaceLogLine(kind, window, QStringLiteral("row \"%1\"").arg(title), place);
}

void logIdentified(const QString &kind, WId window, const QString &what, const QUuid &id,
                   const QRect &place)
{
    rowPlaceLogLine(kind, window, what + u' ' + Identifier::text(id), place);
}

namespace {

constexpr char rowsInMotionProperty[] = "mirvoRowsInMotion";

// An untitled item holding a widget of its own rows (a checklist of folders): the rows that
// carry an accessible name, placed in the menu.
void logNamedRows(QMenu &menu, QAction *item)
{
    // A plain action gives null here, and a widget action may have no default widget: neither logs
    // a row.
    auto *widgetItem = qobject_cast<QWidgetAction *>(item);
    QWidget *content = widgetItem ? widgetItem->defaultWidget() : nullptr;
    if (!content)
        return;
    for (QWidget *row : content->findChildren<QWidget *>()) {
        // Asks whether the row would show once the menu does, so a row hidden by itself or by a
        // parent inside the content is left out.
        if (row->accessibleName().isEmpty() || !row->isVisibleTo(&menu))
            continue;
        log(QStringLiteral("menu"), menu.winId(), row->accessibleName(),
            QRect(row->mapTo(&menu, QPoint(0, 0)), row->size()));
    }
}

} // namespace

void markRowsInMotion(QWidget &moving, bool inMotion)
{
    moving.setProperty(rowsInMotionProperty, inMotion);
}

bool isInMotion(const QWidget &row)
{
    // The mark sits on the moving widget, so the search climbs from the row itself through its
    // parents. The log functions here do not ask, so callers must.
    for (const QWidget *widget = &row; widget; widget = widget->parentWidget()) {
        if (widget->property(rowsInMotionProperty).toBool())
            return true;
    }
    return false;
}

void logWhenShown(QMenu &menu)
{
    // Guarded, since the menu may be gone by the time the delayed call runs.
    const QPointer<QMenu> shown(&menu);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [shown] {
        // On the next turn, once the menu stands where it opened.
        QTimer::singleShot(0, shown, [shown] {
            if (!shown || !shown->isVisible())
                return;
            for (QAction *row : shown->actions()) {
                if (!row->isVisible() || row->isSeparator())
                    continue;
                if (!row->text().isEmpty())
                    log(QStringLiteral("menu"), shown->winId(), row->text(),
                        shown->actionGeometry(row));
                else
                    logNamedRows(*shown, row);
            }
        });
    });
}

} // namespace RowPlaceLog
