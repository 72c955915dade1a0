#include "library/fullpicture/FullPictureWindowController.h"

void FullPictureWindowController::installDismissalTriggers() {}

void FullPictureWindowController::installSystemObservers() {}

void FullPictureWindowController::removeSystemObservers() {}

void FullPictureWindowController::removeDismissalTriggers() {}

void FullPictureWindowController::handleLocalClick(QObject *, const QPointF &) {}

void FullPictureWindowController::handleGlobalClick() {}

void FullPictureWindowController::handleSpaceChange() {}

bool FullPictureWindowController::isClickOnPanelDisplay(const std::optional<QPointF> &) const
{
    return false;
}

bool FullPictureWindowController::isPopoverWindowVisible() const
{
    return false;
}

bool FullPictureWindowController::isSheetAttached() const
{
    return false;
}

bool FullPictureWindowController::isFilePreviewVisible() const
{
    return false;
}
