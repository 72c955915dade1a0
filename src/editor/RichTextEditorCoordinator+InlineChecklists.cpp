/*
 * Links the view's checklist controller with the editor value: the value's checklists go in
 * through setChecklists, and changes come back through onChange.
 */
#include "editor/RichTextEditorCoordinator.h"

#include "editor/MirvoTextView.h"
#include "editor/inline/ChecklistController.h"

void RichTextEditor::Coordinator::applyInlineChecklists(MirvoTextView &view,
                                                        const RichTextEditor &value)
{
    ChecklistController &checklists = view.checklistController();
    // The callbacks of the value current when the change happens.
    checklists.onChange = [weak = weak_from_this()](const QList<InlineChecklist> &changed) {
        // The weak pointer keeps the callback from prolonging the coordinator's life; once that is
        // gone, changes are dropped.
        const auto self = weak.lock();
        if (self && self->m_parent.onInlineChecklistsChange)
            self->m_parent.onInlineChecklistsChange(changed);
    };
    // Comes after onChange is set, so a change reported during this call would already reach this
    // coordinator.
    checklists.setChecklists(value.inlineChecklists);
}
