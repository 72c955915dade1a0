#include "objects/code/CodeBlockController.h"

#include "objects/code/CodeBlockHosting.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "objects/hosting/FloatingRecordSlot.h"

void CodeBlockController::applyCodeBlockTheme(const std::optional<CodeBlockTheme> &theme)
{
    // A changed theme reaches the block cards.
    setTheme(theme);
    if (!theme)
        return;
    // A kind not installed has no snippets to refresh.
    const CodeBlockHosting *hosting = CodeBlockHosting::installedOn(m_host);
    if (!hosting)
        return;
    for (const FloatingCodeBlock &block : hosting->records())
        CodeBlockViewers::refreshSnippet(CodeBlockHosting::snippetOf(block), *theme);
}
