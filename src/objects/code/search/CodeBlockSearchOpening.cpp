/*
 * Opens the block through the note's object host, then looks up its viewer window by block id.
 */
#include "objects/code/search/CodeBlockSearchOpening.h"

#include "editor/textview/reach/TextViewObjects.h"
#include "objects/code/CodeBlockHostingReach.h"
#include "objects/code/viewer/CodeBlockViewerWindow.h"
#include "objects/code/viewer/CodeBlockViewers.h"

QTextEdit *openCodeBlockEditor(MirvoTextView &textView, const QUuid &blockID)
{
    // This calls the overload that takes the host, not this function again.
    if (!openCodeBlockEditor(floatingObjectHost(textView), blockID))
        return nullptr;
    CodeBlockViewerWindow *window = CodeBlockViewers::openFor(blockID);
    return window ? window->textEditor() : nullptr;
}
