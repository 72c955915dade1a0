/*
 * Builds a popup menu with one checkable action per section, in the order `sections` gives, and
 * passes the picked section to a callback. `popUp` creates the menu, has `fill` add the rows, and
 * opens it without waiting for a choice.
 */
#include "library/window/LibrarySectionMenu.h"

#include "library/view/LibraryViewState.h"
#include "widgets/RowPlaceLog.h"

#include <QtWidgets/QMenu>

namespace LibrarySectionMenu {

QList<LibrarySection> sections()
{
    using Kind = LibrarySection::Kind;
    return {Kind::all,       Kind::favorites, Kind::stacks,
            Kind::reminders, Kind::locked,    Kind::recentlyEdited,
            Kind::unfiled,   Kind::archived,  Kind::recentlyDeleted};
}

void fill(QMenu &menu, const LibrarySection &shown,
          const std::function<void(const LibrarySection &)> &choose)
{
    for (const LibrarySection &section : sections()) {
        QAction *row = menu.addAction(LibraryViewState::sectionTitle(section, std::nullopt));
        row->setCheckable(true);
        row->setChecked(section == shown);
        // Callback and section are copied into the connection, since the pick comes after `fill`
        // has returned.
        QObject::connect(row, &QAction::triggered, &menu, [choose, section] { choose(section); });
    }
}

void popUp(const LibrarySection &shown, const QPoint &globalPosition,
           std::function<void(const LibrarySection &)> choose)
{
    // On the heap because `popup` returns while the menu is still open; having no parent, it is
    // freed by the delete-on-close attribute.
    auto *menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fill(*menu, shown, choose);
    RowPlaceLog::logWhenShown(*menu);
    menu->popup(globalPosition);
}

} // namespace LibrarySectionMenu
