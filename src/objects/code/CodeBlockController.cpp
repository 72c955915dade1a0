#include "objects/code/CodeBlockController.h"

#include "objects/hosting/FloatingObjectHost.h"

CodeBlockController &CodeBlockController::of(FloatingObjectHost &host)
{
    if (auto *made = host.findChild<CodeBlockController *>(QString(), Qt::FindDirectChildrenOnly))
        return *made;
    return *new CodeBlockController(host);
}

CodeBlockController::CodeBlockController(FloatingObjectHost &host) : QObject(&host) {}

void CodeBlockController::setTheme(const std::optional<CodeBlockTheme> &theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    Q_EMIT themeChanged();
}

CodeBlocksHub &CodeBlocksHub::shared()
{
    static CodeBlocksHub hub;
    return hub;
}
