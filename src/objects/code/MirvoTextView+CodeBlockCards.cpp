/*
 * Links the text view to code blocks: it hands out the controller of its floating object host and
 * registers a card handler with the note layout for code block attachments.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/textview/layout/NoteDocumentLayout.h"
#include "model/richtext/TextAttachment.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/inline/CodeBlockCardHandler.h"

InlineCodeBlocks &MirvoTextView::inlineCodeBlocks() const
{
    return CodeBlockController::of(floatingObjectHost());
}

void MirvoTextView::installCodeBlockCards()
{
    noteLayout()->registerHandler(AttachmentKinds::objectType(AttachmentKind::CodeBlock),
                                  new CodeBlockCardHandler(*this));
}
