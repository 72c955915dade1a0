#include "objects/code/CodeBlockController.h"

#include "objects/code/CodeBlockHostingReach.h"
#include "objects/code/viewer/CodeBlockViewers.h"

void CodeBlockController::applyCodeBlockTheme(const std::optional<CodeBlockTheme> &theme)
{
    // A changed theme reaches the block cards.
    setTheme(theme);
    if (!theme)
        return;
    // A kind not installed has no snippets to refresh.
    for (const CodeSnippet &snippet : installedCodeBlockSnippets(m_host))
        CodeBlockViewers::refreshSnippet(snippet, *theme);
}
