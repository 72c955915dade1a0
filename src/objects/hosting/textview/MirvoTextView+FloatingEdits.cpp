#include "editor/textview/MirvoTextView.h"

#include "editor/inline/checklists/ChecklistInlineEditor.h"
#include "objects/hosting/FloatingEditFinishing.h"

void MirvoTextView::finishFloatingObjectEdits(bool ending, bool endLabelEditors)
{
    // The item being typed in an inline checklist reaches the list the note is given next.
    ChecklistInlineEditor::commitActiveEditor(this);
    FloatingEditFinisher::of(*this).run({ending, endLabelEditors}, floatingObjectHost());
}
