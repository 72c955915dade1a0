/*
 * Runs a bubble's one-item menu and expands the note if that item is chosen and the note still
 * exists.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

void StackController::showNoteBubbleMenu(const QUuid &noteID, StackBubbleView &view)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("noteBubbleMenu"));
    QString title = tr("Expand Note");
    if (isSpringMember(SpringMemberRef::note(noteID)))
        title = isNoteWindowShowing(noteID) ? tr("Close Note") : tr("Open Note");
    const QAction *expand = menu.addAction(title);

    // exec runs a nested event loop in which the controller or the view may be deleted; these
    // pointers then turn null.
    const QPointer<StackController> self(this);
    const QPointer<StackBubbleView> heldView(&view);
    bubbles.bubbleMenuTracking = true;
    const QAction *chosen = menu.exec(view.mapToGlobal(QPoint(0, 0)));
    // Comes before the flag is cleared, because the flag lives in this controller.
    if (!self)
        return;
    bubbles.bubbleMenuTracking = false;
    // Anything may have happened while the menu was open.
    if (chosen == expand && heldView && windows.store().noteByID(noteID))
        expandNoteBubble(noteID);
}
