/*
 * Answers from two sources: the preview panel, which may not exist yet, tells whether anything is
 * on screen, and the shared grid controller tells which files the panels gave it.
 */
#include "windows/services/SharedFilePreview.h"

#include "objects/preview/GridQuickLookController.h"
#include "objects/preview/PreviewPanel.h"

bool SharedFilePreview::isVisible()
{
    const PreviewPanel *panel = PreviewPanel::existing();
    return panel && panel->isVisible();
}

QStringList SharedFilePreview::shownFiles()
{
    return isVisible() ? GridQuickLookController::shared().files() : QStringList();
}

void SharedFilePreview::present(const QStringList &files, int startIndex)
{
    GridQuickLookController::shared().present(files, startIndex);
}

void SharedFilePreview::close()
{
    // The controller closes first; the panel is looked up afterwards, since it may be absent or
    // already hidden by then.
    GridQuickLookController::shared().close();
    // A preview a note's text opened is closed too: its owner hears of it from the panel.
    if (PreviewPanel *panel = PreviewPanel::existing(); panel && panel->isVisible())
        panel->close();
}

bool SharedFilePreview::isShowing(const QString &file)
{
    return GridQuickLookController::shared().isShowing(file);
}

void SharedFilePreview::closeShownFiles()
{
    GridQuickLookController::shared().close();
}
