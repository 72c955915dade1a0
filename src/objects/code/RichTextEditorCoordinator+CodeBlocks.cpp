/*
 * Passes the editor value's code blocks to the controller: the callback first, so it is in place
 * during the assignment, and the attachment sync last.
 */
#include "editor/bridge/RichTextEditorCoordinator.h"

#include "editor/textview/MirvoTextView.h"
#include "objects/code/CodeBlockController.h"

void RichTextEditor::Coordinator::applyCodeBlocks(MirvoTextView &view, const RichTextEditor &value)
{
    CodeBlockController &blocks = CodeBlockController::of(view.floatingObjectHost());
    blocks.onChange = value.onCodeBlocksChange;
    blocks.assignCodeBlocks(value.codeBlocks);
    blocks.syncAttachmentsIfNeeded();
}
