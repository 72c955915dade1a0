#include "stacks/hover/PeekBadgeActions.h"

#include "platform/time/Scheduler.h"
#include "stacks/StackController.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QApplication>

PeekBadgeActions::PeekBadgeActions(StackController &controller, QObject *parent)
    : QObject(parent), beep([] { QApplication::beep(); }), m_controller(&controller)
{}

void PeekBadgeActions::later(std::function<void(StackController &)> work)
{
    if (!m_controller)
        return;
    StackController *controller = m_controller;
    // The controller is the context: the work is dropped with it.
    controller->windows.scheduler().post(
        controller, [controller, work = std::move(work)] { work(*controller); });
}

bool PeekBadgeActions::isNoteUnlocked(const QUuid &noteID) const
{
    return m_controller && m_controller->windows.isNoteUnlocked(noteID);
}

void PeekBadgeActions::unpinNote(const QUuid &noteID)
{
    later([noteID](StackController &controller) {
        NoteStore &store = controller.windows.store();
        // The stored record decides: a row drawn before the note was unpinned changes nothing.
        const std::optional<NoteRecord> note = store.noteByID(noteID);
        if (!note || !note->isPinned)
            return;
        store.updateNote(noteID, true, [](NoteRecord &record) { record.isPinned = false; });
        NoteStack *stack = controller.stackHolding(noteID);
        if (QWidget *window = controller.windows.noteWindowWidget(noteID); stack && window)
            controller.updatePeekBadgeOverlay(noteID, *window, *stack);
    });
}

void PeekBadgeActions::openNoteReminders(const QUuid &noteID)
{
    // Its badge may be gone by then, and these actions with it.
    later([noteID, beep = beep](StackController &controller) {
        if (!controller.windows.toggleReminderPanel(noteID) && beep)
            beep();
    });
}

void PeekBadgeActions::relockNote(const QUuid &noteID)
{
    later([noteID](StackController &controller) { controller.windows.relockStackedNote(noteID); });
}

void PeekBadgeActions::unlockNote(const QUuid &noteID)
{
    later([noteID](StackController &controller) { controller.windows.unlockStackedNote(noteID); });
}
