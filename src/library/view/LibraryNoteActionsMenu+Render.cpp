#include "library/view/LibraryNoteActionsMenu.h"

#include "widgets/RowPlaceLog.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

void LibraryNoteActionsMenu::render(QMenu &menu, const QList<LibraryMenuEntry> &entries)
{
    for (const LibraryMenuEntry &entry : entries) {
        // Folder and stack names show as typed: an "&" in one marks no shortcut.
        const QString shown = literalMenuText(entry.text);
        switch (entry.kind) {
        case LibraryMenuEntry::Kind::separator:
            menu.addSeparator();
            break;
        case LibraryMenuEntry::Kind::submenu: {
            QMenu *submenu = menu.addMenu(shown);
            submenu->setEnabled(entry.enabled);
            // Made anew at each build: its rows are logged once for each time it shows.
            RowPlaceLog::logWhenShown(*submenu);
            render(*submenu, entry.submenu);
            break;
        }
        case LibraryMenuEntry::Kind::action:
        case LibraryMenuEntry::Kind::toggle: {
            QAction *action = menu.addAction(shown);
            action->setData(entry.actionID);
            action->setEnabled(entry.enabled);
            if (entry.kind == LibraryMenuEntry::Kind::toggle) {
                action->setCheckable(true);
                action->setChecked(entry.checked);
            }
            if (entry.perform) {
                // The choice acts on what the menu showed, whatever state the check took.
                QObject::connect(action, &QAction::triggered, &menu,
                                 [perform = entry.perform] { perform(); });
            }
            break;
        }
        }
    }
}
