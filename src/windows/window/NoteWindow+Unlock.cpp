/*
 * Shows a sealed note's one-item menu and hands the chosen unlock to NoteLocks.
 */
#include "windows/window/NoteWindow.h"

#include "platform/security/OwnerReasons.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/NoteWindowManager.h"

#include <QtWidgets/QMenu>

void NoteWindow::showUnlockMenu(const QPoint &globalPosition, const QUuid &noteID)
{
    auto *menu = new QMenu(this);
    // The menu is freed as it closes; otherwise each right click would leave one behind until the
    // window goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *unlock = menu->addAction(tr("Unlock Note"));
    unlock->setEnabled(windowManager && windowManager->room<NoteLocks>().offersNoteLocking());
    // The ID is captured by value, since popup returns before an item is chosen and the reference
    // may be dead by then.
    connect(unlock, &QAction::triggered, this,
            [this, noteID] { handleUnlockFromContextMenu(noteID); });
    menu->popup(globalPosition);
}

void NoteWindow::handleUnlockFromContextMenu(const QUuid &noteID)
{
    if (windowManager)
        windowManager->room<NoteLocks>().unlockNote(noteID, OwnerReasons::unlockNote.text());
}
