/*
 * Answers reminder questions about a block by passing them to the note behind the text view. The
 * hosting keeps no reminder state of its own; a block is named by an anchor made of its kind and
 * id.
 */
#include "objects/code/CodeBlockHosting.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "model/note/ReminderAnchor.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"

namespace {

ReminderAnchor anchorOf(const QUuid &id)
{
    return {ReminderAnchor::Kind::floatingCodeBlock, id};
}

} // namespace

bool CodeBlockHosting::hasEnabledReminder(const QUuid &id) const
{
    return hasEnabledReminderAt(m_host.textView(), anchorOf(id));
}

std::optional<QUuid> CodeBlockHosting::reminderOf(const QUuid &id) const
{
    return reminderAt(m_host.textView(), anchorOf(id));
}

bool CodeBlockHosting::canOpenReminderPanel() const
{
    return offersObjectReminderPanel(m_host.textView());
}

void CodeBlockHosting::openReminderPanel(const QUuid &id)
{
    const FloatingCodeBlock *block = m_slot.record(id);
    if (!block)
        return;
    // A caption that is set but empty still wins over the language, since value_or tests for
    // presence and not for text.
    openObjectReminderPanel(m_host.textView(), anchorOf(id),
                            block->caption.value_or(block->language.value_or(QString())));
}

// Takes the reminder's own id, as reminderOf returns it, and not the block's.
void CodeBlockHosting::removeReminder(const QUuid &reminderID)
{
    removeNoteReminder(m_host.textView(), reminderID);
}
