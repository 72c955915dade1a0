/*
 * Logs where the library's rows and cards stand in their window, through RowPlaceLog. The view
 * modes, the sidebar and the deleted pane share one helper that posts the work and collects the
 * rows only when it runs. Cards are logged at once instead, and only when they are new or have
 * moved, against the places the caller keeps between calls in LoggedCardPlaces.
 */
#include "library/window/LibraryRowPlaceLog.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardsView.h"
#include "library/deleted/DeletedNoteItemView.h"
#include "library/deleted/RecentlyDeletedLibraryPane.h"
#include "library/notecard/LibraryNoteCard.h"
#include "library/sidebar/LibrarySidebarView.h"
#include "library/sidebar/SidebarCategories.h"
#include "library/sidebar/SidebarCategoryRow.h"
#include "library/sidebar/folders/SidebarFolderSection.h"
#include "library/toolbar/LibraryToolbarControls.h"
#include "library/toolbar/LibraryViewModeSwitch.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "widgets/RowPlaceLog.h"

#include <QtCore/QSet>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <functional>

namespace {

// A row to log: a fixed title, or what it shows ("note", "folder") and that one's identifier.
struct LibraryLoggedRow
{
    const QWidget *widget = nullptr;
    QString fixedTitle;
    // Empty for a row with a fixed title; otherwise the identifier is logged with it.
    QString what;
    QUuid id;
};

// The rows are asked for when the posted work runs, not now, so their widgets and places are those
// of that moment.
void libraryRowPlacesLater(Scheduler &scheduler, QWidget &part,
                           std::function<QList<LibraryLoggedRow>()> rows)
{
    // The part as the context: work for a part that is gone never runs.
    scheduler.post(&part, [&part, rows = std::move(rows)] {
        // The part may have been hidden between posting and running.
        if (!part.isVisible())
            return;
        const QWidget *window = part.window();
        for (const LibraryLoggedRow &row : rows()) {
            // Null widgets are let through by the callers and dropped here, along with rows not on
            // screen.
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

void logViewModesLater(Scheduler &scheduler, LibraryViewModeSwitch &modes)
{
    libraryRowPlacesLater(scheduler, modes, [&modes] {
        QList<LibraryLoggedRow> rows;
        for (const LibraryViewMode mode :
             {LibraryViewMode::cards, LibraryViewMode::list, LibraryViewMode::graph})
            if (const QWidget *segment = modes.segment(mode))
                rows.append({segment, LibraryToolbarControls::viewModeLabel(mode), {}, {}});
        return rows;
    });
}

void logSidebarLater(Scheduler &scheduler, LibrarySidebarView &sidebar)
{
    libraryRowPlacesLater(scheduler, sidebar, [&sidebar] {
        QList<LibraryLoggedRow> rows;
        // A row whose category ID is not found is left out.
        for (const SidebarCategoryRow *row : sidebar.categoryRows()) {
            if (const auto *category = SidebarCategories::categoryById(row->categoryID()))
                rows.append({row, category->title, {}, {}});
        }
        rows.append({sidebar.newFolderButton(), QStringLiteral("New Folder"), {}, {}});
        for (const auto &[folderID, row] : sidebar.folderSection().folderRows())
            rows.append({row, {}, QStringLiteral("folder"), folderID});
        return rows;
    });
}

void logDeletedPaneLater(Scheduler &scheduler, RecentlyDeletedLibraryPane &pane)
{
    libraryRowPlacesLater(scheduler, pane, [&pane] {
        QList<LibraryLoggedRow> rows;
        // The search goes through all levels below the pane, so items nested in inner containers
        // are found too.
        for (const DeletedNoteItemView *item : pane.findChildren<DeletedNoteItemView *>())
            rows.append({item, {}, QStringLiteral("note"), item->inputs().entry.id});
        return rows;
    });
}

// Compares the cards now in view with those of the last call, logs the differences and leaves the
// new places in `logged` for the next call.
void logCards(const LibraryCardsView &grid, const LibraryCardDragController &controller,
              LoggedCardPlaces &logged)
{
    const LibraryCardsView::Inputs &inputs = grid.inputs();
    // Another section or page starts with no places, so each card standing there is logged again.
    if (logged.section != inputs.section || logged.pageToken != inputs.pageToken)
        logged = {inputs.section, inputs.pageToken, {}};
    if (!grid.isVisible()) {
        // Forgetting the places makes the cards log again once the grid is back.
        logged.places.clear();
        return;
    }
    const QWidget *window = grid.window();
    const QWidget *viewport = grid.scrollArea().viewport();
    // The viewport in window coordinates, to test the card frames against.
    const QRect visible(viewport->mapTo(window, QPoint(0, 0)), viewport->size());
    const QHash<QUuid, Rect> &slots = controller.cardFrames();
    // Built anew on each call: a card scrolled out of view drops out and is logged again when it
    // returns, even at its old place.
    QHash<QUuid, QRect> standing;
    for (const LibraryItem &item : inputs.items) {
        const auto slot = slots.constFind(item.id);
        const LibraryNoteCard *card = grid.card(item.id);
        // A card needs both a frame from the controller and a visible widget to count.
        if (slot == slots.cend() || !card || !card->isVisible())
            continue;
        // Rounding to whole pixels hides tiny shifts: a move from 10.2 to 10.4 stays at 10 and
        // logs nothing.
        const QRect place = slot->toQRectF().toRect();
        if (!visible.intersects(place))
            continue;
        standing.insert(item.id, place);
        // A card without an earlier place reads as a null rectangle, which a place meeting the
        // viewport never equals, so it is logged.
        if (logged.places.value(item.id) != place)
            RowPlaceLog::logIdentified(QStringLiteral("library"), window->winId(),
                                       QStringLiteral("card"), item.id, place);
    }
    // How many stand, whenever others do: a search that leaves one card shows in the log.
    if (QSet<QUuid>(standing.keyBegin(), standing.keyEnd()) !=
        QSet<QUuid>(logged.places.keyBegin(), logged.places.keyEnd()))
        qCInfo(lcWindows).noquote()
            << QStringLiteral("library %1 cards standing %2")
                   .arg(QString::number(window->winId()), QString::number(standing.size()));
    // Replaced only after the sets of identifiers were compared above, which needs the old places.
    logged.places = std::move(standing);
}

} // namespace LibraryRowPlaceLog
