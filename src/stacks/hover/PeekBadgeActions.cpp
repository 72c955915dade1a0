/*
 * Turns badge clicks into work on the pile hover and on the store, registry and window services it
 * reaches through its room. The four actions wrap their work in a function and hand it to later(),
 * which posts it to the scheduler; isNoteUnlocked() answers at once instead. The posted work
 * captures the note's id, not its record, stack or window, so it meets the state of the turn it
 * runs in.
 */
#include "stacks/hover/PeekBadgeActions.h"

#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/hover/PileHover.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QApplication>

PeekBadgeActions::PeekBadgeActions(PileHover &pileHover, QObject *parent)
    : QObject(parent), beep([] { QApplication::beep(); }), m_pileHover(&pileHover)
{}

void PeekBadgeActions::later(std::function<void(PileHover &)> work)
{
    if (!m_pileHover)
        return;
    PileHover *pileHover = m_pileHover;
    // The pile hover is the context: the work is dropped with it.
    pileHover->room.windows.scheduler().post(
        pileHover, [pileHover, work = std::move(work)] { work(*pileHover); });
}

// Without a pile hover the answer is false, so the note counts as locked.
bool PeekBadgeActions::isNoteUnlocked(const QUuid &noteID) const
{
    return m_pileHover && m_pileHover->room.windows.isNoteUnlocked(noteID);
}

void PeekBadgeActions::unpinNote(const QUuid &noteID)
{
    later([noteID](PileHover &pileHover) {
        NoteStore &store = pileHover.room.windows.store();
        // The stored record decides: a row drawn before the note was unpinned changes nothing.
        const std::optional<NoteRecord> note = store.noteByID(noteID);
        if (!note || !note->isPinned)
            return;
        store.updateNote(noteID, true, [](NoteRecord &record) { record.isPinned = false; });
        // The note may have left its stack or lost its window; the unpin then stands without a
        // badge update.
        NoteStack *stack = pileHover.room.registry.stackHolding(noteID);
        if (QWidget *window = pileHover.room.windows.noteWindowWidget(noteID); stack && window)
            pileHover.updatePeekBadgeOverlay(noteID, *window, *stack);
    });
}

void PeekBadgeActions::openNoteReminders(const QUuid &noteID)
{
    // Its badge may be gone by then, and these actions with it.
    later([noteID, beep = beep](PileHover &pileHover) {
        // `beep` was copied at the click; an empty function keeps the refusal silent.
        if (!pileHover.room.windows.toggleReminderPanel(noteID) && beep)
            beep();
    });
}

void PeekBadgeActions::relockNote(const QUuid &noteID)
{
    later([noteID](PileHover &pileHover) { pileHover.room.windows.relockStackedNote(noteID); });
}

void PeekBadgeActions::unlockNote(const QUuid &noteID)
{
    later([noteID](PileHover &pileHover) { pileHover.room.windows.unlockStackedNote(noteID); });
}
