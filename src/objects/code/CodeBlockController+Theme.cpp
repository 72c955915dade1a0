#include "objects/code/CodeBlockController.h"

#include "objects/code/CodeBlockHosting.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingRecordSlot.h"

void CodeBlockController::applyCodeBlockTheme(const std::optional<CodeBlockTheme> &theme)
{
    // A changed theme reaches the block cards.
    setTheme(theme);
    // A kind not installed has no snippets to refresh.
    if (!theme || !m_host.installedSlot(FloatingKind::codeBlock))
        return;
    const CodeBlockHosting *hosting = CodeBlockHosting::of(m_host);
    if (!hosting)
        return;
    for (const FloatingCodeBlock &block : hosting->records())
        CodeBlockViewers::refreshSnippet(CodeBlockHosting::snippetOf(block), *theme);
}
