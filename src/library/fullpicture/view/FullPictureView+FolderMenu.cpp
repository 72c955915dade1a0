#include "library/fullpicture/view/FullPictureView.h"

#include "library/fullpicture/bar/FanMenuAction.h"

QString FullPictureView::folderPillTitle() const
{
    return {};
}
QList<QList<FanMenuAction>> FullPictureView::folderMenuSections()
{
    return {};
}
void FullPictureView::showFolderMenu() {}
std::optional<Rect> FullPictureView::folderPillScreenRect() const
{
    return std::nullopt;
}
void FullPictureView::applyFolderFilter(const FolderFilter &) {}
