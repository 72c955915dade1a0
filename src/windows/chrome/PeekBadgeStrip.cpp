/*
 * Feeds a badge cluster once, from a note record and the manager's state at that moment, and then
 * takes the cluster's size as its own. Nothing here follows later changes to the note or the
 * preferences.
 */
#include "windows/chrome/PeekBadgeStrip.h"

#include "windows/chrome/NoteTitleBadgeStack.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteWindowManager.h"

PeekBadgeStrip::PeekBadgeStrip(NoteWindowManager &manager, const NoteRecord &note,
                               QWidget *parent)
    : QWidget(parent), m_badges(new NoteTitleBadgeStack(manager.scheduler(), this))
{
    setObjectName(QStringLiteral("peek-badge-strip"));
    NoteTitleBadgeStack::Inputs inputs;
    inputs.note = note;
    inputs.includesSettingsButton = false;
    inputs.unlocked = manager.unlockedNoteIDs.contains(note.id);
    inputs.badgesOnLeft = manager.store().preferences().chromeBadgesOnLeft;
    inputs.paperIsDark = note.isPaperDark();
    inputs.stack.stackedMember = true;
    m_badges->setInputs(inputs);
    // Captures a guarded manager pointer and a copy of the id, not the strip, so the posted call
    // can run after the strip is gone.
    m_badges->onBadgeAction = [manager = QPointer(&manager), id = note.id](TitleBadgeAction action) {
        // The action may take this strip down: it runs once the click is over.
        if (manager)
            manager->scheduler().post(manager, [manager, id, action] {
                if (manager)
                    manager->performTitleBadgeAction(id, action);
            });
    };
    // Must follow setInputs(), since sizeHint() just reports the size the cluster has now.
    m_badges->adjustSize();
    resize(sizeHint());
}

QSize PeekBadgeStrip::sizeHint() const
{
    return m_badges->size();
}
