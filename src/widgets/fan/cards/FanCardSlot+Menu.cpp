#include "widgets/fan/cards/FanCardSlot.h"

#include "widgets/fan/cards/FanCardText.h"
#include "widgets/menus/MenuSymbols.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsSceneContextMenuEvent>
#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

constexpr int folderMarkPoints = 12;

// The callback runs after the menu has closed and only while the card is still there, so a
// callback that takes the card away does not pull it out from under its own menu.
QAction *addCardMenuItem(QMenu &menu, const QString &title, QObject *card,
                         std::function<void()> callback)
{
    QAction *item = menu.addAction(title);
    QObject::connect(
        item, &QAction::triggered, card,
        [callback = std::move(callback)] {
            if (callback)
                callback();
        },
        Qt::QueuedConnection);
    return item;
}

std::function<void()> withFolder(const std::function<void(const QUuid &)> &callback,
                                 const QUuid &folderID)
{
    if (!callback)
        return {};
    return [callback, folderID] {
        callback(folderID);
    };
}

// The mark column of the folder rows: the checkmark, or a blank of the same size so that the
// names of marked and unmarked rows line up.
QIcon folderMark(bool marked)
{
    if (marked)
        return MenuSymbols::icon(u"checkmark", folderMarkPoints);
    QPixmap blank(folderMarkPoints, folderMarkPoints);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

QString lockItemTitle(const NotePreview &note)
{
    if (!note.isLocked)
        return fanCardText("Lock Note…");
    return note.isSessionUnlocked ? fanCardText("Lock Now") : fanCardText("Unlock Note…");
}

// The folder the fan is filtered to, when it still exists.
const NoteFolder *filteredFolder(const QList<NoteFolder> &folders, const FolderFilter &filter)
{
    const std::optional<QUuid> id = filter.folderID();
    if (!id)
        return nullptr;
    const auto found =
        std::ranges::find_if(folders, [&](const NoteFolder &folder) { return folder.id == *id; });
    return found == folders.cend() ? nullptr : &*found;
}

} // namespace

void FanCardSlot::fillActionsMenu(QMenu &menu)
{
    const NotePreview &note = m_inputs.note;
    addCardMenuItem(menu, fanCardText("Open"), this, m_callbacks.onTap);
    menu.addSeparator();
    addCardMenuItem(menu, note.isPinned ? fanCardText("Unfavorite") : fanCardText("Favorite"), this,
                    m_callbacks.onTogglePin);
    addCardMenuItem(menu, lockItemTitle(note), this, m_callbacks.onToggleLock);
    addCardMenuItem(menu, fanCardText("Set Reminder…"), this, m_callbacks.onSetReminder);
    menu.addSeparator();
    fillFoldersMenu(*menu.addMenu(fanCardText("Folders")));
    if (const NoteFolder *folder = filteredFolder(m_inputs.folders, m_inputs.currentFolderFilter))
        addCardMenuItem(menu, fanCardText("Remove from %1").arg(literalMenuText(folder->name)), this,
                        withFolder(m_callbacks.onToggleFolder, folder->id));
    menu.addSeparator();
    addCardMenuItem(menu, fanCardText("Delete…"), this, m_callbacks.onDelete);
}

void FanCardSlot::fillFoldersMenu(QMenu &menu)
{
    const QSet<QUuid> &memberships = m_inputs.note.folderIDs;
    addCardMenuItem(menu, fanCardText("Unfiled"), this, m_callbacks.onClearFolders)
        ->setIcon(folderMark(memberships.isEmpty()));
    if (!m_inputs.folders.isEmpty())
        menu.addSeparator();
    for (const NoteFolder &folder : std::as_const(m_inputs.folders))
        addCardMenuItem(menu, literalMenuText(folder.name), this,
                        withFolder(m_callbacks.onToggleFolder, folder.id))
            ->setIcon(folderMark(memberships.contains(folder.id)));
}

void FanCardSlot::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    event->accept();
    QMenu menu;
    fillActionsMenu(menu);
    menu.exec(event->screenPos());
}
