#include "objects/code/search/CodeBlockSearchOpening.h"

#include "editor/textview/reach/TextViewObjects.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/code/viewer/CodeBlockViewerWindow.h"
#include "objects/code/viewer/CodeBlockViewers.h"

QTextEdit *openCodeBlockEditor(MirvoTextView &textView, const QUuid &blockID)
{
    CodeBlockHosting *hosting = CodeBlockHosting::of(floatingObjectHost(textView));
    if (!hosting)
        return nullptr;
    if (hosting->controller().find(blockID))
        hosting->controller().openEditor(blockID);
    else
        hosting->openEditorWindow(blockID);
    CodeBlockViewerWindow *window = CodeBlockViewers::openFor(blockID);
    return window ? window->textEditor() : nullptr;
}
