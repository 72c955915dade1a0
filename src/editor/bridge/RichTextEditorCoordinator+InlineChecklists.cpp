#include "editor/bridge/RichTextEditorCoordinator.h"

#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "platform/time/Scheduler.h"

void RichTextEditor::Coordinator::applyInlineChecklists(MirvoTextView &view,
                                                        const RichTextEditor &value)
{
    ChecklistController &checklists = view.inlineChecklistHost().checklistController();
    // Reported on the coordinator's context, which outlives the view: a change made just
    // before the window closes still reaches the note.
    checklists.onChange = [weak = weak_from_this()](const QList<InlineChecklist> &changed) {
        const auto self = weak.lock();
        if (!self)
            return;
        const bool scheduled = self->m_pendingInlineChecklists.has_value();
        self->m_pendingInlineChecklists = changed;
        if (scheduled)
            return;
        self->m_scheduler.post(&self->m_context, [weak] {
            if (const auto self = weak.lock())
                self->deliverInlineChecklistChange();
        });
    };
    checklists.setChecklists(value.inlineChecklists);
}

void RichTextEditor::Coordinator::deliverInlineChecklistChange()
{
    // The callback of the value current when the change is delivered.
    const std::optional<QList<InlineChecklist>> changed =
        std::exchange(m_pendingInlineChecklists, std::nullopt);
    if (changed)
        callHeld(m_parent.onInlineChecklistsChange, *changed);
}
