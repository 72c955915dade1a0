/*
 * Adds one row per catalogue command to a menu. A triggered row queues its command on the manager,
 * so it runs from the event loop after the trigger has returned, with the caret measured at that
 * moment.
 */
#include "windows/slash/SlashCommandMenu.h"

#include "editor/textview/MirvoTextView.h"
#include "model/insert/InsertCommand.h"
#include "platform/desktop/ScreenSpace.h"
#include "windows/manager/NoteWindowManager.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

namespace {

// The caret of the note's shown text in screen space; the zero rectangle without one.
Rect caretAnchor(NoteWindowManager &manager, const QUuid &noteID)
{
    const MirvoTextView *textView = manager.shownTextView(noteID);
    if (!textView || !textView->window()->isVisible())
        return {};
    const QRect caret = textView->cursorRect();
    // cursorRect() is relative to the viewport, so the viewport does the mapping; the view's own
    // origin can differ by its frame and margins.
    return ScreenSpace::fromQt(
        QRectF(textView->viewport()->mapToGlobal(caret.topLeft()), caret.size()));
}

} // namespace

void SlashCommandMenu::addCatalogue(QMenu &menu, NoteWindowManager &manager, const QUuid &noteID)
{
    menu.addSeparator();
    const QPointer<NoteWindowManager> owner(&manager);
    for (const InsertCommand &command : InsertCommand::catalogue()) {
        QAction *row = menu.addAction(command.localizedTitle());
        // Settled once, while the menu is being built.
        row->setEnabled(manager.canPerformSlashAction(command.action));
        QObject::connect(
            row, &QAction::triggered, &manager, [owner, noteID, action = command.action] {
                // The manager is checked again inside, as it may be destroyed before the queued
                // call runs. The action is copied, so nothing refers back to the catalogue entry.
                QMetaObject::invokeMethod(
                    owner.data(),
                    [owner, noteID, action] {
                        if (owner)
                            owner->performSlashAction(action, noteID, caretAnchor(*owner, noteID));
                    },
                    Qt::QueuedConnection);
            });
    }
}
