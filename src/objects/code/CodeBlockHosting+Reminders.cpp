#include "objects/code/CodeBlockHosting.h"

#include "editor/floating/FloatingSelection.h"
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
    return FloatingSelection::of(m_host.textView()).hasEnabledReminderAt(anchorOf(id));
}

std::optional<QUuid> CodeBlockHosting::reminderOf(const QUuid &id) const
{
    return FloatingSelection::of(m_host.textView()).reminderAt(anchorOf(id));
}

bool CodeBlockHosting::canOpenReminderPanel() const
{
    return bool(FloatingSelection::of(m_host.textView()).openFloatingObjectReminderPanel);
}

void CodeBlockHosting::openReminderPanel(const QUuid &id)
{
    const FloatingCodeBlock *block = m_slot.record(id);
    const auto &open = FloatingSelection::of(m_host.textView()).openFloatingObjectReminderPanel;
    if (!block || !open)
        return;
    open(anchorOf(id), block->caption.value_or(block->language.value_or(QString())));
}

void CodeBlockHosting::removeReminder(const QUuid &reminderID)
{
    FloatingSelection::of(m_host.textView()).removeReminder(reminderID);
}
