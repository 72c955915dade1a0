#include "editor/textview/MirvoTextView.h"

#include "objects/code/CodeBlockController.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/hosting/FloatingObjectHost.h"

void MirvoTextView::applyCodeBlockTheme(const std::optional<CodeBlockTheme> &theme)
{
    // The controller hands a changed theme on to the block cards.
    CodeBlockController::of(floatingObjectHost()).setTheme(theme);
    // A kind not installed has no snippets to refresh.
    if (!theme || !floatingObjectHost().installedSlot(FloatingKind::codeBlock))
        return;
    const CodeBlockHosting *hosting = CodeBlockHosting::of(floatingObjectHost());
    if (!hosting)
        return;
    for (const FloatingCodeBlock &block : hosting->slot().records())
        CodeBlockViewers::refreshSnippet(CodeBlockHosting::snippetOf(block), *theme);
}
