#include "stacks/peek/PeekController.h"

#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

void PeekController::hideBubblePeek(const QUuid &noteID)
{
    peekedBubbledNoteID.reset();
    QWidget *window = windows().noteWindowWidget(noteID);
    if (!window)
        return;
    singleNoteID.reset();
    endSingleOpacityBoost();
    // Sealed again before it goes; a refusal (an attachment editor still open) leaves it open.
    if (windows().isNoteUnlocked(noteID))
        windows().relockStackedNote(noteID);
    const QPointer<PeekController> self(this);
    const QPointer<QWidget> target(window);
    if (reduceMotion()) {
        finishBubblePeekHide(target, self, noteID);
        return;
    }
    fadeWindow(*window, PeekFade::out(), [self, target, noteID] {
        if (target)
            finishBubblePeekHide(target, self, noteID);
    });
}

void PeekController::finishBubblePeekHide(const QPointer<QWidget> &window,
                                          const QPointer<PeekController> &controller,
                                          const QUuid &noteID)
{
    // Peeked out of its bubble again while it faded: the new peek owns the window.
    if (!controller || !window || controller->peekedBubbledNoteID == noteID)
        return;
    // Without its bubble the note was expanded or its bubble removed meanwhile, and whoever did
    // that owns the window.
    StackWindowServices &windows = controller->windows();
    if (!controller->m_stacks.bubbles.noteBubblePanels.value(noteID) ||
        windows.noteWindowWidget(noteID) != window)
        return;
    windows.orderNoteWindowOut(noteID);
    windows.setWindowAlpha(*window, 1);
}
