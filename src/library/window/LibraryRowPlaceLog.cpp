#include "library/window/LibraryRowPlaceLog.h"

#include "library/deleted/DeletedNoteItemView.h"
#include "library/deleted/RecentlyDeletedLibraryPane.h"
#include "library/window/LibrarySectionColumn.h"
#include "platform/time/Scheduler.h"
#include "widgets/RowPlaceLog.h"

#include <QtWidgets/QAbstractButton>
#include <functional>

namespace {

// A row to log: a fixed title, or what it shows ("note", "folder") and that one's identifier.
struct LibraryLoggedRow
{
    const QWidget *widget = nullptr;
    QString fixedTitle;
    QString what;
    QUuid id;
};

void libraryRowPlacesLater(Scheduler &scheduler, QWidget &part,
                           std::function<QList<LibraryLoggedRow>()> rows)
{
    // The part as the context: work for a part that is gone never runs.
    scheduler.post(&part, [&part, rows = std::move(rows)] {
        if (!part.isVisible())
            return;
        const QWidget *window = part.window();
        for (const LibraryLoggedRow &row : rows()) {
            if (!row.widget || !row.widget->isVisible())
                continue;
            const QRect place(row.widget->mapTo(window, QPoint(0, 0)), row.widget->size());
            if (row.what.isEmpty())
                RowPlaceLog::log(QStringLiteral("library"), window->winId(), row.fixedTitle, place);
            else
                RowPlaceLog::logIdentified(QStringLiteral("library"), window->winId(), row.what,
                                           row.id, place);
        }
    });
}

} // namespace

namespace LibraryRowPlaceLog {

void logColumnLater(Scheduler &scheduler, LibrarySectionColumn &column)
{
    libraryRowPlacesLater(scheduler, column, [&column] {
        QList<LibraryLoggedRow> rows;
        for (const LibrarySectionColumn::Row &row : column.rows()) {
            const QWidget *button = column.buttonFor(row.section);
            if (const std::optional<QUuid> folder = row.section.folderId())
                rows.append({button, {}, QStringLiteral("folder"), *folder});
            else
                rows.append({button, row.title, {}, {}});
        }
        return rows;
    });
}

void logDeletedPaneLater(Scheduler &scheduler, RecentlyDeletedLibraryPane &pane)
{
    libraryRowPlacesLater(scheduler, pane, [&pane] {
        QList<LibraryLoggedRow> rows;
        for (const DeletedNoteItemView *item : pane.findChildren<DeletedNoteItemView *>())
            rows.append({item, {}, QStringLiteral("note"), item->inputs().entry.id});
        return rows;
    });
}

} // namespace LibraryRowPlaceLog
