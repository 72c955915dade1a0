#include "widgets/RowPlaceLog.h"

#include "model/values/Logging.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QMenu>

namespace RowPlaceLog {

void log(const QString &kind, WId window, const QString &title, const QRect &place)
{
    qCInfo(lcWindows).noquote() << QStringLiteral("%1 %2 row \"%3\" at %4 %5 %6 %7")
                                       .arg(kind, QString::number(window), title)
                                       .arg(place.x())
                                       .arg(place.y())
                                       .arg(place.width())
                                       .arg(place.height());
}

void logWhenShown(QMenu &menu)
{
    const QPointer<QMenu> shown(&menu);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [shown] {
        // On the next turn, once the menu stands where it opened.
        QTimer::singleShot(0, shown, [shown] {
            if (!shown || !shown->isVisible())
                return;
            for (QAction *row : shown->actions()) {
                if (!row->isSeparator() && !row->text().isEmpty() && row->isVisible())
                    log(QStringLiteral("menu"), shown->winId(), row->text(),
                        shown->actionGeometry(row));
            }
        });
    });
}

} // namespace RowPlaceLog
